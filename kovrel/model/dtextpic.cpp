#include "dtextpic.h"

#include <new>

DTextPic::DTextPic(DOwnerPic* owner) : DGraphObjectPic(owner) {}

DTextPic::DTextPic(const char* t, DTextProp& prop) : DGraphObjectPic(nullptr), text(t) { textProp.Assign(prop); }

int DTextPic::GetObjType() { return otText; }
unsigned DTextPic::GetClass() const { return ocText; }

DBasePic* DTextPic::Copy() {
  DTextPic* copy = new (std::nothrow) DTextPic(*this);
  if (!copy) throw NCommon::NError(0, "DTextPic::Copy");
  return copy;
}

DRect DTextPic::GetOverRect() const { return overRect; }
