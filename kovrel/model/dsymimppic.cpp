#include "dsymimppic.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "KovObj.h"
#include "dprimio.h"
#include "dtexts.h"

using NCommon::NError;
using NCommon::NString;
using Net = NCommon::NConstString<8>;

namespace {

const char* const kAutoNet = DTexts::autoNet;
const char* const kListItem = DTexts::listItem;
const char* const kNets = DTexts::nets;

enum { listBudget = 999, listNameMax = 259, netNameMax = 7, pinNameMax = 8 };

bool IsLineEnd(char c) { return c == 0 || c == '\n' || c == '\r'; }

// Version-10 quarter turns, any count folded to one of the four.
DAngle QuarterTurns(int32_t turns) { return DAngle(((turns % 4) + 4) % 4 * 90000); }

}  // namespace

// ---- DSymImpPin

bool DSymImpPin::IsLinked(DPrtImpPic* part) const { return part && partPin >= 0 && partPin < part->pins.Count(); }

void DSymImpPin::Connect(DPoint a, DPoint b, const Net& name, DPrtImpPic* part) {
  // A net of no name connects nothing (see Read).
  if (connected || name.Length() == 0 || !point.IsOnSection(a, b)) return;
  connected = 1;
  net = name;
  if (IsLinked(part)) part->PinConnect(partPin, net);
}

void DSymImpPin::Disconnect(DPoint a, DPoint b, const Net& name, DPrtImpPic* part) {
  if (!connected || net != name.Text() || !point.IsOnSection(a, b)) return;
  connected = 0;
  if (IsLinked(part)) part->PinDisconnect(partPin);
}

void DSymImpPin::Ucom(DPrtImpPic* part) {
  if (!connected) return;
  connected = 0;
  if (IsLinked(part)) part->PinDisconnect(partPin);
}

void DSymImpPin::IfDisconnect(DPrtImpPic* part) {
  if (connected && IsLinked(part)) part->PinDisconnect(partPin);
}

void DSymImpPin::IfConnect(DPrtImpPic* part) {
  if (connected && IsLinked(part)) part->PinConnect(partPin, net);
}

void DSymImpPin::ConnectTest(DSheetPic& sheet, DPrtImpPic* part) {
  Net found(net);
  uint8_t was = connected;
  // Asked as if unconnected: an automatic net answers only for a free pin, and
  // a second test must find what the first one connected.
  connected = 0;
  // A net of no name (only a damaged file has one) is on no board: it connects nothing.
  bool on = sheet.GetNetFromPoint(point, found) && found.Length() > 0;
  connected = on ? 1 : 0;
  if (on) net = found;
  if (!IsLinked(part)) return;
  if (on)
    part->PinConnect(partPin, net);
  else if (was)
    // Only its own connection: another pin of the same number may hold the part pin.
    part->PinDisconnect(partPin);
}

void DSymImpPin::PrepareMove(DSheetPic& sheet, DSelectorPic& set) {
  if (!connected) return;
  DSheetNetPic* sheetNet = sheet.GetNet(net);
  if (!sheetNet) throw NError(0, "DSymImpPin::PrepareMove: нет цепи");
  sheetNet->AccumLinked(point, point, set);
}

void DSymImpPin::Draw(DContext& context) {
  if (connected) return;
  context.DrawCross(point, layer == -1 || layer == -2 ? 0 : layer);
}

void DSymImpPin::Write(NCommon::NFile& f) const {
  int16_t l = layer;
  int32_t pin = partPin, x = point.x, y = point.y;
  uint8_t on = connected;
  f << l << pin << x << y;
  net.WriteRecord(f);
  f << on;
}

// A placed symbol's load copies its records straight into the pin list.
static_assert(offsetof(DSymImpPin, layer) == 0 && offsetof(DSymImpPin, partPin) == 2 &&
                  offsetof(DSymImpPin, point) == 6 && offsetof(DSymImpPin, net) == 14 &&
                  offsetof(DSymImpPin, connected) == 22 && sizeof(DPoint) == 8 && sizeof(DSymImpPin) == 23,
              "stored pin layout");

