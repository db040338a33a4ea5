// DNetListPic: a net-list table on a sheet, one row per part pin.
#ifndef KOVREL_DNETLISTPIC_H
#define KOVREL_DNETLISTPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class DPrtImpPic;
class DProjectPic;

// A row: a placed part (not owned) and a pin index, -1 for none.
struct KOV_EXPORT DNetListItem {
  DPrtImpPic* part;
  int32_t pin;

  DNetListItem() : part(nullptr), pin(-1) {}
  void GetIdent(NCommon::NString& text);
  void GetPin(NCommon::NString& text);
  void GetNet(NCommon::NString& text);
  void SetIdent(const char* text, DProjectPic* project, class DNetListPic* block);
  void SetPin(const char* text);
  void SetNet(const char* text);
  void Detatch(class DNetListPic* block);
};

class KOV_EXPORT DNetListPic : public DGraphObjectPic {
 public:
  explicit DNetListPic(DOwnerPic* owner = nullptr);
  DNetListPic(DPoint point, DTextProp& prop);
  DNetListPic(const DNetListPic& other) = default;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DRect overRect;
  DTextProp textProp;
  NCommon::NVector<DNetListItem> rows;
  NCommon::NString text;
};

#endif
