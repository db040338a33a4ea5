// DPolygonPic: a copper polygon with its clearance cut-outs.
#ifndef KOVREL_DPOLYGONPIC_H
#define KOVREL_DPOLYGONPIC_H

#include <cstdint>

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "droadpic.h"

#pragma pack(push, 1)
// A cut-out: kind 0 circle {centre, radius}, 1 rectangle {two corners},
// 2 quadrilateral {four corners}; stored as it lies.
struct KOV_EXPORT DPolyWindow {
  enum { wkCircle = 0, wkRect = 1, wkQuad = 2 };
  uint8_t kind;
  int32_t data[8];

  DPolyWindow() : kind(0), data{} {}
  // True when b lies wholly inside a.
  static bool IsWindowInside(const DPolyWindow& a, const DPolyWindow& b);
};
#pragma pack(pop)
static_assert(sizeof(DPolyWindow) == 33, "stored cut-out record");

class KOV_EXPORT DPolygonPic : public DRoadPic {
 public:
  explicit DPolygonPic(DOwnerPic* owner = nullptr);
  DPolygonPic(NCommon::NVector<DPoint>& points, DRoadProp& prop);
  DPolygonPic(const DPolygonPic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;
  bool IsPointOnRoad(DPoint point, DIntProp<short> layer) override;
  bool IsPinOnRoad(DPoint point, DIntProp<char> sides) override;
  void AccumLinked(DPoint a, DPoint b, DIntProp<short> layer, DSelectorPic& set) override;

  DRect overRect;
  NCommon::NVector<DPoint> outline;
  NCommon::NVector<DPolyWindow> windows;
  // Indices a move drags; not stored.
  NCommon::NVector<int> selected;
};

#endif
