/*
 * Keeps the wires and wire names of one net in children and lets the net end itself when the last
 * one leaves. Insert and Remove carry children in and out during editing and keep the sheet's
 * index and its record of wire ends in step. Methods whose calls can remove children or destroy
 * the net walk a copied list and test that each child is still in this net before using it.
 */
#include "dsheetnetpic.h"

#include <new>

#include "KovObj.h"

using NCommon::NError;

DSheetNetPic::DSheetNetPic(DOwnerPic* owner) : DOwnerPic(owner), children(10, 10) {}

DSheetNetPic::DSheetNetPic(const char* netName) : DOwnerPic(nullptr), name(netName), children(10, 10) {}

DSheetNetPic::~DSheetNetPic() = default;

int DSheetNetPic::GetObjType() { return otSheetNet; }
unsigned DSheetNetPic::GetClass() const { return ocSheetNet; }

DBasePic* DSheetNetPic::Copy() {
  DSheetNetPic* copy = new (std::nothrow) DSheetNetPic(name.Text());
  if (!copy) throw NError(0, "DSheetNetPic::Copy");
  return copy;
}

// Null for a net that stands outside a sheet; the callers here then skip the sheet's part or, in
// Rename, throw.
DSheetPic* DSheetNetPic::GetSheet() { return dynamic_cast<DSheetPic*>(owner); }

void DSheetNetPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  int type = object ? object->GetObjType() : 0;
  if (!IsChildType(type)) throw NError(0, "DSheetNetPic::Insert: не тот тип объекта");
  // Leaving this net first could empty and destroy it under the child.
  if (object->owner == this && children.IndexOfObject(object) >= 0) return;
  LeaveOldOwner(object);
  children.Add(NCHECKCAST(DGraphObjectPic, object));
  if (DSheetPic* sheet = GetSheet()) sheet->Reindex(object);
  DOwnerPic::Insert(object);
  if (type == otWire) {
    DWirePic* wire = static_cast<DWirePic*>(object);
    NetWirePlace(wire->start, wire->end);
  }
}

void DSheetNetPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object || children.IndexOfObject(object) < 0) return;
  CheckOwnChild(object);
  if (DSheetPic* sheet = GetSheet()) sheet->Unindex(object);
  RemoveFrom(object, TakeOutOfFirst(object, children));
  if (object->GetObjType() == otWire)
    if (DSheetPic* sheet = GetSheet()) {
      // The wire is already out of children at this point; name is still needed, so this has to
      // precede Destroy.
      DWirePic* wire = static_cast<DWirePic*>(object);
      sheet->NetWireDelete(wire->start, wire->end, name);
    }
  // Last step: nothing of this net is touched after it destroyed itself.
  if (children.Count() == 0) Destroy();
}

void DSheetNetPic::Restore(DUndo* undo) {
  DBasePic* back = nullptr;
  int32_t at = RestoreRecord(undo, back);
  PutBackAt(back, at, children);
}

void DSheetNetPic::Destroy() {
  DDestroyGuard guard;
  // Ends the recursion: destroying the last of the children below leads through Remove back here
  // with an empty list, and only then is the net itself destroyed.
  if (children.Count() == 0) {
    DBasePic::Destroy();
    return;
  }
  NCommon::NPointerVector<DGraphObjectPic> all(children.Count(), 10, false);
  for (DGraphObjectPic* child : children) all.Add(child);
  // The removal of the last child destroys the net (Remove), exactly once.
  for (int i = all.Count() - 1; i >= 0; --i)
    if (children.IndexOfObject(all[i]) >= 0) all[i]->Destroy();
}

void DSheetNetPic::Write(DStream& stream) {
  name.WriteRecord(stream.File());
  children.Write(stream);
}

void DReadGraphChildren(DStream& stream, DOwnerPic* owner, DVector<DGraphObjectPic>& list, bool (*accepts)(int)) {
  int n = DVectorIO::ReadCount(stream);
  for (int i = 0; i < n; ++i) {
    DBasePic* object = DVectorIO::ReadObject(stream, owner);
    DGraphObjectPic* graphic = AsGraphic(object);
    // The loop relies on Reject not returning, since graphic is added next without another check.
    if (!graphic || !accepts(object->GetObjType())) DVectorIO::Reject(stream, object);
    list.Add(graphic);
  }
}

bool DSheetNetPic::IsChildType(int type) { return type == otWire || type == otWireName; }

void DSheetNetPic::Read(DStream& stream) {
  name.ReadRecord(stream.File());
  // Reads what Write stores, the name first and then the children; the filter admits the same
  // types as Insert.
  DReadGraphChildren(stream, this, children, IsChildType);
}

bool DSheetNetPic::ForEach(DBaseIterator<DBasePic>& iterator) { return children.ForEachBase(iterator); }

