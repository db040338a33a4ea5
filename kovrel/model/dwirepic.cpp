#include "dwirepic.h"

#include <new>

#include "KovObj.h"

DWirePic::DWirePic(DOwnerPic* owner)
    : DWiringPic(owner), lineProp(0, 0, 0), dotStart(false), dotEnd(false), orientation(0), endDrag(false) {}

DWirePic::DWirePic(DPoint s, DPoint e, DLineProp& prop) : DWirePic(static_cast<DOwnerPic*>(nullptr)) {
  lineProp = prop;
  start = s;
  end = e;
}

// Orientation and end drag are editing state of the original.
DWirePic::DWirePic(const DWirePic& other)
    : DWiringPic(other), lineProp(other.lineProp), start(other.start), end(other.end), dotStart(other.dotStart),
      dotEnd(other.dotEnd), orientation(0), endDrag(false) {}

int DWirePic::GetObjType() { return otWire; }
unsigned DWirePic::GetClass() const { return ocWiring; }

DBasePic* DWirePic::Copy() {
  DWirePic* copy = new (std::nothrow) DWirePic(*this);
  if (!copy) throw NCommon::NError(0, "DWirePic::Copy");
  return copy;
}

DRect DWirePic::GetOverRect() const {
  DRect r(start, end);
  r.Norm();
  return r;
}

void DWirePic::PrepareMove() {}
void DWirePic::MoveComplete(DPoint) {}
bool DWirePic::GetNetOnPoint(DPoint, NCommon::NConstString<8>&) { return false; }

DSheetNetPic* DWirePic::GetNet() { return dynamic_cast<DSheetNetPic*>(owner); }
