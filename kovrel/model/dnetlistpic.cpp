/*
 * Keeps a sheet's table of rows, each tying a placed part's pin to a net, together with the text
 * that is drawn for it. Row edits go through GetPart and ValidPin, which check that the part still
 * lives on a board before its pins are touched, and then connect or disconnect the pin on the part
 * itself. The net name is thus stored in the part and not in the row. The table and its parts are
 * linked both ways, so rows are detached before they are dropped, and undo links them again by
 * serial.
 */
#include "dnetlistpic.h"

#include <cstdint>
#include <cstring>

#include "KovObj.h"
#include "dprimio.h"

namespace {

// Stored sizes: a row is a 5-byte reference and an int32; a version-10 row 40 bytes.
enum { rowSize11 = 9, rowSize10 = 40, pinOffset10 = 36 };

// A fixed text field of a pin record, which need not end with a NUL.
void FieldText(const char* field, int size, NCommon::NString& text) {
  // The length is capped at the field size: a field of 8 characters filled to the end gives 8,
  // where a plain strlen would run on into the next member.
  text.AssignPart(field, static_cast<int>(strnlen(field, size)));
}

}  // namespace

// ---- DNetListItem

DNetListItem::DNetListItem(DPrtImpPic* p, int pinIndex) : part(nullptr), pin(pinIndex), partSerial(0) { SetPart(p); }

// Pointer and serial change together, since GetPart compares the two. The pin and the part's link
// to the table are left alone; callers handle those.
void DNetListItem::SetPart(DPrtImpPic* p) {
  part = p;
  partSerial = p ? p->GetSerial() : 0;
}

DPrtImpPic* DNetListItem::GetPart() {
  if (!part) return nullptr;
  if (!partSerial) partSerial = part->GetSerial();
  // A part off its board (an undone insertion) drives nothing until it is back.
  if (DBasePic::FindBySerial(partSerial) == static_cast<DBasePic*>(part)) return part->GetPlate() ? part : nullptr;
  part = nullptr;
  partSerial = 0;
  return nullptr;
}

// A result of 0 or more also means GetPart has just accepted the part, which is why callers then
// use the part field directly.
int DNetListItem::ValidPin() {
  DPrtImpPic* p = GetPart();
  return p && pin >= 0 && pin < p->pins.Count() ? pin : -1;
}

// Needs a live part and an index already passed by ValidPin; it checks neither.
bool DNetListItem::IsDriven(int index) { return part->pins[index].name[0] == 0; }

// A part that left its tree (kept only by the journal) is not in the file.
void DNetListItem::Write(DStream& stream) {
  DPrtImpPic* p = GetPart();
  // A row without a usable part is still written, as a null reference plus its pin, so the stored
  // row count stays right.
  stream.WritePtr(p && p->owner ? p : nullptr);
  stream << pin;
}

void DNetListItem::Read(DStream& stream) {
  SetPart(DCast<DPrtImpPic>(stream.ReadPtr()));
  stream >> pin;
}

void DNetListItem::GetIdent(NCommon::NString& text) {
  if (DPrtImpPic* p = GetPart()) p->GetIdent(text);
}

void DNetListItem::GetPin(NCommon::NString& text) {
  text = "";
  int i = ValidPin();
  if (i >= 0) FieldText(part->pins[i].number, sizeof part->pins[i].number, text);
}

void DNetListItem::GetNet(NCommon::NString& text) {
  text = "";
  int i = ValidPin();
  if (i >= 0 && part->pins[i].connected) FieldText(part->pins[i].net, sizeof part->pins[i].net, text);
}

void DNetListItem::SetNet(const char* net) {
  int i = ValidPin();
  if (i < 0 || !IsDriven(i)) return;
  if (net && *net)
    part->PinConnect(i, net);
  else
    part->PinDisconnect(i);
}

void DNetListItem::SetPin(const char* pinNumber) {
  DPrtImpPic* p = GetPart();
  if (!p) {
    pin = -1;
    return;
  }
  // The net is read before the pin changes because it is looked up through the old pin. An index
  // outside the part's pins makes the closing SetNet do nothing.
  NCommon::NString net;
  GetNet(net);
  int i = ValidPin();
  // A pin a symbol drives is not the row's to release.
  if (i >= 0 && IsDriven(i)) p->PinDisconnect(i);
  pin = p->GetPinIndex(pinNumber);
  SetNet(net.Text());
}

void DNetListItem::SetIdent(const char* ident, DBasePic* project, DNetListPic* table) {
  DDestroyGuard guard;
  NCommon::NString net, pinNumber;
  GetNet(net);
  GetPin(pinNumber);
  // Detaching clears the part and the pin, so the net and pin number had to be copied first. It
  // happens even when no part matches.
  Detatch(table);
  auto* owner = dynamic_cast<DProjectPic*>(project);
  if (!owner || !ident) return;
  NCommon::NString id;
  for (DPlatePic* board : owner->boards)
    for (DPrtImpPic* p : board->parts) {
      id = "";
      p->GetIdent(id);
      if (id != ident) continue;
      SetPart(p);
      p->LinkNetList(table);
      SetPin(pinNumber.Text());
      // SetPin carries over the net of the row's previous pin, but Detatch left none, so the saved
      // net is applied here.
      SetNet(net.Text());
      return;
    }
}

