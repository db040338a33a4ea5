/*
 * Keeps a via as a point, a type number and a pad shape looked up by that type in the board's pad
 * table. Attach, Restore and ConnectPads resolve the shape, and Draw falls back to a plain mark
 * while there is none. The point and type are what undo, files and property changes carry; the pad
 * pointer is derived from the type, although the current file format stores a reference to it as
 * well.
 */
#include "dviapic.h"

#include <cstring>
#include <new>

#include "KovObj.h"
#include "doffsetconverter.h"
#include "dprimio.h"

namespace {

int32_t Field(const uint8_t* record, int offset) {
  int32_t v;
  std::memcpy(&v, record + offset, sizeof v);
  return v;
}

}  // namespace

DViaPic::DViaPic(DOwnerPic* owner) : DRoadPic(owner), viaType(0), pad(nullptr) {}

DViaPic::DViaPic(DPoint p, DIntProp<int> type)
    : DRoadPic(static_cast<DOwnerPic*>(nullptr)), point(p), viaType(0), pad(nullptr) {
  // An unset type leaves the via at type 0.
  if (type.IsReal()) viaType = type.value;
}

// The pad shape is resolved again where the copy lands.
DViaPic::DViaPic(const DViaPic& other) : DRoadPic(other), point(other.point), viaType(other.viaType), pad(nullptr) {}

int DViaPic::GetObjType() { return otVia; }
unsigned DViaPic::GetClass() const { return ocVia; }

// A copy starts with width and layer 0, as a new via does.
DBasePic* DViaPic::Copy() {
  DViaPic* copy = new (std::nothrow) DViaPic(point, DIntProp<int>(viaType));
  if (!copy) throw NCommon::NError(0, "DViaPic::Copy");
  return copy;
}

void DViaPic::Attach() {
  DPlatePic* plate = GetPlate();
  if (plate && plate->padsEnabled) pad = plate->GetPad(DIntProp<int>(viaType));
}

void DViaPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  // The conductor properties too: a property change sets them with the via type.
  *undo << point << viaType << roadProp;
  undo->CloseObject(this);
}

// Fields come back in the order SaveState wrote them; a change to one list needs the same change
// to the other.
void DViaPic::Restore(DUndo* undo) {
  *undo >> point >> viaType >> roadProp;
  // The pad shape follows the restored type, from the board's own table.
  DPlateNetPic* net = GetNet();
  if (auto* plate = net ? dynamic_cast<DPlatePic*>(net->owner) : nullptr)
    ConnectPads(plate->padsEnabled != 0, plate->padTable);
}

void DViaPic::Read(DStream& stream) {
  // The version 10 branch returns without a pad, so a shape held before the load must not survive
  // it.
  pad = nullptr;
  if (stream.version == 10) {
    uint8_t record[v10RecordSize];
    stream.Read(record, sizeof record);
    // Byte offsets into the 28-byte record: the last field, y, starts at 24 and ends at 28. An
    // unset layer or type keeps the value the via already has.
    int32_t layer = Field(record, 8), type = Field(record, 16);
    if (!DIsUnsetVersion10(layer)) roadProp.layer = layer;
    if (!DIsUnsetVersion10(type)) viaType = type;
    point = DPoint(DScaleVersion10(Field(record, 20)), DScaleVersion10(Field(record, 24)));
    roadProp.width = 0;
    return;
  }
  DRoadPic::Read(stream);
  stream >> point >> viaType;
  // An object of another class gives null here, and the via is then drawn as a mark.
  pad = DCast<DPrtPic>(stream.ReadPtr());
}

void DViaPic::Write(DStream& stream) {
  DRoadPic::Write(stream);
  stream << point << viaType;
  stream.WritePtr(pad);
}

void DViaPic::Move(DPoint d) { point.Move(d); }
void DViaPic::Rotate(DPoint c, DAngle angle) { point.Rotate(c, angle); }
void DViaPic::Mirror(DPoint a, DPoint b) { point.Mirror(a, b); }

void DViaPic::SetPProp(DProp& prop) {
  DRoadPic::SetPProp(prop);
  // A property set without a real type leaves the via's own.
  if (prop.viaProp.type.IsReal()) viaType = prop.viaProp.type.value;
}

void DViaPic::GetPProp(DProp& prop) {
  DRoadPic::GetPProp(prop);
  prop.viaProp.type.Append(DIntProp<int>(viaType));
}

void DViaPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (p == point) DoSelect(set);
}

void DViaPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (r.IsPointInside(point)) DoSelect(set);
}

DRect DViaPic::GetOverRect() const { return DRect(point, point); }

void DViaPic::Draw(DContext& context) {
  if (!pad) {
    context.DrawViaMark(point, roadProp);
    return;
  }
  // Leaves the stack by itself should a drawing fail.
  DOffsetConverter shift(point);
  // The pad's graphics are shared by the vias of that type, so they are shifted while drawing and
  // never moved themselves.
  context.SetConverter(&shift);
  for (DGraphObjectPic* g : pad->graphics) g->Draw(context);
  context.RemoveConverter(&shift);
}

// 0 is a miss, 1 a hit, 2 a hit on a selected via; only the exact point counts.
int DViaPic::BehindCursor(DPoint p) {
  if (p != point) return 0;
  return selector ? 2 : 1;
}

bool DViaPic::GetInfo(DPoint p, NCommon::NString& text, bool) {
  if (!BehindCursor(p)) return false;
  char number[16];
  NCommon::IntToStr(number, viaType);
  text = "Переходное: ";
  text.Append(GetNetName());
  text.Append("; Тип: ");
  text.Append(number);
  return true;
}

// The layer is ignored, so the via connects roads on any of them.
bool DViaPic::IsPointOnRoad(DPoint p, DIntProp<short>) { return p == point; }
bool DViaPic::IsPinOnRoad(DPoint p, DIntProp<char>) { return p == point; }

void DViaPic::AccumLinked(DPoint a, DPoint b, DIntProp<short>, DSelectorPic& set) {
  if (point.IsOnSection(a, b)) DoSelect(set);
}

void DViaPic::ConnectPads(bool enable, DPadTable& table) {
  // Cleared first, so that disabled pads or a type missing from the table leave no stale shape.
  pad = nullptr;
  if (!enable) return;
  int i = table.Find(viaType);
  if (i >= 0) pad = table[i].pad;
}

void DViaPic::AccumUsedPads(DPadTable& table) {
  // One entry serves all vias of a type; its pad is filled in elsewhere.
  if (table.Find(viaType) >= 0) return;
  DPadAssotiation entry;
  entry.pinType = DIntProp<int>(viaType).IsReal() ? viaType : -1;
  table.Add(entry);
}
