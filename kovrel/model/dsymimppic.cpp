#include "dsymimppic.h"

#include "KovObj.h"

using NCommon::NError;

DSymImpPic::DSymImpPic(DOwnerPic* owner)
    : DWiringPic(owner), reserved(0), sectionIndex(0), subNumber(0), identNumber(0), v10Key(0),
      placedPart(nullptr), package(nullptr), symbol(nullptr), pins(0, 5) {}

int DSymImpPic::GetObjType() { return otSymImp; }
unsigned DSymImpPic::GetClass() const { return ocSymImp; }
bool DSymImpPic::IsReferable() { return true; }

DBasePic* DSymImpPic::Copy() { throw NError(0, "DSymImpPic::Copy"); }

DRect DSymImpPic::GetOverRect() const { return overRect; }

void DSymImpPic::PrepareMove() {}
void DSymImpPic::MoveComplete(DPoint) {}
bool DSymImpPic::GetNetOnPoint(DPoint, NCommon::NConstString<8>&) { return false; }
