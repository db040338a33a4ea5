// DPrtPinPic: a pad of a part.
#ifndef KOVREL_DPRTPINPIC_H
#define KOVREL_DPRTPINPIC_H

#include <cstdint>

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DPrtPinPic : public DGraphObjectPic {
 public:
  explicit DPrtPinPic(DOwnerPic* owner = nullptr);
  DPrtPinPic(DPoint position, DPrtPinProp& prop, NCommon::NConstString<8> number, DTextProp& numberProp,
             DTextProp& nameProp);
  DPrtPinPic(const DPrtPinPic& other) = default;

  int GetObjType() override;
  // The bits of the selected parts: pad 0x100, name 0x200, number 0x400.
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DPoint position;
  DPrtPinProp padProp;
  DTextProp numberProp;
  DTextProp nameProp;
  NCommon::NConstString<8> number;
  uint8_t padSelected;
  uint8_t numberSelected;
  uint8_t nameSelected;
};

#endif
