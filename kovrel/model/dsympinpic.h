// DSymPinPic: a pin of a symbol, with a number per section.
#ifndef KOVREL_DSYMPINPIC_H
#define KOVREL_DSYMPINPIC_H

#include <cstdint>

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DSymPinPic : public DGraphObjectPic {
 public:
  explicit DSymPinPic(DOwnerPic* owner = nullptr);
  DSymPinPic(DPoint point, DSymPinProp& prop, NCommon::NConstString<8> name, DTextProp& nameProp,
             DTextProp& numberProp);
  DSymPinPic(const DSymPinPic& other);
  DSymPinPic& operator=(const DSymPinPic&) = delete;
  // Frees the numbers.
  ~DSymPinPic() override;

  int GetObjType() override;
  // The bits of the selected parts: mark 4, name 8, number 16.
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  // Keeps one number per section; new entries are empty.
  void SetNumberCount(int n);

  DPoint point;
  DSymPinProp pinProp;
  DTextProp numberProp;
  DTextProp nameProp;
  NCommon::NConstString<8> name;
  int32_t numberCount;
  int32_t reserved;
  // numberCount entries, section 0 first; null when there are none.
  NCommon::NConstString<8>* numbers;
  bool markSelected;
  bool numberSelected;
  bool nameSelected;
};

#endif
