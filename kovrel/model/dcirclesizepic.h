// DCircleSizePic: a diameter dimension of a circle.
#ifndef KOVREL_DCIRCLESIZEPIC_H
#define KOVREL_DCIRCLESIZEPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DCircleSizePic : public DLinearPic {
 public:
  explicit DCircleSizePic(DOwnerPic* owner = nullptr);
  DCircleSizePic(DPoint centre, int radius, DPoint pos, DLineProp& prop);
  DCircleSizePic(const DCircleSizePic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  // Nothing when pos is the centre.
  static void DrawCircleSize(DContext& context, DPoint centre, int radius, DPoint pos, DLineProp& prop);

  DPoint centre;
  int32_t radius;
  // Gives the direction of the dimension line.
  DPoint pos;
  DRect reserved;
};

#endif
