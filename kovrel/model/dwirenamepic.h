// DWireNamePic: a net-name label; it shows the name of the net that owns it.
#ifndef KOVREL_DWIRENAMEPIC_H
#define KOVREL_DWIRENAMEPIC_H

#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DWireNamePic : public DGraphObjectPic {
 public:
  explicit DWireNamePic(DOwnerPic* owner = nullptr);
  explicit DWireNamePic(DTextProp& prop);
  DWireNamePic(const DWireNamePic& other) = default;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DTextProp textProp;
};

#endif
