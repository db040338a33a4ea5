#include "dprtimppic.h"

#include <cstring>

#include "KovObj.h"

DPrtImpPin::DPrtImpPin() : pad(nullptr) { std::memset(static_cast<void*>(static_cast<DPrtImpPinData*>(this)), 0, sizeof(DPrtImpPinData)); }

DPrtImpPic::DPrtImpPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), identNumber(0), sectionCapacity(0), sectionCount(0), component{}, netListUses(0),
      keep(0), part(nullptr), sections(nullptr), pins(0, 5), spare{0, 0}, netList(nullptr), placementMark(0) {}

DPrtImpPic::~DPrtImpPic() { delete[] sections; }

int DPrtImpPic::GetObjType() { return otPrtImp; }
unsigned DPrtImpPic::GetClass() const { return ocPrtImp; }
bool DPrtImpPic::IsReferable() { return true; }

DBasePic* DPrtImpPic::Copy() { throw NCommon::NError(0, "DPrtImpPic::Copy"); }

DRect DPrtImpPic::GetOverRect() const { return overRect; }
