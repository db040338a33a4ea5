// DTextPic: a free text.
#ifndef KOVREL_DTEXTPIC_H
#define KOVREL_DTEXTPIC_H

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DTextPic : public DGraphObjectPic {
 public:
  explicit DTextPic(DOwnerPic* owner = nullptr);
  DTextPic(const char* text, DTextProp& prop);
  DTextPic(const DTextPic& other) = default;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DTextProp textProp;
  NCommon::NString text;
  // Cached; not stored.
  DRect overRect;
};

#endif
