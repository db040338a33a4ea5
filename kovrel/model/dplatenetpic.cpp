#include "dplatenetpic.h"

#include "KovObj.h"

using NCommon::NError;

DPlateNetPic::DPlateNetPic(DOwnerPic* owner) : DOwnerPic(owner), roads(10, 10), pinPoints(50, 50), selector(nullptr) {}

DPlateNetPic::DPlateNetPic(const char* netName)
    : DOwnerPic(nullptr), name(netName), roads(10, 10), pinPoints(50, 50), selector(nullptr) {}

DPlateNetPic::~DPlateNetPic() = default;

int DPlateNetPic::GetObjType() { return otPlateNet; }
unsigned DPlateNetPic::GetClass() const { return ocPlateNet; }

DBasePic* DPlateNetPic::Copy() { throw NError(0, "DPlateNetPic::Copy"); }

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
  roads.TakeOut(object);
  DOwnerPic::Remove(object);
  // Last step: nothing of this net is touched after it destroyed itself.
  if (roads.Count() == 0 && pinPoints.Count() == 0) Destroy();
}

bool DPlateNetPic::ForEach(DBaseIterator<DBasePic>& iterator) { return roads.ForEachBase(iterator); }

// Joins the open pins: each point but the last to the nearest point after it.
void DPlateNetPic::DrawRatNet(DContext& context) {
  NCommon::NVector<DPoint> open(50, 50);
  for (const DNetPinPoint& pp : pinPoints) {
    if (!pp.part || pp.pin < 0 || pp.pin >= pp.part->pins.Count()) continue;
    const DPrtImpPin& pin = pp.part->pins[pp.pin];
    DPoint p = pin.position;
    DIntProp<char> sides(pin.padProp.flags.IsReal() ? pin.padProp.flags.value : 0);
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
