#include "dprtpic.h"

#include "KovObj.h"

using NCommon::NError;

DPrtPic::DPrtPic(DOwnerPic* owner) : DGraphTopPic(owner), reserved(0), graphics(20, 20), pins(20, 20), ident(this) {}

DPrtPic::DPrtPic(const char* text, const char* parameters) : DPrtPic(static_cast<DOwnerPic*>(nullptr)) {
  StoreName(text);
  param = parameters;
}

DPrtPic::~DPrtPic() = default;

int DPrtPic::GetObjType() { return otPrt; }
unsigned DPrtPic::GetClass() const { return ocPrt; }
bool DPrtPic::IsReferable() { return true; }
unsigned DPrtPic::GetChildClasses() { return childClasses; }

DBasePic* DPrtPic::Copy() { throw NError(0, "DPrtPic::Copy"); }

void DPrtPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DPrtPic::Insert: нет объекта");
  switch (object->GetObjType()) {
    case otLine: case otRect: case otCircle: case otArc: case otText: case otFillRect: case otRegion:
      LeaveOldOwner(object);
      graphics.Add(NCHECKCAST(DGraphObjectPic, object));
      break;
    case otPrtPin:
      LeaveOldOwner(object);
      pins.Add(NCHECKCAST(DPrtPinPic, object));
      break;
    default:
      throw NError(0, "DPrtPic::Insert: объект не того типа");
  }
  DOwnerPic::Insert(object);
}

void DPrtPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) return;
  if (!AnyHolds(object, graphics, pins)) return;
  CheckOwnChild(object);
  TakeOutOfFirst(object, graphics, pins);
  DOwnerPic::Remove(object);
}

bool DPrtPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && pins.ForEachBase(iterator) && iterator(&ident);
}
