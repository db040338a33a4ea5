#include "dsheetpic.h"

#include "KovObj.h"

using NCommon::NError;

DSheetPic::DSheetPic(DOwnerPic* owner)
    : DGraphTopPic(owner), sheetNumber(0), graphics(30, 30), symbols(10, 10), nets(30, 30), areas(5, 5) {}

DSheetPic::~DSheetPic() = default;

int DSheetPic::GetObjType() { return otSheet; }
unsigned DSheetPic::GetClass() const { return ocSheet; }
bool DSheetPic::IsReferable() { return true; }
unsigned DSheetPic::GetChildClasses() { return childClasses; }

DBasePic* DSheetPic::Copy() { throw NError(0, "DSheetPic::Copy"); }

void DSheetPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DSheetPic::Insert:нет объекта");
  switch (object->GetObjType()) {
    case otLine: case otRect: case otCircle: case otArc: case otText: case otNetList: case otFillRect:
    case otRegion:
      LeaveOldOwner(object);
      graphics.Add(NCHECKCAST(DGraphObjectPic, object));
      break;
    case otSheetNet:
      LeaveOldOwner(object);
      nets.Add(NCHECKCAST(DSheetNetPic, object));
      break;
    case otSymImp:
      LeaveOldOwner(object);
      symbols.Add(NCHECKCAST(DSymImpPic, object));
      break;
    case otArea:
      LeaveOldOwner(object);
      areas.Add(NCHECKCAST(DAreaPic, object));
      break;
    default:
      throw NError(0, "DSheetPic::Insert:не тот тип");
  }
  DOwnerPic::Insert(object);
}

void DSheetPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DSheetPic::Remove");
  if (!AnyHolds(object, graphics, areas, nets, symbols)) return;
  CheckOwnChild(object);
  TakeOutOfFirst(object, graphics, areas, nets, symbols);
  DOwnerPic::Remove(object);
}

bool DSheetPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && symbols.ForEachBase(iterator) && nets.ForEachBase(iterator) &&
         areas.ForEachBase(iterator);
}

DSheetNetPic* DSheetPic::GetNet(const char* name) {
  if (!name) return nullptr;
  for (DSheetNetPic* net : nets)
    if (net->name == name) return net;
  return nullptr;
}
