#include "dplatepic.h"

#include "KovObj.h"

using NCommon::NError;

DPadTable* DPlatePic::altPadSource = nullptr;

int DPadTable::Find(int pinType) const {
  for (int i = 0; i < count; ++i)
    if (data[i].pinType == pinType) return i;
  return -1;
}

DPlatePic::DPlatePic(DOwnerPic* owner)
    : DGraphTopPic(owner), boardNumber(0), padsEnabled(1), graphics(30, 30), parts(10, 10), nets(30, 30),
      padTable(10, 10), spare(0) {}

DPlatePic::DPlatePic(const char* text, const char* parameters) : DPlatePic(static_cast<DOwnerPic*>(nullptr)) {
  StoreName(text);
  param = parameters;
}

DPlatePic::~DPlatePic() = default;

int DPlatePic::GetObjType() { return otPlate; }
unsigned DPlatePic::GetClass() const { return ocPlate; }
bool DPlatePic::IsReferable() { return true; }
unsigned DPlatePic::GetChildClasses() { return childClasses; }

DBasePic* DPlatePic::Copy() { throw NError(0, "DPlatePic::Copy"); }

void DPlatePic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DPlatePic::Insert: нулевой указатель");
  switch (object->GetObjType()) {
    case otLine: case otRect: case otCircle: case otArc: case otText: case otFillRect: case otLineSize:
    case otCircleSize: case otRegion:
      LeaveOldOwner(object);
      graphics.Add(NCHECKCAST(DGraphObjectPic, object));
      break;
    case otPlateNet:
      LeaveOldOwner(object);
      nets.Add(NCHECKCAST(DPlateNetPic, object));
      break;
    case otPrtImp:
      LeaveOldOwner(object);
      parts.Add(NCHECKCAST(DPrtImpPic, object));
      break;
    default:
      throw NError(0, "DPlatePic::Insert: объект не того типа");
  }
  DOwnerPic::Insert(object);
}

void DPlatePic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DPlatePic::Remove: нулевой указатель");
  if (!AnyHolds(object, graphics, nets, parts)) return;
  CheckOwnChild(object);
  TakeOutOfFirst(object, graphics, nets, parts);
  DOwnerPic::Remove(object);
}

bool DPlatePic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && parts.ForEachBase(iterator) && nets.ForEachBase(iterator);
}

DPlateNetPic* DPlatePic::GetNet(const char* name) {
  if (!name) return nullptr;
  for (DPlateNetPic* net : nets)
    if (net->name == name) return net;
  return nullptr;
}
