// DRectPic: a rectangle given by two opposite corners in any order.
#ifndef KOVREL_DRECTPIC_H
#define KOVREL_DRECTPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DRectPic : public DLinearPic {
 public:
  explicit DRectPic(DOwnerPic* owner = nullptr);
  DRectPic(DPoint p1, DPoint p2, DLineProp& prop);
  DRectPic(const DRectPic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DPoint p1;
  DPoint p2;
  // A move drags p1 alone; not stored.
  bool cornerOnly;
};

#endif
