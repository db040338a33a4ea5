// DIdentPic: the designator template of a symbol or part, embedded in it.
#ifndef KOVREL_DIDENTPIC_H
#define KOVREL_DIDENTPIC_H

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DIdentPic : public DGraphObjectPic {
 public:
  explicit DIdentPic(DOwnerPic* owner = nullptr);

  int GetObjType() override;
  unsigned GetClass() const override;
  // Only leaves its selection: the designator stays in its symbol or part.
  void Destroy() override;
  // No object: a designator is never copied on its own.
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DTextProp textProp;
  NCommon::NConstString<3> prefix;
  DRect overRect;
};

#endif
