#include "dplatenetpic.h"

#include <cstring>
#include <new>

#include "KovObj.h"

using NCommon::NError;

namespace {

// Only the net that GetNet finds for the name holds pins, each pin once: the
// part releases a pin there alone, so a second holder would outlive the part.
bool TakesPinPoint(DPlateNetPic& net, DPrtImpPic* part, int pin) {
  auto* plate = dynamic_cast<DPlatePic*>(net.owner);
  DPlateNetPic* first = plate ? plate->GetNet(net.name.Text()) : nullptr;
  return (!first || first == &net) && net.FindPinPoint(part, pin) < 0;
}

}  // namespace

void DNetPinPoint::Write(DStream& stream) {
  stream.WritePtr(part);
  stream << pin << spare;
}

// A reference that is not a placed part reads as null.
void DNetPinPoint::Read(DStream& stream) {
  part = DCast<DPrtImpPic>(stream.ReadPtr());
  stream >> pin >> spare;
}

bool DNetPinPoint::IsValid() const { return part && pin >= 0 && pin < part->pins.Count(); }

DPoint DNetPinPoint::GetPoint() {
  if (!part) throw NError(0, "DPrtImpPic::CheckPinBound: неверный индекс вывода");
  return part->pins[part->CheckPinBound(pin)].position;
}

DIntProp<char> DNetPinPoint::GetSide() {
  if (!part) throw NError(0, "DPrtImpPic::CheckPinBound: неверный индекс вывода");
  return part->pins[part->CheckPinBound(pin)].padProp.flags;
}

// Made for reading: the lists take their room when the record says how much.
DPlateNetPic::DPlateNetPic(DOwnerPic* owner)
    : DOwnerPic(owner), roads(0, 10), pinPoints(0, 50), selector(nullptr), destroying(0) {}

DPlateNetPic::DPlateNetPic(const char* netName)
    : DOwnerPic(nullptr), name(netName), roads(10, 10), pinPoints(50, 50), selector(nullptr), destroying(0) {}

DPlateNetPic::~DPlateNetPic() = default;

int DPlateNetPic::GetObjType() { return otPlateNet; }
unsigned DPlateNetPic::GetClass() const { return ocPlateNet; }
void DPlateNetPic::Attach() {}

DBasePic* DPlateNetPic::Copy() {
  DPlateNetPic* copy = new (std::nothrow) DPlateNetPic(name.Text());
  if (!copy) throw NError(0, "DPlateNetPic::Copy");
  try {
    roads.CopyTo(*copy);
  } catch (...) {
    DBasePic::Dispose(copy);
    throw;
  }
  return copy;
}

void DPlateNetPic::Destroy() {
  DDestroyGuard guard;
  if (destroying) return;
  destroying = 1;
  try {
    while (roads.Count() > 0) {
      DRoadPic* road = roads[roads.Count() - 1];
      road->Destroy();
      // A road that would not leave must not hold the loop.
      if (roads.Count() > 0 && roads[roads.Count() - 1] == road) {
        roads.TakeOut(road);
        DBasePic::Dispose(road);
      }
    }
    // Its pins are let go (journalled by their parts): a pin connected to a net
    // that is gone would have no pin point anywhere.
    NCommon::NVector<DNetPinPoint> points(pinPoints);
    NCommon::NVector<uint32_t> parts(points.Count(), 10);
    for (const DNetPinPoint& pp : points)
      if (pp.IsValid() && pp.part->owner == owner && pp.part->pins[pp.pin].connected) {
        parts.Add(pp.part->GetSerial());
        pp.part->PinDisconnect(pp.pin);
      }
    pinPoints.Flush();
    DBasePic::Destroy();
    // Only the conductors went: pins the schematic still drives join a net of
    // their name again.
    for (uint32_t serial : parts)
      if (auto* part = dynamic_cast<DPrtImpPic*>(FindBySerial(serial)))
        if (part->GetPlate()) part->ConnectSectionPins();
  } catch (...) {
    destroying = 0;
    throw;
  }
  // Still alive here: the guard frees a disposed net only on the way out.
  destroying = 0;
}

void DPlateNetPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DPlateNetPic::Insert: нулевой указатель");
  int type = object->GetObjType();
  if (type != otTrase && type != otPolygon && type != otVia)
    throw NError(0, "DPlateNetPic::Insert: объект не того типа");
  LeaveOldOwner(object);
  roads.Add(NCHECKCAST(DRoadPic, object));
  DOwnerPic::Insert(object);
}

void DPlateNetPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object || roads.IndexOfObject(object) < 0) return;
  CheckOwnChild(object);
  RemoveFrom(object, TakeOutOfFirst(object, roads));
  // Last step: nothing of this net is touched after it destroyed itself.
  if (!destroying && IsEmpty()) Destroy();
}

void DPlateNetPic::Restore(DUndo* undo) {
  DBasePic* back = nullptr;
  int32_t at = RestoreRecord(undo, back);
  PutBackAt(back, at, roads);
}

bool DPlateNetPic::ForEach(DBaseIterator<DBasePic>& iterator) { return roads.ForEachBase(iterator); }