void DSymImpPin::Read(NCommon::NFile& f) {
  // The record in one transfer (a placed symbol's pins are read by the million).
  static_assert(storedSize == 2 + 3 * 4 + decltype(net)::Capacity() + 1, "stored pin");
  unsigned char rec[storedSize];
  f.Get(rec, storedSize);
  int16_t l = 0;
  int32_t pin = -1, x = 0, y = 0;
  uint8_t on = rec[storedSize - 1];
  std::memcpy(&l, rec, 2);
  std::memcpy(&pin, rec + 2, 4);
  std::memcpy(&x, rec + 6, 4);
  std::memcpy(&y, rec + 10, 4);
  std::memcpy(net.text, rec + 14, sizeof net.text);
  net.text[sizeof net.text - 1] = 0;
  layer = l;
  partPin = pin;
  point = DPoint(x, y);
  // Only damage connects a pin to a net of no name: no board could follow it.
  connected = on && net.Length() > 0;
}

// ---- DSymImpPic

DSymImpPic::DSymImpPic(DOwnerPic* owner)
    : DWiringPic(owner), reserved(0), sectionIndex(0), subNumber(0), identNumber(0), v10Key(0), placedPart(nullptr),
      package(nullptr), symbol(nullptr), pins(0, 5), attached(0) {}

DSymImpPic::DSymImpPic(DPoint point, DSymImpProp& prop, const char* name, DSymbolPic* s, DPrtPic* part,
                       const char* text)
    : DSymImpPic(static_cast<DOwnerPic*>(nullptr)) {
  if (!s) throw NError(0, "DSymImpPic::DSymImpPic");
  position = point;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement = prop;
  component = name;
  symbol = s;
  package = part;
  param = text;
  GetIdentInfo();
  GetPinInfo();
  CalcOverRect();
}

int DSymImpPic::GetObjType() { return otSymImp; }
unsigned DSymImpPic::GetClass() const { return ocSymImp; }
bool DSymImpPic::IsReferable() { return true; }

DSheetPic* DSymImpPic::GetSheet() { return dynamic_cast<DSheetPic*>(owner); }

DPoint DSymImpPic::ToSheet(DPoint p) {
  return p.ConvertImplement(symbol ? symbol->GetOrigin() : DPoint(), position, placement.angle, IsMirrored());
}

DPoint DSymImpPic::FromSheet(DPoint p) {
  return p.UnConvertImplement(symbol ? symbol->GetOrigin() : DPoint(), position, placement.angle, IsMirrored());
}

// ---- links

void DSymImpPic::Attach() {
  DDestroyGuard guard;
  DProjectPic* project = GetProject();
  if (!project) throw NError(0, "DSymImpPic::Attach: нет проекта");
  if (!symbol) throw NError(0, "DSymImpPic::Attach: нет символа");
  if (!attached) {
    symbol = dynamic_cast<DSymbolPic*>(project->CheckPresent(symbol));
    if (!symbol) throw NError(0, "DSymImpPic::Attach: нет символа");
    ++symbol->useCount;
    if (package) {
      package = dynamic_cast<DPrtPic*>(project->CheckPresent(package));
      if (package) ++package->useCount;
    }
    attached = 1;
  }
  if (DSheetPic* sheet = GetSheet())
    for (DSymImpPin& pin : pins) pin.ConnectTest(*sheet, placedPart);
  if (KeepsPartInUndo())
    LinkPrt(placedPart, sectionIndex);
  else
    ConnectToComp(nullptr);
}

bool DSymImpPic::KeepsPartInUndo() {
  DUndo* undo = GetUndo();
  if (!undo || !undo->IsRestoring() || !placedPart || !placedPart->GetPlate()) return false;
  int i = sectionIndex;
  return i >= 0 && i < placedPart->sectionCount && placedPart->sections[i] == this;
}

void DSymImpPic::Detach() {
  DDestroyGuard guard;
  if (!attached) return;
  UnLinkPrt();
  attached = 0;
  if (package) package->UnLock();
  if (symbol) symbol->UnLock();
}

void DSymImpPic::Destroy() {
  DDestroyGuard guard;
  // Leaving the sheet unlinks the part after the removal is journalled, so undo
  // brings the part (and its nets) back before the symbol looks for it.
  if (!GetSheet()) UnLinkPrt();
  // Leaving the sheet drops the uses; a symbol on no sheet drops them here.
  DGraphObjectPic::Destroy();
  Detach();
}