// The pin is released while the part is still known, then the link, then the row's fields. The
// fields are cleared even when the part is gone.
void DNetListItem::Detatch(DNetListPic* table) {
  if (DPrtImpPic* p = GetPart()) {
    int i = ValidPin();
    if (i >= 0 && IsDriven(i)) p->PinDisconnect(i);
    p->UnLinkNetList(table);
  }
  SetPart(nullptr);
  pin = -1;
}

// ---- DNetListPic

DNetListPic::DNetListPic(DOwnerPic* owner) : DGraphObjectPic(owner), rows(0, 10) {}

DNetListPic::DNetListPic(DPoint point, DTextProp& prop) : DGraphObjectPic(nullptr), rows(0, 10) {
  textProp.Assign(prop);
  textProp.position = point;
  int h = textProp.height;
  // A starting box of one text height each way, until Draw measures the text: point (100, 200)
  // with height 10 gives (100, 200) to (110, 210).
  overRect = DRect(point.x, point.y, point.x + h, point.y + h);
  overRect.Norm();
}

int DNetListPic::GetObjType() { return otNetList; }
unsigned DNetListPic::GetClass() const { return ocText; }
bool DNetListPic::IsReferable() { return true; }

DBasePic* DNetListPic::Copy() { return nullptr; }

DSheetPic* DNetListPic::GetSheet() const { return dynamic_cast<DSheetPic*>(owner); }

void DNetListPic::DetachAll() {
  DDestroyGuard guard;
  for (int i = 0; i < rows.Count(); ++i) rows[i].Detatch(this);
}

void DNetListPic::UnLinkPrtImp(DPrtImpPic* part) {
  DDestroyGuard guard;
  if (!part) return;
  bool any = false;
  // Compares stored pointers only, so a part that no row holds leaves no undo record.
  for (const DNetListItem& row : rows) any |= row.part == part;
  if (!any) return;
  // Undo of the part's deletion binds the rows to it again.
  if (DUndo* undo = GetUndo()) {
    // The record must precede the detaching, which wipes the serials and pins it saves. It covers
    // every row in order, as Restore matches rows by position.
    undo->OpenObject();
    *undo << int32_t(1) << static_cast<int32_t>(rows.Count());
    for (DNetListItem& row : rows) {
      DPrtImpPic* p = row.GetPart();
      *undo << (p ? p->GetSerial() : uint32_t(0)) << row.pin;
    }
    undo->CloseObject(this);
  }
  for (int i = 0; i < rows.Count(); ++i)
    if (rows[i].part == part) rows[i].Detatch(this);
}

void DNetListPic::Destroy() {
  DDestroyGuard guard;
  DetachAll();
  DGraphObjectPic::Destroy();
}

void DNetListPic::Attach() {
  DDestroyGuard guard;
  if (DSheetPic* sheet = GetSheet()) {
    // Serials are gathered first, so the walk over the graphics is over before any table is
    // destroyed. Each is then looked up again in case an earlier Destroy removed it.
    NCommon::NVector<uint32_t> others(0, 4);
    for (DGraphObjectPic* g : sheet->graphics)
      if (g != this && g->GetObjType() == otNetList) others.Add(g->GetSerial());
    for (uint32_t serial : others) {
      DBasePic* other = FindBySerial(serial);
      if (other && other->owner == sheet) other->Destroy();
    }
  }
  // No placed part may keep pointing at rows that are gone.
  DetachAll();
  rows.Flush();
}

// The leading 0 marks a record of box and text properties; UnLinkPrtImp writes 1 for row bindings.
// Restore branches on it.
void DNetListPic::SaveState() { DSaveFields(*this, int32_t(0), overRect, textProp); }

void DNetListPic::Restore(DUndo* undo) {
  int32_t kind = -1;
  *undo >> kind;
  if (kind == 0) *undo >> overRect >> textProp;
  if (kind != 1) return;
  int32_t n = 0;
  *undo >> n;
  // With a different row count the positions no longer correspond, so nothing is bound.
  if (n != rows.Count()) return;
  // The pins' connections come back with the parts' own records.
  for (int i = 0; i < n; ++i) {
    uint32_t serial = 0;
    int32_t pin = -1;
    *undo >> serial >> pin;
    auto* p = dynamic_cast<DPrtImpPic*>(FindBySerial(serial));
    // A row that has a live part again keeps it; only empty rows are filled.
    if (!p || rows[i].GetPart()) continue;
    rows[i].SetPart(p);
    rows[i].pin = pin;
    p->LinkNetList(this);
  }
}

