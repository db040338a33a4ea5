// DCirclePic: a circle.
#ifndef KOVREL_DCIRCLEPIC_H
#define KOVREL_DCIRCLEPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DCirclePic : public DLinearPic {
 public:
  explicit DCirclePic(DOwnerPic* owner = nullptr);
  DCirclePic(DPoint centre, int radius, DLineProp& prop);
  DCirclePic(const DCirclePic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  int32_t radius;
  DPoint centre;
};

#endif