void DSymImpPic::ConnectToComp(DPrtImpPic* part) {
  DDestroyGuard guard;
  UnLinkPrt();
  if (!part) {
    if (!package || !symbol) return;
    DSheetPic* sheet = GetSheet();
    if (!sheet) return;
    DPlatePic* board = sheet->GetPlate(overRect.LeftBottom());
    if (board) part = board->GetCompPart(package, component, symbol->sectionCount);
    if (!part) throw NError(0, "DSymImpPic::ConnectToComp");
  }
  // The link is set by LinkPrt when the part takes the section; a part that
  // refused it, or destroyed itself, leaves the symbol unlinked.
  if (!part->Insert(this)) placedPart = nullptr;
}

void DSymImpPic::LinkPrt(DPrtImpPic* part, int section) {
  if (!part || !symbol) throw NError(0, "LinkIterator: аргументы");
  sectionIndex = section;
  placedPart = part;
  for (int i = 0; i < pins.Count(); ++i) {
    DSymPinPic* symPin = symbol->pins[symbol->CheckPinIndex(i)];
    DSymImpPin& pin = pins[i];
    int index = PartPinFor(part, section, i);
    // A pin linked as before keeps its connection: letting it go and taking it
    // again would move its pin point to the end of its net.
    if (index < 0 || index != pin.partPin) {
      pin.IfDisconnect(part);
      pin.partPin = index;
    }
    if (pin.partPin >= 0) part->SetPinName(pin.partPin, symPin->name);
    pin.IfConnect(part);
  }
}

int DSymImpPic::PartPinFor(DPrtImpPic* part, int section, int i) const {
  if (!part || !symbol || i < 0 || i >= symbol->pins.Count()) return -1;
  DSymPinPic* symPin = symbol->pins[i];
  // A section beyond the pin's numbers has no pin on the part.
  const char* number = nullptr;
  if (symPin->numbers && section >= 0 && section < symPin->numberCount) number = symPin->numbers[section];
  return part->GetPinIndex(number);
}

void DSymImpPic::UnLinkPrt() {
  DDestroyGuard guard;
  for (DSymImpPin& pin : pins) {
    pin.IfDisconnect(placedPart);
    pin.partPin = -1;
  }
  if (DPrtImpPic* part = placedPart) part->Remove(this);
  placedPart = nullptr;
}

void DSymImpPic::ReplacePrt(DPrtPic* part) {
  DDestroyGuard guard;
  if (!part) return;
  DProjectPic* project = GetProject();
  DPrtPic* fresh = project ? dynamic_cast<DPrtPic*>(project->CheckPresent(part)) : part;
  if (!fresh || fresh == package) return;
  UnLinkPrt();
  DPrtPic* old = package;
  package = fresh;
  if (attached) {
    ++package->useCount;
    if (old) old->UnLock();
  }
  ConnectToComp(nullptr);
}

void DSymImpPic::SetAliasName(const char* name) {
  if (!name || component == name) return;
  component = name;
  ConnectToComp(nullptr);
}

bool DSymImpPic::CheckPrtImp(int key, DPrtImpPic* part) {
  if (key != v10Key) return false;
  placedPart = part;
  return true;
}

void DSymImpPic::UpdateImp(DSymbolPic* s) {
  DDestroyGuard guard;
  if (!s || s != symbol) return;
  // Undo takes the placement back and links its pins to the part's pins again.
  SaveState();
  GetIdentInfo();
  CreatePins();
  GetPinInfo();
  CalcOverRect();
  // Power and ground symbols have no part to relink.
  if (placedPart) LinkPrt(placedPart, sectionIndex);
  MoveComplete(DPoint(0, 0));
}

// ---- pins

void DSymImpPic::CreatePins() {
  UcomAllPins();
  pins.Flush();
  if (!symbol) return;
  for (DSymPinPic* symPin : symbol->pins) {
    DSymImpPin pin;
    int layer = symPin->pinProp.layer;
    if (layer != -1 && layer != -2) pin.layer = static_cast<int16_t>(layer);
    pins.Add(pin);
  }
}

