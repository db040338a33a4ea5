#include "dtextdocpic.h"

#include "KovObj.h"

DTextDocPic::DTextDocPic(DOwnerPic* owner) : DContainerPic(owner), content(contentStep, contentStep) {}

int DTextDocPic::GetObjType() { return otTextDoc; }
unsigned DTextDocPic::GetClass() const { return ocTextDoc; }
bool DTextDocPic::IsReferable() { return true; }

DBasePic* DTextDocPic::Copy() { throw NCommon::NError(0, "DTextDocPic::Copy"); }

void DTextDocPic::Insert(DBasePic*) {}
void DTextDocPic::Remove(DBasePic*) {}
bool DTextDocPic::ForEach(DBaseIterator<DBasePic>&) { return true; }
unsigned DTextDocPic::GetChildClasses() { return 0; }
