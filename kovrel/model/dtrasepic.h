// DTrasePic: a trace segment.
#ifndef KOVREL_DTRASEPIC_H
#define KOVREL_DTRASEPIC_H

#include <cstdint>

#include "droadpic.h"

class KOV_EXPORT DTrasePic : public DRoadPic {
 public:
  explicit DTrasePic(DOwnerPic* owner = nullptr);
  DTrasePic(DPoint start, DPoint end, DRoadProp& prop);
  DTrasePic(const DTrasePic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;
  bool IsPointOnRoad(DPoint point, DIntProp<short> layer) override;
  bool IsPinOnRoad(DPoint point, DIntProp<char> sides) override;
  void AccumLinked(DPoint a, DPoint b, DIntProp<short> layer, DSelectorPic& set) override;

  DPoint start;
  DPoint end;
  // Editing state; not stored.
  int32_t orientation;
  uint8_t endGrabbed;
};

#endif