void DSymImpPic::GetPinInfo() {
  if (!symbol) return;
  if (symbol->pins.Count() != pins.Count()) CreatePins();
  for (int i = 0; i < pins.Count(); ++i) pins[i].point = ToSheet(symbol->pins[i]->point);
  if (DSheetPic* sheet = GetSheet()) sheet->Reindex(this);
}

void DSymImpPic::UcomAllPins() {
  for (DSymImpPin& pin : pins) pin.Ucom(placedPart);
}

void DSymImpPic::UcomPin(DPoint point) {
  for (DSymImpPin& pin : pins)
    if (pin.point == point) pin.Ucom(placedPart);
}

void DSymImpPic::NetWirePlace(DPoint a, DPoint b, const char* net) {
  Net name(net);
  for (DSymImpPin& pin : pins) pin.Connect(a, b, name, placedPart);
}

void DSymImpPic::NetWireDelete(DPoint a, DPoint b, const char* net) {
  Net name(net);
  for (DSymImpPin& pin : pins) pin.Disconnect(a, b, name, placedPart);
}

void DSymImpPic::NetWireRetest(DPoint a, DPoint b) {
  DSheetPic* sheet = GetSheet();
  if (!sheet) return;
  for (DSymImpPin& pin : pins)
    if (pin.point.IsOnSection(a, b)) pin.ConnectTest(*sheet, placedPart);
}

void DSymImpPic::AccumLinked(DPoint a, DPoint b, DSelectorPic& set) {
  for (const DSymImpPin& pin : pins)
    if (pin.connected && pin.point.IsOnSection(a, b)) {
      DoSelect(set);
      return;
    }
}

// ---- designator and texts

void DSymImpPic::GetIdent(NString& text) {
  char number[16];
  NCommon::IntToStr(number, identNumber);
  text = prefix.Text();
  text.Append(number);
  if (subNumber != 0) {
    NCommon::IntToStr(number, subNumber);
    text.Append(".");
    text.Append(number);
  }
}

void DSymImpPic::GetIdentInfo(NCommon::NConstString<3>& p, int& number, int& section) {
  p = prefix;
  number = identNumber;
  section = subNumber;
}

void DSymImpPic::SetIdentInfo(const char* p, int number, int section) {
  // The prefix keeps two characters.
  NCommon::NConstString<3> cut(p);
  prefix = cut;
  identNumber = number;
  subNumber = section;
}

void DSymImpPic::GetIdentInfo() {
  if (!symbol) return;
  identProp.Assign(symbol->ident.textProp);
  prefix = symbol->ident.prefix;
  identProp.position = ToSheet(identProp.position);
}

void DSymImpPic::MoveIdent(DPoint offset) { identProp.position.Move(offset); }

void DSymImpPic::SetIdentProp(DProp& prop) { identProp.Assign(prop.symIdentProp); }

void DSymImpPic::GetIdentProp(DProp& prop) { prop.symIdentProp.Append(identProp); }

void DSymImpPic::GetRenumSect(DPoint& point, int& sheet, NCommon::NConstString<3>& p) {
  DSheetPic* s = GetSheet();
  if (!s) return;
  point = overRect.LeftBottom();
  sheet = s->sheetNumber;
  p = prefix;
}

bool DSymImpPic::GetListItem(NString& out) {
  const char* text = param.Text();
  const char* start = std::strstr(text, kListItem);
  if (!start) return false;
  NCommon::NBuffer<char> line(listBudget + 1);
  int n = 0;
  auto put = [&](char c) {
    if (n >= listBudget) return false;
    line.data[n++] = c;
    return true;
  };
  for (const char* p = start + std::strlen(kListItem); !IsLineEnd(*p) && n < listBudget; ++p) {
    if (*p != '<') {
      put(*p);
      continue;
    }
    char name[listNameMax + 2];
    int k = 0;
    const char* q = p + 1;
    while (k < listNameMax && *q && *q != '\n' && *q != '>') name[k++] = *q++;
    if (*q != '>') break;
    name[k++] = '=';
    name[k] = 0;
    if (const char* found = std::strstr(text, name)) {
      for (const char* v = found + k; !IsLineEnd(*v); ++v)
        if (!put(*v)) break;
    }
    p = q;
  }
  line.data[n] = 0;
  out = line.data;
  return true;
}

