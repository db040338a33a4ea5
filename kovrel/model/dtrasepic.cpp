#include "dtrasepic.h"

#include <new>

DTrasePic::DTrasePic(DOwnerPic* owner) : DRoadPic(owner), orientation(0), endGrabbed(0) {}

DTrasePic::DTrasePic(DPoint s, DPoint e, DRoadProp& prop) : DRoadPic(prop), start(s), end(e), orientation(0), endGrabbed(0) {}

// Orientation and the grabbed end are editing state of the original.
DTrasePic::DTrasePic(const DTrasePic& other)
    : DRoadPic(other), start(other.start), end(other.end), orientation(0), endGrabbed(0) {}

int DTrasePic::GetObjType() { return otTrase; }
unsigned DTrasePic::GetClass() const { return ocWiring; }

DBasePic* DTrasePic::Copy() {
  DTrasePic* copy = new (std::nothrow) DTrasePic(*this);
  if (!copy) throw NCommon::NError(0, "DTrasePic::Copy");
  return copy;
}

DRect DTrasePic::GetOverRect() const {
  DRect r(start, end);
  r.Norm();
  return r;
}

bool DTrasePic::IsPointOnRoad(DPoint, DIntProp<short>) { return false; }
bool DTrasePic::IsPinOnRoad(DPoint, DIntProp<char>) { return false; }
void DTrasePic::AccumLinked(DPoint, DPoint, DIntProp<short>, DSelectorPic&) {}
