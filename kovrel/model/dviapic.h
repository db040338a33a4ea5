// DViaPic: a via of a board net.
#ifndef KOVREL_DVIAPIC_H
#define KOVREL_DVIAPIC_H

#include <cstdint>

#include "droadpic.h"

class DPrtPic;

class KOV_EXPORT DViaPic : public DRoadPic {
 public:
  explicit DViaPic(DOwnerPic* owner = nullptr);
  DViaPic(DPoint point, DIntProp<int> type);
  DViaPic(const DViaPic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;
  bool IsPointOnRoad(DPoint point, DIntProp<short> layer) override;
  bool IsPinOnRoad(DPoint point, DIntProp<char> sides) override;
  void AccumLinked(DPoint a, DPoint b, DIntProp<short> layer, DSelectorPic& set) override;

  DPoint point;
  // Pin type under which the board's pad table gives the via's pad.
  int32_t viaType;
  // The resolved pad shape; not owned, no use held.
  DPrtPic* pad;
};

#endif
