// DFillRectPic: a filled rectangle.
#ifndef KOVREL_DFILLRECTPIC_H
#define KOVREL_DFILLRECTPIC_H

#include "drectpic.h"

// Takes its corners and line properties from DRectPic and differs in its type number, its copy and
// the context operation that draws it.
class KOV_EXPORT DFillRectPic : public DRectPic {
 public:
  explicit DFillRectPic(DOwnerPic* owner = nullptr) : DRectPic(owner) {}
  DFillRectPic(DPoint p1, DPoint p2, DLineProp& prop) : DRectPic(p1, p2, prop) {}
  DFillRectPic(const DFillRectPic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  void Draw(DContext& context) override;
};

#endif
