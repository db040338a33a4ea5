#include "dsymbolpic.h"

#include "KovObj.h"

using NCommon::NError;

DSymbolPic::DSymbolPic(DOwnerPic* owner)
    : DGraphTopPic(owner), sectionCount(0), graphics(20, 20), pins(20, 20), ident(this) {}

DSymbolPic::~DSymbolPic() = default;

int DSymbolPic::GetObjType() { return otSymbol; }
unsigned DSymbolPic::GetClass() const { return ocSymbol; }
bool DSymbolPic::IsReferable() { return true; }
unsigned DSymbolPic::GetChildClasses() { return childClasses; }

DBasePic* DSymbolPic::Copy() { throw NError(0, "DSymbolPic::Copy"); }

void DSymbolPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DSymbolPic::Insert: нулевой аргумент для вставки");
  switch (object->GetObjType()) {
    case otLine: case otRect: case otCircle: case otArc: case otText: case otFillRect: case otRegion:
      LeaveOldOwner(object);
      graphics.Add(NCHECKCAST(DGraphObjectPic, object));
      break;
    case otSymPin: {
      LeaveOldOwner(object);
      auto* pin = NCHECKCAST(DSymPinPic, object);
      pins.Add(pin);
      pin->SetNumberCount(sectionCount);
      break;
    }
    default:
      throw NError(0, "DSymbolPic::Insert:неверный тип объекта");
  }
  DOwnerPic::Insert(object);
}

void DSymbolPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) return;
  if (!AnyHolds(object, graphics, pins)) return;
  CheckOwnChild(object);
  TakeOutOfFirst(object, graphics, pins);
  DOwnerPic::Remove(object);
}

bool DSymbolPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && pins.ForEachBase(iterator) && iterator(&ident);
}
