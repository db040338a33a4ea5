#include "didentpic.h"

#include "KovObj.h"

DIdentPic::DIdentPic(DOwnerPic* owner) : DGraphObjectPic(owner) {}

int DIdentPic::GetObjType() { return otIdent; }
unsigned DIdentPic::GetClass() const { return ocIdent; }

void DIdentPic::Destroy() {
  if (selector) selector->Remove(this);
}

DBasePic* DIdentPic::Copy() { return nullptr; }

DRect DIdentPic::GetOverRect() const { return overRect; }
