#include "dregionpic.h"

#include <new>

DRegionPic::DRegionPic(DOwnerPic* owner) : DLinearPic(owner), vertices(0, 5), selected(0, 5) {}

DRegionPic::DRegionPic(NCommon::NVector<DPoint>& points, DLineProp& prop)
    : DLinearPic(prop), vertices(0, 5), selected(0, 5) {
  vertices.Add(points);
  CorrectOverRect();
}

void DRegionPic::CorrectOverRect() {
  overRect = DRect::UnionStart();
  for (const DPoint& p : vertices) overRect.Grow(p);
}

// The selected vertices belong to the editing of the original.
DRegionPic::DRegionPic(const DRegionPic& other)
    : DLinearPic(other), overRect(other.overRect), vertices(other.vertices), selected(0, 5) {}

int DRegionPic::GetObjType() { return otRegion; }

DBasePic* DRegionPic::Copy() {
  DRegionPic* copy = new (std::nothrow) DRegionPic(*this);
  if (!copy) throw NCommon::NError(0, "DRegionPic::Copy");
  return copy;
}

DRect DRegionPic::GetOverRect() const { return overRect; }