void DSheetNetPic::Rename(const char* newName) {
  DDestroyGuard guard;
  // The cut text is what gets compared and passed on, so a long name that cuts to the present one
  // changes nothing.
  NCommon::NConstString<8> cut(newName);
  if (name == cut.Text()) return;
  DSheetPic* sheet = GetSheet();
  if (!sheet) throw NError(0, "DSheetNetPic::Rename: нет схемы");
  DSheetNetPic* target = sheet->CreateNet(cut.Text());
  NCommon::NPointerVector<DGraphObjectPic> all(children.Count(), 10, false);
  for (DGraphObjectPic* child : children) all.Add(child);
  // The last Remove empties this net, which destroys itself: from then on only
  // the target and the moved child are used.
  for (int i = all.Count() - 1; i >= 0; --i) {
    DGraphObjectPic* child = all[i];
    if (child->owner != this) continue;
    Remove(child);
    try {
      target->Insert(child);
    } catch (...) {
      // Between Remove and Insert the child has no owner. If Insert fails before taking it, it is
      // disposed of here; children moved earlier stay in the target and the rest stay in this net.
      if (!child->owner) DBasePic::Dispose(child);
      throw;
    }
  }
}

void DSheetNetPic::NetWirePlace(DPoint a, DPoint b) {
  if (DSheetPic* sheet = GetSheet()) sheet->NetWirePlace(a, b, name);
}

void DSheetNetPic::TakeNetName(DGraphObjectPic* child, const NCommon::NConstString<8>& wanted) {
  DDestroyGuard guard;
  // "*" is what AppendNetName yields for differing names, so it asks for no particular net, just
  // like an empty one.
  if (wanted.IsEmpty() || wanted == "*" || name == wanted.Text()) return;
  DSheetPic* sheet = GetSheet();
  if (!sheet || child->owner != this) return;
  DSheetNetPic* target = sheet->CreateNet(wanted.Text());
  // This net may destroy itself here: only the target is used afterwards.
  Remove(child);
  target->Insert(child);
}

void DSheetNetPic::AppendNetName(NCommon::NConstString<8>& field) const {
  // Merges names over several calls: an empty field takes GND, a second GND leaves it, and VCC
  // turns it into *, which stays for later nets.
  if (field.IsEmpty())
    field = name.Text();
  else if (field != name.Text())
    field = "*";
}

void DSheetNetPic::SnapshotWires(NCommon::NPointerVector<DWirePic>& wires) {
  for (DGraphObjectPic* child : children)
    if (child->GetObjType() == otWire) wires.Add(static_cast<DWirePic*>(child));
}

void DSheetNetPic::AccumLinked(DPoint a, DPoint b, DSelectorPic& set) {
  DDestroyGuard guard;
  NCommon::NPointerVector<DWirePic> wires(children.Count(), 10, false);
  SnapshotWires(wires);
  for (DWirePic* wire : wires)
    if (wire->owner == this) wire->AccumLinked(a, b, set);
  if (DSheetPic* sheet = GetSheet()) sheet->AccumLinked(a, b, set);
}

bool DSheetNetPic::GetNeedDot(DPoint p, DWirePic* w) {
  int count = 0;
  bool blocked = false;
  DSection own = w ? DSection(w->start, w->end) : DSection(p, p);
  for (int i = 0; i < children.Count() && !blocked; ++i) {
    DGraphObjectPic* child = children[i];
    if (child == w || child->GetObjType() != otWire) continue;
    DWirePic* c = static_cast<DWirePic*>(child);
    if (!p.IsOnSection(c->start, c->end)) continue;
    if (p == c->start) {
      // A dot already held by a wire end at p is enough, so the search stops and the answer is
      // false.
      if (c->dotStart)
        blocked = true;
      else
        count += 1;
    } else if (p == c->end) {
      if (c->dotEnd)
        blocked = true;
      else
        count += 1;
    } else if (!DSection(c->start, c->end).IsSectionContinue(own)) {
      // A wire running through p counts as two ends, so w ending on its middle gets a dot at once.
      // At a plain corner the one other wire counts 1 and there is no dot; with three wires
      // meeting by their ends the two others count 2 and there is one.
      count += 2;
    }
  }
  return count >= 2 && !blocked;
}

DPoint DSheetNetPic::GetFixPoint(DPoint a, DPoint b) {
  DPoint fix = b;
  for (DGraphObjectPic* child : children) {
    if (child->GetObjType() != otWire) continue;
    DWirePic* c = static_cast<DWirePic*>(child);
    DPoint ends[2] = {c->start, c->end};
    for (DPoint e : ends)
      if (e != a && e != fix && e.IsOnSection(a, fix)) fix = e;
  }
  return fix;
}

void DSheetNetPic::Union(DWirePic* w) {
  DDestroyGuard guard;
  NCommon::NPointerVector<DWirePic> wires(children.Count(), 10, false);
  SnapshotWires(wires);
  for (DWirePic* c : wires) {
    // Joined wires are gone; w itself never goes here.
    if (w && w->owner != this) return;
    if (c != w && c->owner == this) c->Union(w);
  }
}

void DSheetNetPic::Utilise() {
  DDestroyGuard guard;
  NCommon::NPointerVector<DWirePic> wires(children.Count(), 10, false);
  SnapshotWires(wires);
  for (DWirePic* wire : wires) {
    // A wire destroyed on the way is skipped; once the net has emptied and
    // destroyed itself no wire is its child any more.
    if (wire->owner != this) continue;
    wire->Utilise();
    // Utilise may have destroyed the wire, so its dots are set only if it is still in this net.
    if (wire->owner == this) wire->SetDotPoint();
  }
}
