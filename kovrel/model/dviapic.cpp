#include "dviapic.h"

#include <new>

DViaPic::DViaPic(DOwnerPic* owner) : DRoadPic(owner), viaType(0), pad(nullptr) {}

DViaPic::DViaPic(DPoint p, DIntProp<int> type) : DRoadPic(static_cast<DOwnerPic*>(nullptr)), point(p), viaType(0), pad(nullptr) {
  if (type.IsReal()) viaType = type.value;
}

// The pad shape is resolved again where the copy lands.
DViaPic::DViaPic(const DViaPic& other) : DRoadPic(other), point(other.point), viaType(other.viaType), pad(nullptr) {}

int DViaPic::GetObjType() { return otVia; }
unsigned DViaPic::GetClass() const { return ocVia; }

DBasePic* DViaPic::Copy() {
  DViaPic* copy = new (std::nothrow) DViaPic(*this);
  if (!copy) throw NCommon::NError(0, "DViaPic::Copy");
  return copy;
}

DRect DViaPic::GetOverRect() const { return DRect(point, point); }

bool DViaPic::IsPointOnRoad(DPoint, DIntProp<short>) { return false; }
bool DViaPic::IsPinOnRoad(DPoint, DIntProp<char>) { return false; }
void DViaPic::AccumLinked(DPoint, DPoint, DIntProp<short>, DSelectorPic&) {}
