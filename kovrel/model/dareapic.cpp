#include "dareapic.h"

#include "KovObj.h"

DAreaPic::DAreaPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), lineProp(0, 0, 0), boardNumber(0), vertices(0, 5), selected(0, 5), board(nullptr) {}

int DAreaPic::GetObjType() { return otArea; }
unsigned DAreaPic::GetClass() const { return ocGraph; }

DBasePic* DAreaPic::Copy() { throw NCommon::NError(0, "DAreaPic::Copy"); }

DRect DAreaPic::GetOverRect() const { return overRect; }
