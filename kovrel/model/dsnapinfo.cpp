/*
 * Finds the snap point nearest to the cursor by passing one DSnapInfo through the object tree;
 * each graphic object offers points, and TryPoint keeps the best.
 */
#include "dsnapinfo.h"

#include <cfloat>

#include "KovObj.h"

namespace {

// Asks every graphic object of the tree, never stopping early.
class DIGetSnap : public DownIterator {
 public:
  explicit DIGetSnap(DSnapInfo& s) : snap(s) {}
  bool OnLeaf(DBasePic* object) override {
    if (auto* g = AsGraphic(object)) g->SnapPoint(snap);
    return true;
  }
  DSnapInfo& snap;
};

}  // namespace

// The largest double as starting distance lets the first point at any smaller distance win.
DSnapInfo::DSnapInfo() : direction(0), mask(0), kind(0), distance(DBL_MAX), flags(0) {}

bool DSnapInfo::TryPoint(DPoint point, int pointKind) {
  if ((flags & sfNotExcluded) && point == excluded) return false;
  if ((flags & sfNotCursor) && point == cursor) return false;
  double d = cursor.GetDistance(point);
  // Written as a negation so that a NaN distance is refused too. With a best of 5, another 5 is
  // refused and a 3 is taken.
  if (!(d < distance)) return false;
  distance = d;
  found = point;
  kind = pointKind;
  return true;
}

void DSnapInfo::ResetDistance() { distance = DBL_MAX; }

void GetSnap(DSnapInfo& snap, DOwnerPic* document) {
  if (!document) return;
  DIGetSnap it(snap);
  document->ForEach(it);
}

DSnapInfo SmartSnap(DOwnerPic* document, DPoint pointer, DPoint excluded, int32_t kinds) {
  DSnapInfo snap;
  snap.cursor = pointer;
  snap.found = pointer;
  snap.excluded = excluded;
  snap.mask = kinds;
  GetSnap(snap, document);
  return snap;
}

bool IsLayerActive(int layer) {
  // The range check comes first, so GetLayer is only asked for an existing index.
  if (layer < 0 || layer >= DLayerManager::man.Count()) return false;
  return (DLayerManager::man.GetLayer(layer)->GetState() & DLayer::active) != 0;
}