void DSymImpPic::AutoNet(NCommon::NVector<DNetListItem>& rows) {
  const char* start = std::strstr(param.Text(), kNets);
  if (!start) return;
  const char* p = start + std::strlen(kNets);
  for (;;) {
    while (*p == ' ') ++p;
    char net[netNameMax + 1];
    int k = 0;
    while (k < netNameMax && *p && *p != ' ' && *p != '(' && *p != '\n') net[k++] = *p++;
    net[k] = 0;
    if (*p != '(') return;
    ++p;
    for (;;) {
      while (*p == ' ') ++p;
      char pin[pinNameMax + 1];
      int m = 0;
      while (m < pinNameMax && *p && *p != ' ' && *p != ';' && *p != ')' && *p != '\n') pin[m++] = *p++;
      pin[m] = 0;
      DNetListItem item;
      item.part = placedPart;
      item.pin = -1;
      item.SetPin(pin);
      item.SetNet(net);
      rows.Add(item);
      while (*p == ' ') ++p;
      if (*p != ';') break;
      ++p;
    }
    if (*p != ')') return;
    ++p;
    while (*p == ' ') ++p;
    if (*p != ';') return;
    ++p;
  }
}

bool DSymImpPic::GetInfo(DPoint point, NString& text, bool listItem) {
  if (!BehindCursor(point)) return false;
  if (listItem && GetListItem(text)) return true;
  GetIdent(text);
  text.Append(" ");
  text.Append(component.Text());
  return true;
}

// ---- geometry and editing

void DSymImpPic::CalcOverRect() {
  if (!symbol) return;
  if (DPlacedExtent(
          symbol->graphics, [this](DPoint p) { return ToSheet(p); }, overRect))
    return;
  // No drawing: the pins (or the position alone) mark where the symbol is.
  overRect = DRect(position, position);
  for (const DSymImpPin& pin : pins) overRect.Grow(pin.point);
}

void DSymImpPic::Move(DPoint d) {
  position.Move(d);
  GetPinInfo();
  identProp.position.Move(d);
  CalcOverRect();
}

void DSymImpPic::Rotate(DPoint c, DAngle a) {
  UcomAllPins();
  DPoint ident = FromSheet(identProp.position);
  position.Rotate(c, a);
  placement.angle = placement.angle + a;
  GetPinInfo();
  identProp.position = ToSheet(ident);
  CalcOverRect();
}

void DSymImpPic::SetPProp(DProp& prop) {
  if (prop.symImpProp.Match(placement)) return;
  DPoint ident = FromSheet(identProp.position);
  UcomAllPins();
  placement = prop.symImpProp;
  GetPinInfo();
  identProp.position = ToSheet(ident);
  CalcOverRect();
}

void DSymImpPic::GetPProp(DProp& prop) { prop.symImpProp.Append(placement); }

void DSymImpPic::SelectByPoint(const DPoint point, DSelectorPic& set) {
  if (overRect.IsPointInside(point)) DoSelect(set);
}

void DSymImpPic::SelectByRect(const DRect& rect, DSelectorPic& set) {
  if (rect.IsAccross(overRect)) DoSelect(set);
}

int DSymImpPic::BehindCursor(DPoint point) {
  if (!overRect.IsPointInside(point)) return 0;
  return selector ? 2 : 1;
}

DRect DSymImpPic::GetOverRect() const { return overRect; }

void DSymImpPic::CorrectLayers() {
  for (DSymImpPin& pin : pins) {
    DIntProp<short> layer(pin.layer);
    DLayerManager::man.CorrectLayer(layer);
    pin.layer = layer.value;
  }
  DLayerManager::man.CorrectLayer(identProp.layer);
}

bool DSymImpPic::CanDelLayer(int layer) {
  for (const DSymImpPin& pin : pins)
    if (pin.layer == layer) return false;
  return identProp.layer != layer;
}

void DSymImpPic::CorrectFonts() { DFontManager::man.CorrectFont(identProp.font); }

bool DSymImpPic::CanDelFont(int font) { return identProp.font != font; }

