#include "dpolygonpic.h"

#include <new>

DPolygonPic::DPolygonPic(DOwnerPic* owner) : DRoadPic(owner), outline(5, 5), windows(5, 5), selected(5, 5) {}

DPolygonPic::DPolygonPic(NCommon::NVector<DPoint>& points, DRoadProp& prop)
    : DRoadPic(prop), outline(5, 5), windows(5, 5), selected(5, 5) {
  outline.Add(points);
  overRect = DRect::UnionStart();
  for (const DPoint& p : outline) overRect.Grow(p);
}

// The selected corners belong to the editing of the original.
DPolygonPic::DPolygonPic(const DPolygonPic& other)
    : DRoadPic(other), overRect(other.overRect), outline(other.outline), windows(other.windows), selected(5, 5) {}

int DPolygonPic::GetObjType() { return otPolygon; }
unsigned DPolygonPic::GetClass() const { return ocWiring; }

DBasePic* DPolygonPic::Copy() {
  DPolygonPic* copy = new (std::nothrow) DPolygonPic(*this);
  if (!copy) throw NCommon::NError(0, "DPolygonPic::Copy");
  return copy;
}

DRect DPolygonPic::GetOverRect() const { return overRect; }

bool DPolygonPic::IsPointOnRoad(DPoint, DIntProp<short>) { return false; }
bool DPolygonPic::IsPinOnRoad(DPoint, DIntProp<char>) { return false; }
void DPolygonPic::AccumLinked(DPoint, DPoint, DIntProp<short>, DSelectorPic&) {}