void DPlateNetPic::Write(DStream& stream) {
  name.WriteRecord(stream.File());
  roads.Write(stream);
  int32_t n = pinPoints.Count();
  stream << n;
  for (DNetPinPoint& pp : pinPoints) pp.Write(stream);
}

bool DPlateNetPic::renumberOnRead = false;

void DPlateNetPic::Read(DStream& stream) {
  name.ReadRecord(stream.File());
  roads.Read(stream, this);
  pinPoints.Flush();
  if (stream.version == 10) {
    CollectPinPoints10();
    return;
  }
  if (renumberOnRead)
    for (DRoadPic* road : roads) road->CorrectLayers();
  int32_t n = 0;
  stream >> n;
  // Each pin point takes 10 bytes: a count beyond the bytes left is damage.
  if (n < 0 || static_cast<int64_t>(n) * 10 > stream.BytesLeft()) throw NError(0, "DPlateNetPic::Read");
  if (pinPoints.size < n) pinPoints.Resize(n);
  for (int i = 0; i < n; ++i) {
    DNetPinPoint pp;
    pp.Read(stream);
    // A pin point of a missing part or pin is dropped, never painted; so is one
    // that the part's pin record does not confirm, since only a connected pin
    // keeps its part alive while the net points at it.
    if (IsOwnConnectedPin(pp) && TakesPinPoint(*this, pp.part, pp.pin)) pinPoints.Add(pp);
  }
}

bool DPlateNetPic::IsOwnConnectedPin(const DNetPinPoint& pp) const {
  if (!pp.IsValid() || pp.part->owner != owner) return false;
  const DPrtImpPin& pin = pp.part->pins[pp.pin];
  return pin.connected && DStoredNameEquals(pin.net, sizeof pin.net, name.Text());
}

void DPlateNetPic::CollectPinPoints10() {
  DPlatePic* plate = dynamic_cast<DPlatePic*>(owner);
  if (!plate) return;
  for (DPrtImpPic* part : plate->parts)
    for (int i = 0; i < part->pins.Count(); ++i) {
      const DPrtImpPin& pin = part->pins[i];
      if (pin.connected && DStoredNameEquals(pin.net, sizeof pin.net, name.Text()) && TakesPinPoint(*this, part, i))
        pinPoints.Add(DNetPinPoint(part, i));
    }
}

int DPlateNetPic::FindPinPoint(DPrtImpPic* part, int pin) {
  for (int i = 0; i < pinPoints.Count(); ++i)
    if (pinPoints[i].part == part && pinPoints[i].pin == pin) return i;
  return -1;
}

void DPlateNetPic::InsertPinPoint(DPrtImpPic* part, int pin) {
  if (FindPinPoint(part, pin) >= 0) return;
  pinPoints.Add(DNetPinPoint(part, pin));
}

void DPlateNetPic::DeletePinPoint(DPrtImpPic* part, int pin) {
  DDestroyGuard guard;
  int i = FindPinPoint(part, pin);
  if (i >= 0) pinPoints.Delete(i);
  if (IsEmpty()) Destroy();
}

void DPlateNetPic::DeletePinPointsOf(DPrtImpPic* part) {
  DDestroyGuard guard;
  bool any = false;
  for (int i = pinPoints.Count() - 1; i >= 0; --i)
    if (pinPoints[i].part == part) {
      pinPoints.Delete(i);
      any = true;
    }
  if (any && IsEmpty()) Destroy();
}

void DPlateNetPic::MoveTo(const char* newName) {
  DDestroyGuard guard;
  DPlatePic* plate = dynamic_cast<DPlatePic*>(owner);
  if (!plate) throw NError(183, "dplatenetpic");  // a net outside a board
  NCommon::NConstString<nameSize> cut(newName);
  DPlateNetPic* target = plate->GetNet(cut);
  if (!target) {
    target = new DPlateNetPic(cut.Text());
    try {
      plate->Insert(target);
    } catch (...) {
      DBasePic::Dispose(target);
      throw;
    }
  }
  if (target == this) return;
  // The last road to leave may take this net with it; the guard keeps it readable.
  while (roads.Count() > 0) {
    DRoadPic* road = roads[roads.Count() - 1];
    target->Insert(road);
  }
}

// Joins the open pins: each point but the last to the nearest point after it.
void DPlateNetPic::DrawRatNet(DContext& context) {
  NCommon::NVector<DPoint> open(50, 50);
  for (DNetPinPoint& pp : pinPoints) {
    if (!pp.IsValid()) continue;
    DPoint p = pp.GetPoint();
    DIntProp<char> sides = pp.GetSide();
    if (!sides.IsReal()) sides = 0;
    bool reached = false;
    for (int i = 0; i < roads.Count() && !reached; ++i) reached = roads[i]->IsPinOnRoad(p, sides);
    if (!reached) open.Add(p);
  }
  int n = open.Count();
  if (n < 2) return;
  DLineProp rat(0, 0, -18);
  DPoint s = open[0];
  for (int q = 1; q < n; ++q) {
    int best = q;
    for (int k = q + 1; k < n; ++k)
      if (open[k].GetDistance(s) < open[best].GetDistance(s)) best = k;
    context.DrawLine(s, open[best], rat);
    s = open[q];
  }
}
