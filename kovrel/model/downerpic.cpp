/*
 * Keeps the parent link of document objects in step with their owner's lists, the viewers and the
 * undo journal. An override of Insert or Remove changes its own list and ends in the version here,
 * which sets or clears the link, tells the viewer manager if there is one and journals the step.
 * Restore reads such a record back and runs the opposite operation.
 */
#include "downerpic.h"

#include "KovObj.h"

using NCommon::NError;

namespace {

// Whether the owner's lists hold the object (a direct child).
class HoldsIterator : public DBaseIterator<DBasePic> {
 public:
  explicit HoldsIterator(DBasePic* o) : object(o) {}
  bool operator()(DBasePic* child) override { return child != object; }
  DBasePic* object;
};

// The iterator answers false on a match, which makes ForEach return false, so the result is
// inverted.
bool Holds(DOwnerPic* owner, DBasePic* object) {
  HoldsIterator it(object);
  return !owner->ForEach(it);
}

class OverRectIterator : public DownIterator {
 public:
  OverRectIterator() : rect(DRect::UnionStart()) {}
  bool OnLeaf(DBasePic* object) override {
    if (auto* g = dynamic_cast<DGraphObjectPic*>(object)) {
      rect.Grow(g->GetOverRect());
    }
    return true;
  }
  DRect rect;
};

// Writes an insertion or removal record into the open action, if any.
void Journal(DOwnerPic* owner, int32_t operation, DBasePic* object) {
  DUndo* undo = owner->GetUndo();
  if (!undo) return;
  uint32_t serial = object->GetSerial();
  undo->OpenObject();
  *undo << operation << serial;
  undo->CloseObject(owner);
}

}  // namespace

void DOwnerPic::SaveState() {}

void DOwnerPic::Restore(DUndo* undo) {
  int32_t operation = -1;
  uint32_t serial = 0;
  *undo >> operation >> serial;
  RestoreRecord(operation, serial);
}

void DOwnerPic::RestoreRecord(int32_t operation, uint32_t serial) {
  DBasePic* object = FindBySerial(serial);
  if (!object) return;
  if (operation == undoInserted) {
    if (object->owner != this) return;
    // Fetched before Remove, because an override may destroy this owner with its last child, as
    // DPlateNetPic does.
    DUndo* undo = GetUndo();
    Remove(object);
    // Unless it goes back elsewhere, the undo frees it: nothing else keeps it.
    if (undo) undo->NoteTakenOut(object);
  } else if (operation == undoRemoved) {
    Insert(object);
  }
}

// Remove is virtual, so the old owner's override updates its lists. When an override of Insert has
// already called this, the call from DOwnerPic::Insert finds no owner and returns at once.
void DOwnerPic::LeaveOldOwner(DBasePic* object) {
  if (!object) throw NError(0, "DOwnerPic::Insert: нулевой указатель");
  DOwnerPic* old = object->owner;
  if (!old) return;
  old->Remove(object);
  if (object->owner == old) {
    // Built for this owner but never listed by it: nothing to leave.
    if (Holds(old, object)) throw NError(0, "DOwnerPic::Insert: не могу удалить из прежнего родителя");
    object->owner = nullptr;
  } else if (object->owner) {
    throw NError(0, "DOwnerPic::Insert: не могу удалить из прежнего родителя");
  }
}

void DOwnerPic::CheckOwnChild(DBasePic* object) {
  if (!object) throw NError(0, "DOwnerPic::Remove: нулевой указатель");
  if (object->owner != this) throw NError(0, "DOwnerPic::Remove: не свой объект");
}

void DOwnerPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  LeaveOldOwner(object);
  object->owner = this;
  object->Attach();
  if (DViewerManager::man) DViewerManager::man->ObjectInserted(this, object);
  Journal(this, undoInserted, object);
}

void DOwnerPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  CheckOwnChild(object);
  object->owner = nullptr;
  if (DViewerManager::man) DViewerManager::man->ObjectRemoved(this, object);
  Journal(this, undoRemoved, object);
}

bool DOwnerPic::GetAllOverRect(DRect& rect) {
  OverRectIterator it;
  ForEach(it);
  // The start marker still in x1 means no graphic leaf was met; rect then keeps its old value.
  if (it.rect.x1 == DRect::unionStart) return false;
  rect = it.rect;
  return true;
}

DOwnerPic* AsOwner(DBasePic* object) { return DCast<DOwnerPic>(object); }

bool DownIterator::operator()(DBasePic* object) {
  // Passing on the nested result lets a false from OnLeaf deep in the tree reach the outer walks
  // too.
  if (DOwnerPic* owner = AsOwner(object)) return owner->ForEach(*this);
  return OnLeaf(object);
}
