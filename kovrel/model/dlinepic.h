// DLinePic: a straight segment.
#ifndef KOVREL_DLINEPIC_H
#define KOVREL_DLINEPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DLinePic : public DLinearPic {
 public:
  explicit DLinePic(DOwnerPic* owner = nullptr);
  DLinePic(DPoint a, DPoint b, DLineProp& prop);
  DLinePic(const DLinePic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DPoint a;
  DPoint b;
  // Which ends a move drags; not stored.
  bool moveA;
  bool moveB;
};

#endif
