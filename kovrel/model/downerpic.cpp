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

// Writes an insertion or removal record into the open action, if any; a
// removal carries the index the object had in its owner's list.
void Journal(DOwnerPic* owner, int32_t operation, DBasePic* object, int32_t at = -1) {
  DUndo* undo = owner->GetUndo();
  if (!undo) return;
  uint32_t serial = object->GetSerial();
  undo->OpenObject();
  *undo << operation << serial;
  if (operation == DOwnerPic::undoRemoved) *undo << at;
  undo->CloseObject(owner);
}

}  // namespace

void DOwnerPic::SaveState() {}

void DOwnerPic::Restore(DUndo* undo) {
  DBasePic* back = nullptr;
  RestoreRecord(undo, back);
}

int32_t DOwnerPic::RestoreRecord(DUndo* undo, DBasePic*& back) {
  int32_t operation = -1;
  uint32_t serial = 0;
  *undo >> operation >> serial;
  return RestoreRecord(undo, operation, serial, back);
}

int32_t DOwnerPic::RestoreRecord(DUndo* undo, int32_t operation, uint32_t serial, DBasePic*& back) {
  back = nullptr;
  int32_t at = -1;
  if (operation == undoRemoved) *undo >> at;
  DBasePic* object = FindBySerial(serial);
  if (!object) return -1;
  if (operation == undoInserted) {
    if (object->owner != this) return -1;
    Remove(object);
    // Unless it goes back elsewhere, the undo frees it: nothing else keeps it.
    undo->NoteTakenOut(object);
  } else if (operation == undoRemoved) {
    Insert(object);
    if (object->owner == this) back = object;
  }
  return back ? at : -1;
}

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

void DOwnerPic::Remove(DBasePic* object) { RemoveFrom(object, -1); }

void DOwnerPic::RemoveFrom(DBasePic* object, int32_t at) {
  DDestroyGuard guard;
  CheckOwnChild(object);
  object->owner = nullptr;
  if (DViewerManager::man) DViewerManager::man->ObjectRemoved(this, object);
  Journal(this, undoRemoved, object, at);
}

bool DOwnerPic::GetAllOverRect(DRect& rect) {
  OverRectIterator it;
  ForEach(it);
  if (it.rect.x1 == DRect::unionStart) return false;
  rect = it.rect;
  return true;
}

DOwnerPic* AsOwner(DBasePic* object) { return DCast<DOwnerPic>(object); }

bool DownIterator::operator()(DBasePic* object) {
  if (DOwnerPic* owner = AsOwner(object)) return owner->ForEach(*this);
  return OnLeaf(object);
}