bool DSymImpPic::SnapPoint(DSnapInfo& snap) {
  bool taken = false;
  for (const DSymImpPin& pin : pins) {
    if (pin.connected) continue;
    if ((snap.mask & DSnapInfo::spPinInDirection) && GetAxisAngle(snap.cursor, pin.point).value == snap.direction)
      taken |= snap.TryPoint(pin.point, DSnapInfo::spPinInDirection);
    if (snap.mask & (DSnapInfo::spPin | DSnapInfo::spOnWire)) taken |= snap.TryPoint(pin.point, DSnapInfo::spPin);
  }
  return taken;
}

void DSymImpPic::PrepareMove() {
  DSheetPic* sheet = GetSheet();
  if (!selector || !sheet) return;
  for (DSymImpPin& pin : pins) pin.PrepareMove(*sheet, *selector);
}

void DSymImpPic::MoveComplete(DPoint) {
  DDestroyGuard guard;
  DSheetPic* sheet = GetSheet();
  if (!sheet) return;
  for (DSymImpPin& pin : pins) pin.ConnectTest(*sheet, placedPart);
  if (placedPart && sheet->GetPlate(overRect.LeftBottom()) == placedPart->GetPlate()) return;
  ConnectToComp(nullptr);
}

bool DSymImpPic::GetNetOnPoint(DPoint point, Net& net) {
  if (pins.Count() == 0 || pins[0].point != point || pins[0].connected) return false;
  NString value;
  // "АвтоЦепь=" with nothing behind it names no net: a pin connected to a net of
  // no name would be on no board's net.
  if (!param.GetString(kAutoNet, value) || value.Length() == 0) return false;
  net = value.Text();
  return true;
}

void DSymImpPic::Draw(DContext& context) {
  NString text;
  GetIdent(text);
  context.DrawText(identProp, text.Text(), false);
  for (DSymImpPin& pin : pins) pin.Draw(context);
  if (!symbol) return;
  DImplementConverter converter(context, symbol->GetOrigin(), position, placement.angle, placement.mirror, 0);
  DrawGraphIterator graphics(context);
  symbol->graphics.ForEach(graphics);
  for (DSymPinPic* pin : symbol->pins) pin->Draw(context, true, sectionIndex);
  context.RemoveConverter(&converter);
}

// ---- copy, undo and stream

DBasePic* DSymImpPic::Copy() {
  DSymImpPic* copy = new (std::nothrow) DSymImpPic(position, placement, component, symbol, package, param.Text());
  if (!copy) throw NError(0, "DSymImpPic::Copy");
  return copy;
}

void DSymImpPic::WriteBlock(NCommon::NFile& f) {
  int32_t x = position.x, y = position.y, angle = placement.angle.value;
  int8_t mirror = placement.mirror.value;
  f << reserved << sectionIndex << subNumber << identNumber;
  component.WriteRecord(f);
  f << x << y << angle << mirror << identProp;
  prefix.WriteRecord(f);
  f << overRect;
}

void DSymImpPic::ReadBlock(NCommon::NFile& f) {
  int32_t x = 0, y = 0, angle = 0;
  int8_t mirror = 0;
  f >> reserved >> sectionIndex >> subNumber >> identNumber;
  component.ReadRecord(f);
  f >> x >> y >> angle >> mirror >> identProp;
  prefix.ReadRecord(f);
  f >> overRect;
  position = DPoint(x, y);
  placement.angle = DAngle::Raw(angle);
  placement.mirror = mirror;
}

void DSymImpPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  WriteBlock(*undo);
  uint8_t linked = placedPart ? 1 : 0;
  *undo << linked << static_cast<int32_t>(pins.Count());
  for (const DSymImpPin& pin : pins) pin.Write(*undo);
  undo->CloseObject(this);
}

