// DLineSizePic: a linear dimension between two points.
#ifndef KOVREL_DLINESIZEPIC_H
#define KOVREL_DLINESIZEPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DLineSizePic : public DLinearPic {
 public:
  explicit DLineSizePic(DOwnerPic* owner = nullptr);
  DLineSizePic(DPoint p1, DPoint p2, DPoint pos, DLineProp& prop);
  DLineSizePic(const DLineSizePic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  static void DrawLineSize(DContext& context, DPoint p1, DPoint p2, DPoint pos, DLineProp& prop);

  DPoint p1;
  DPoint p2;
  // A point on the dimension line.
  DPoint pos;
  DRect reserved;
  bool move1;
  bool move2;
  bool movePos;
};

#endif
