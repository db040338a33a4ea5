#include "dnetlistpic.h"

#include "KovObj.h"

DNetListPic::DNetListPic(DOwnerPic* owner) : DGraphObjectPic(owner), rows(0, 10) {}

int DNetListPic::GetObjType() { return otNetList; }
unsigned DNetListPic::GetClass() const { return ocText; }
bool DNetListPic::IsReferable() { return true; }

DBasePic* DNetListPic::Copy() { throw NCommon::NError(0, "DNetListPic::Copy"); }

DRect DNetListPic::GetOverRect() const { return overRect; }