void DSymImpPic::Restore(DUndo* undo) {
  DDestroyGuard guard;
  ReadBlock(*undo);
  uint8_t linked = 1;
  int32_t n = 0;
  *undo >> linked >> n;
  if (n < 0 || n > undo->Size() / DSymImpPin::storedSize) throw NError(0, "DSymImpPic::Restore");
  NCommon::NVector<DSymImpPin> old(n + 1, 5);
  for (int i = 0; i < n; ++i) {
    DSymImpPin pin;
    pin.Read(*undo);
    old.Add(pin);
  }
  // The pins as they were, connections included: a pin that a file left on
  // no wire keeps its net, as before the action.
  bool same = symbol && n == symbol->pins.Count() && n == pins.Count();
  if (same)
    for (int i = 0; i < n; ++i) {
      pins[i].connected = old[i].connected;
      pins[i].net = old[i].net;
    }
  // The part's list says which section this is: the journal does not hold a
  // relink that a refresh or a move made after this record.
  if (placedPart)
    for (int i = 0; i < placedPart->sectionCount; ++i)
      if (placedPart->sections[i] == this) sectionIndex = i;
  // A refresh brought an instance left behind by its changed symbol up to it:
  // its old pins come back as they were, and the part's own records, replayed
  // before this one, give back the part pins they drove.
  if (!same && symbol && n != symbol->pins.Count() && KeepsPartInUndo()) {
    pins.Flush();
    for (DSymImpPin pin : old) {
      if (pin.partPin >= placedPart->pins.Count()) pin.partPin = -1;
      pins.Add(pin);
    }
    if (DSheetPic* sheet = GetSheet()) sheet->Reindex(this);
    for (DSymImpPin& pin : pins) pin.IfConnect(placedPart);
    return;
  }
  // The pins go to the restored place before they are linked and tested there.
  GetPinInfo();
  // On the part the undo gave back, the pins take the part pins they had and
  // drive them again (a part pin on its net already keeps its pin point).
  if (same && KeepsPartInUndo()) {
    for (int i = 0; i < n; ++i) {
      pins[i].partPin = old[i].partPin < placedPart->pins.Count() ? old[i].partPin : -1;
      pins[i].IfConnect(placedPart);
    }
  } else if (placedPart && symbol) {
    LinkPrt(placedPart, sectionIndex);
  }
  DSheetPic* sheet = GetSheet();
  if (!sheet) return;
  if (!same)
    for (DSymImpPin& pin : pins) pin.ConnectTest(*sheet, placedPart);
  // Asking for the board of the place could make a default board the undone
  // action never had; a section that had no part before gets none.
  if (!KeepsPartInUndo() && (linked || placedPart)) ConnectToComp(nullptr);
}

void DSymImpPic::Write(DStream& stream) {
  NCommon::NFile& f = stream.File();
  WriteBlock(f);
  stream.WritePtr(placedPart);
  stream.WritePtr(package);
  stream.WritePtr(symbol);
  f << static_cast<int32_t>(pins.Count()) << static_cast<int32_t>(pins.GetDelta());
  // The records are the pins' packed layout with the net zero-filled after its
  // text, as DSymImpPin::Write puts it: staged in runs, one transfer each.
  enum { run = 64 };
  unsigned char staged[run * DSymImpPin::storedSize];
  for (int at = 0; at < pins.Count(); at += run) {
    int k = pins.Count() - at < run ? pins.Count() - at : run;
    std::memcpy(staged, pins.data + at, static_cast<size_t>(k) * DSymImpPin::storedSize);
    for (int i = 0; i < k; ++i) {
      // By hand: a library call per pin cost more than the eight bytes.
      unsigned char* net = staged + i * DSymImpPin::storedSize + offsetof(DSymImpPin, net);
      size_t j = 0;
      while (j < sizeof pins.data->net.text && net[j]) ++j;
      for (; j < sizeof pins.data->net.text; ++j) net[j] = 0;
    }
    f.Put(staged, k * DSymImpPin::storedSize);
  }
  param.Write(stream);
}

