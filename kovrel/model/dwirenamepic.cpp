#include "dwirenamepic.h"

#include <new>

DWireNamePic::DWireNamePic(DOwnerPic* owner) : DGraphObjectPic(owner) {}

DWireNamePic::DWireNamePic(DTextProp& prop) : DGraphObjectPic(nullptr) { textProp.Assign(prop); }

int DWireNamePic::GetObjType() { return otWireName; }
unsigned DWireNamePic::GetClass() const { return ocWireName; }

DBasePic* DWireNamePic::Copy() {
  DWireNamePic* copy = new (std::nothrow) DWireNamePic(*this);
  if (!copy) throw NCommon::NError(0, "DWireNamePic::Copy");
  return copy;
}

DRect DWireNamePic::GetOverRect() const { return DRect(textProp.position, textProp.position); }
