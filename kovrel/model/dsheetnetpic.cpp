#include "dsheetnetpic.h"

#include "KovObj.h"

using NCommon::NError;

DSheetNetPic::DSheetNetPic(DOwnerPic* owner) : DOwnerPic(owner), children(10, 10) {}

DSheetNetPic::DSheetNetPic(const char* netName) : DOwnerPic(nullptr), name(netName), children(10, 10) {}

DSheetNetPic::~DSheetNetPic() = default;

int DSheetNetPic::GetObjType() { return otSheetNet; }
unsigned DSheetNetPic::GetClass() const { return ocSheetNet; }

DBasePic* DSheetNetPic::Copy() { throw NError(0, "DSheetNetPic::Copy"); }

void DSheetNetPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  int type = object ? object->GetObjType() : 0;
  if (type != otWire && type != otWireName) throw NError(0, "DSheetNetPic::Insert: не тот тип объекта");
  LeaveOldOwner(object);
  children.Add(NCHECKCAST(DGraphObjectPic, object));
  DOwnerPic::Insert(object);
}

void DSheetNetPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object || children.IndexOfObject(object) < 0) return;
  CheckOwnChild(object);
  children.TakeOut(object);
  DOwnerPic::Remove(object);
  // Last step: nothing of this net is touched after it destroyed itself.
  if (children.Count() == 0) Destroy();
}

bool DSheetNetPic::ForEach(DBaseIterator<DBasePic>& iterator) { return children.ForEachBase(iterator); }

DSheetPic* DSheetNetPic::GetSheet() { return dynamic_cast<DSheetPic*>(owner); }