void DSymImpPic::Read(DStream& stream) {
  if (stream.version == 10) {
    Read10(stream);
    return;
  }
  NCommon::NFile& f = stream.File();
  ReadBlock(f);
  DBasePic* part = stream.ReadPtr();
  DBasePic* pack = stream.ReadPtr();
  DBasePic* sym = stream.ReadPtr();
  // A part read already that lists this section set it: the record must agree.
  DPrtImpPic* listedBy = placedPart;
  placedPart = DCast<DPrtImpPic>(part);
  if (listedBy && !placedPart) placedPart = listedBy;
  if (listedBy && placedPart != listedBy) throw NCommon::ReadFileError(0, "DSymImpPic::Read: чужая секция");
  package = DCast<DPrtPic>(pack);
  symbol = DCast<DSymbolPic>(sym);
  if (!symbol) throw NCommon::ReadFileError(0, "DSymImpPic::Read: нет символа");
  // The stored use counts include this placement.
  attached = 1;
  // A placed part read already must list this section; one still to come
  // checks it when its record is read.
  if (placedPart && placedPart->recordRead) {
    bool listed = false;
    for (int i = 0; i < placedPart->sectionCount; ++i) listed |= placedPart->sections[i] == this;
    if (!listed) throw NCommon::ReadFileError(0, "DSymImpPic::Read: чужая секция");
  } else if (placedPart) {
    placedPart->claims.Add(this);
  }
  int32_t n = 0, delta = 0;
  f >> n >> delta;
  if (n < 0 || n > stream.BytesLeft() / DSymImpPin::storedSize) throw NCommon::ReadFileError(0, "DSymImpPic::Read");
  pins.Flush();
  pins.SetDelta(5);
  if (pins.size < n) pins.Resize(n);  // the count was checked against the bytes left
  // The stored records are the pins' own packed layout: the whole list in one
  // transfer, then what DSymImpPin::Read would mend.
  if (n > 0) f.Get(pins.data, n * DSymImpPin::storedSize);
  pins.count = n;
  for (DSymImpPin& pin : pins) {
    pin.net.text[sizeof pin.net.text - 1] = 0;
    pin.connected = pin.connected != 0 && pin.net.Length() > 0;
  }
  pins.SetDelta(delta > 0 ? delta : 5);
  param.Read(stream);
}

void DSymImpPic::Read10(DStream& stream) {
  NCommon::NFile& f = stream.File();
  component.ReadRecord(f);
  reserved = DReadInt32(stream);
  sectionIndex = DReadInt32(stream);
  subNumber = DReadInt32(stream);
  identNumber = DReadInt32(stream);
  int32_t x1 = DReadInt32(stream), y1 = DReadInt32(stream), x2 = DReadInt32(stream), y2 = DReadInt32(stream);
  position = DPoint(DScaleVersion10(int64_t(x1) + x2), DScaleVersion10(int64_t(y1) + y2));
  placement.angle = QuarterTurns(DReadInt32(stream));
  int32_t mirror = DReadInt32(stream);
  if (!DIsUnsetVersion10(mirror)) placement.mirror = mirror;
  DReadTextProp10(stream, identProp);
  prefix.ReadRecord(f);
  int32_t r[4];
  for (int32_t& v : r) v = DReadScaled10(stream);
  overRect = DRect(r[0], r[1], r[2], r[3]);
  v10Key = DReadInt32(stream);

  DReadInt32(stream);
  int32_t n = DReadInt32(stream);
  DReadInt32(stream);
  if (n < 0 || n > stream.BytesLeft() / pin10Size) throw NCommon::ReadFileError(0, "DSymImpPic::Read");
  pins.Flush();
  for (int i = 0; i < n; ++i) {
    DSymImpPin pin;
    int32_t layer = DReadInt32(stream), partPin = DReadInt32(stream);
    int32_t px = DReadScaled10(stream), py = DReadScaled10(stream);
    pin.net.ReadRecord(f);
    int32_t on = DReadInt32(stream);
    if (!DIsUnsetVersion10(layer)) pin.layer = static_cast<int16_t>(layer);
    pin.partPin = partPin;
    pin.point = DPoint(px, py);
    pin.connected = on != 0 && pin.net.Length() > 0;
    pins.Add(pin);
  }

  NCommon::NConstString<32> symbolName, packageName;
  symbolName.ReadRecord(f);
  packageName.ReadRecord(f);
  DProjectPic* project = GetProject();
  symbol = project ? dynamic_cast<DSymbolPic*>(project->FindObject(symbolName)) : nullptr;
  if (!symbol) throw NError(0, "Ошибка чтения версии 10: Символ");
  ++symbol->useCount;
  package = dynamic_cast<DPrtPic*>(project->FindObject(packageName));
  if (package) ++package->useCount;
  attached = 1;
  param.Read(stream);
}