void DNetListPic::Read(DStream& stream) {
  DetachAll();
  rows.Flush();
  if (stream.version == 10) {
    overRect.x1 = DReadScaled10(stream);
    overRect.y1 = DReadScaled10(stream);
    overRect.x2 = DReadScaled10(stream);
    overRect.y2 = DReadScaled10(stream);
    int32_t layer = DReadInt32(stream), height = DReadInt32(stream);
    // An unset layer or height leaves the table's present value in place.
    if (!DIsUnsetVersion10(layer)) textProp.layer = layer;
    if (!DIsUnsetVersion10(height)) textProp.height = DScaleVersion10(height);
    textProp.position = overRect.LeftTop();
    textProp.angle = DAngle(0);
    textProp.font = 0;
    textProp.hAlign = 0;
    textProp.vAlign = 0;
    textProp.mirror = 0;
    textProp.bold = 0;
    textProp.italic = 0;
    textProp.underline = 0;
    DReadInt32(stream);
    int32_t n = DReadInt32(stream);
    DReadInt32(stream);
    // The product is taken in 64 bits: 100,000,000 rows of 40 bytes make 4,000,000,000, which
    // would overflow an int32 and could pass the check.
    if (n < 0 || static_cast<int64_t>(n) * rowSize10 > stream.BytesLeft())
      throw NCommon::ReadFileError(NCommon::NVector<DNetListItem>::errStoredCount, "DNetListPic::Read");
    for (int i = 0; i < n; ++i) {
      char skip[pinOffset10];
      stream.Read(skip, pinOffset10);
      // Only the pin index is taken from a version-10 row, so the row has no part until one is
      // set.
      DNetListItem row;
      row.pin = DReadInt32(stream);
      rows.Add(row);
    }
    int32_t len = DReadInt32(stream);
    if (len < 0 || len > stream.BytesLeft())
      throw NCommon::ReadFileError(NCommon::NString::errStoredLength, "DNetListPic::Read");
    NCommon::NBuffer<char> buf(len + 1);
    stream.Read(buf.data, len);
    buf.data[len] = 0;
    text = buf.data;
    return;
  }
  stream >> overRect >> textProp;
  text = "";
  text.Read(stream.File());
  int32_t n = DReadInt32(stream);
  if (n < 0 || static_cast<int64_t>(n) * rowSize11 > stream.BytesLeft())
    throw NCommon::ReadFileError(NCommon::NVector<DNetListItem>::errStoredCount, "DNetListPic::Read");
  for (int i = 0; i < n; ++i) {
    DNetListItem row;
    row.Read(stream);
    rows.Add(row);
  }
}

void DNetListPic::Write(DStream& stream) {
  stream << overRect << textProp;
  text.Write(stream.File());
  stream << int32_t(rows.Count());
  for (int i = 0; i < rows.Count(); ++i) rows[i].Write(stream);
}

void DNetListPic::Move(DPoint d) {
  textProp.position.Move(d);
  overRect.Move(d);
}

void DNetListPic::SetPProp(DProp& prop) { textProp = prop.textProp; }
void DNetListPic::GetPProp(DProp& prop) { prop.textProp.Append(textProp); }

void DNetListPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!selector && IsEditable() && overRect.IsPointInside(p)) DoSelect(set);
}

void DNetListPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!selector && IsEditable() && r.IsAccross(overRect)) DoSelect(set);
}

void DNetListPic::CorrectLayers() { DLayerManager::man.CorrectLayer(textProp.layer); }
bool DNetListPic::CanDelLayer(int layer) { return layer != textProp.layer; }
void DNetListPic::CorrectFonts() { DFontManager::man.CorrectFont(textProp.font); }
bool DNetListPic::CanDelFont(int font) { return font != textProp.font; }
bool DNetListPic::IsEditable() { return IsLayerActive(textProp.layer); }

DRect DNetListPic::GetOverRect() const { return overRect; }

void DNetListPic::Draw(DContext& context) {
  DTextProp line(textProp);
  // The box shrinks to the text position and grows with each line, so hit tests use the extent of
  // the last drawing.
  overRect = DRect(textProp.position, textProp.position);
  const char* s = text.Text();
  char buf[maxLine + 1];
  while (*s) {
    // Only a carriage return moves down; a line feed is just skipped. With height 10, "A\r\nB"
    // draws B 12 units below A.
    if (*s == '\n') {
      ++s;
    } else if (*s == '\r') {
      // Saturated: a stored height and a long text must not overflow the line position.
      int64_t y = int64_t(line.position.y) - (int64_t(line.height) + 2);
      line.position.y = static_cast<int32_t>(y < INT32_MIN ? INT32_MIN : y > INT32_MAX ? INT32_MAX : y);
      ++s;
    } else {
      int n = 0;
      while (s[n] && s[n] != '\r' && s[n] != '\n') ++n;
      // A line of 100 characters shows its first 79; the other 21 are skipped when s moves on by
      // n.
      int shown = n < maxLine ? n : maxLine;
      std::memcpy(buf, s, shown);
      buf[shown] = 0;
      DRect r;
      line.CalcOverRect(buf, &r, true);
      overRect.Grow(r);
      context.DrawText(line, buf, false);
      s += n;
    }
  }
}

// Gives 0 for a miss or an inactive layer, 1 for a hit and 2 for a hit on a table already
// selected.
int DNetListPic::BehindCursor(DPoint p) {
  if (!IsEditable() || !overRect.IsPointInside(p)) return 0;
  return selector ? 2 : 1;
}
