#include "daliaspic.h"

#include "KovObj.h"

DAliasPic::DAliasPic(DOwnerPic* owner) : DContainerPic(owner), symbol(nullptr), prt(nullptr) {}

int DAliasPic::GetObjType() { return otAlias; }
unsigned DAliasPic::GetClass() const { return ocAlias; }

DBasePic* DAliasPic::Copy() { throw NCommon::NError(0, "DAliasPic::Copy"); }

void DAliasPic::Insert(DBasePic*) {}
void DAliasPic::Remove(DBasePic*) {}
bool DAliasPic::ForEach(DBaseIterator<DBasePic>&) { return true; }
unsigned DAliasPic::GetChildClasses() { return 0; }
