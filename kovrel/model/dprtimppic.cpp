/*
 * Keeps a part's placement on a board: where it sits, a copy of its pins with their net names, its
 * designator text and the list of schematic sections tied to it. Sections enter and leave through
 * Insert and Remove, while PinConnect and PinDisconnect keep a pin's connected flag in step with
 * its pin point in the board's net of the same name. Pin positions and the bounding rectangle are
 * derived, so edits recompute the pins first and the rectangle after them. Pin connections and
 * section lists are journaled before they change, in records that Restore reads back field by
 * field. The placement ends with its last section unless keep is set, so rebuilding code raises
 * keep while it detaches sections.
 */
#include "dprtimppic.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "KovObj.h"
#include "dprimio.h"

using NCommon::NError;
using NCommon::NString;

namespace {

enum { netNameMax = 7 };

// Copies at most size - 1 characters and zero-fills the rest of the field.
void CopyText(char* to, size_t size, const char* from) {
  // The fill comes first, so a null source leaves an empty string and the copy below needs no
  // terminator of its own. With size 8, "ABCDEFGHIJ" is stored as "ABCDEFG" and a zero. The zeroed
  // tail also keeps the fields' bytes defined, as pins are written raw.
  std::memset(to, 0, size);
  if (!from) return;
  size_t n = std::strlen(from);
  std::memcpy(to, from, n < size - 1 ? n : size - 1);
}

void CopyName(char (&to)[8], const char* from) { CopyText(to, sizeof to, from); }

// Sides are 1 (top) or 2 (bottom): anything else is the top.
int8_t NormSide(int side) { return side == 2 ? 2 : 1; }

// Finds the version-10 section whose old key the placement stored.
class V10Section : public DownIterator {
 public:
  V10Section(int k, DPrtImpPic* p) : key(k), part(p), found(nullptr) {}
  bool OnLeaf(DBasePic* object) override {
    // Objects of other kinds give null here and are passed over. The result is true for every
    // object that does not fit and false for the one that was found.
    auto* s = dynamic_cast<DSymImpPic*>(object);
    // A section already taken (a key stored twice) is not taken again.
    if (!s || s->placedPart || !s->CheckPrtImp(key, part)) return true;
    found = s;
    return false;
  }
  int key;
  DPrtImpPic* part;
  DSymImpPic* found;
};

// The pin point of a connected pin in the board's net of its name, made when missing.
void AddPinPoint(DPlatePic& board, DPrtImpPic* part, int index) {
  const char* name = part->pins[index].net;
  DPlateNetPic* boardNet = board.GetNet(name);
  if (!boardNet) {
    DPlateNetPic* fresh = new DPlateNetPic(name);
    try {
      // Until the board has taken the net nobody else owns it, so a failed insertion has to
      // discard it before the error goes on.
      board.Insert(fresh);
    } catch (...) {
      DVectorIO::Discard(fresh);
      throw;
    }
    // Looked up again instead of using fresh, so the point goes into the net that the board really
    // finds under this name.
    boardNet = board.GetNet(name);
  }
  if (!boardNet) throw NError(0, "DPrtImpPic::PinConnect: нет цепи");
  boardNet->InsertPinPoint(part, index);
}

// Where the pin point of a connected pin stands in its net's list, -1 for none.
int32_t PinPointAt(DPrtImpPic* part, int index) {
  // The journal stores this place next to the pin, and PutPinPointAt uses it on undo. No board, an
  // unconnected pin and a missing net all give -1.
  auto* board = part->GetPlate();
  const DPrtImpPin& pin = part->pins[index];
  if (!board || !pin.connected) return -1;
  DPlateNetPic* net = board->GetNet(pin.net);
  return net ? net->FindPinPoint(part, index) : -1;
}

// The pin point back where it stood, so that the net lists its pins as before.
void PutPinPointAt(DPlatePic& board, DPrtImpPic* part, int index, int32_t at) {
  // The point is added the normal way first and moved afterwards. If it lands at 3 and belongs at
  // 1, it is copied, deleted at 3 and inserted at 1.
  AddPinPoint(board, part, index);
  DPlateNetPic* net = board.GetNet(part->pins[index].net);
  // A place outside the present list leaves the point where it landed. The check runs before the
  // deletion, so the insertion below is at most at the end of the shortened list.
  if (!net || at < 0 || at >= net->pinPoints.Count()) return;
  int now = net->FindPinPoint(part, index);
  if (now < 0 || now == at) return;
  DNetPinPoint point = net->pinPoints[now];
  net->pinPoints.Delete(now);
  net->pinPoints.Insert(point, at);
}

}  // namespace

// ---- DPrtImpPin

DPrtImpPin::DPrtImpPin() : pad(nullptr) {
  // Clears only the stored base record, as bytes. The run-time pad pointer lies outside it and is
  // set by the initializer.
  std::memset(static_cast<void*>(static_cast<DPrtImpPinData*>(this)), 0, sizeof(DPrtImpPinData));
}

// Changes the pin's own record only. The pin point in the board's net is the work of PinConnect,
// which calls this.
void DPrtImpPin::Connect(const char* text) {
  connected = 1;
  CopyName(net, text);
}

// The net name stays in the record: PinDisconnect still needs it afterwards to find the board's
// net.
void DPrtImpPin::Disconnect() { connected = 0; }

void DPrtImpPin::Draw(DContext& context, DAngle angle, DIntProp<char> mirror, DIntProp<char> side) {
  // Without a pad shape, because pads are switched off or the type is unknown, the pin is drawn as
  // a point on its layer.
  if (!pad) {
    context.DrawPadPoint(position, padProp.layer);
    return;
  }
  DImplementConverter converter(context, DPoint(0, 0), position, angle, mirror, side);
  DrawGraphIterator graphics(context);
  pad->graphics.ForEach(graphics);
  // The converter is a local object, so it has to leave the context before this method returns.
  context.RemoveConverter(&converter);
}

// ---- DPrtImpPic

DPrtImpPic::DPrtImpPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), identNumber(0), sectionCapacity(0), sectionCount(0), component{}, netListUses(0), keep(0),
      part(nullptr), sections(nullptr), pins(0, 5), spare{0, 0}, netList(nullptr), placementMark(0),
      claims(0, 5, false), recordRead(0), attached(0) {
  // Default placement: not turned, not mirrored, on the top side.
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
}

DPrtImpPic::DPrtImpPic(DPoint p, DPrtImpProp& prop, DPrtPic* pack, int) : DPrtImpPic(static_cast<DOwnerPic*>(nullptr)) {
  if (!pack) throw NError(0, "DPrtImpPic::DPrtImpPic");
  position = p;
  placement = prop;
  // The given properties may hold -1 or -2 for the side. The mirroring rules need a plain 1 or 2,
  // so this precedes the calls below.
  placement.side = NormSide(placement.side);
  part = pack;
  // The order matters: the text position needs part, position and placement, and the rectangle may
  // have to be built from the pin positions. There is no owner yet, so no net is touched.
  GetIdentInfo();
  GetPinInfo();
  CalcOverRect();
}

// Only the pointer array is owned here; the sections in it are not deleted.
DPrtImpPic::~DPrtImpPic() { delete[] sections; }

int DPrtImpPic::GetObjType() { return otPrtImp; }
unsigned DPrtImpPic::GetClass() const { return ocPrtImp; }
bool DPrtImpPic::IsReferable() { return true; }

// Null when the placement has no owner or one that is not a board. Callers take that as "no nets
// to keep in step".
DPlatePic* DPrtImpPic::GetPlate() { return dynamic_cast<DPlatePic*>(owner); }

// Being on the bottom mirrors the part and so does the mirror flag, and the two cancel out: side 2
// with mirror 1 is not mirrored, side 2 with mirror 0 is. A mirror of -1 or -2 counts as not
// mirrored.
bool DPrtImpPic::IsMirrored() const { return (placement.side.value != 1) != (placement.mirror.value == 1); }

DPoint DPrtImpPic::ToBoard(DPoint p) {
  return p.ConvertImplement(part ? part->GetOrigin() : DPoint(), position, placement.angle, IsMirrored());
}

// Inverse of ToBoard for the same placement. Rotate, Flip and SetPProp call this before their
// change and ToBoard after it, so the designator text keeps its spot relative to the part.
DPoint DPrtImpPic::FromBoard(DPoint p) {
  return p.UnConvertImplement(part ? part->GetOrigin() : DPoint(), position, placement.angle, IsMirrored());
}

// ---- sections

bool DPrtImpPic::CanInsert(DPrtPic* p, const char* name, int count) const {
  // Before the first section only the part has to agree, since component and capacity are taken
  // from that section. Later ones are compared over the length that component can hold.
  if (!sections) return p == part;
  return p == part && sectionCount < sectionCapacity && name && std::strncmp(name, component, componentSize - 1) == 0 &&
         count == sectionCapacity;
}

void DPrtImpPic::AllocSections(int capacity, const char* error) {
  // The trailing parentheses fill the array with nulls. The old array is released only after this
  // succeeds, so a failure leaves the placement as it was. Old entries are not carried over, and
  // sectionCount is left to the caller.
  DSymImpPic** fresh = capacity > 0 && capacity <= maxSections ? new (std::nothrow) DSymImpPic*[capacity]() : nullptr;
  if (!fresh) throw NError(0, error);
  delete[] sections;
  sections = fresh;
  sectionCapacity = capacity;
}

bool DPrtImpPic::Insert(DSymImpPic* section) {
  // A section that does not fit is left alone and the result is still true. False is returned only
  // after the placement has destroyed itself.
  DDestroyGuard guard;
  if (!section) return true;
  if (sections) {
    if (section->package != part || sectionCount >= sectionCapacity ||
        std::strncmp(section->component.Text(), component, componentSize - 1) != 0)
      return true;
    JournalSections();
  } else {
    if (section->package != part) return true;
    JournalSections();
    CopyText(component, sizeof component, section->component.Text());
    int sub = 0;
    // The first section gives the placement its designator; its sub-number is read but not kept.
    section->GetIdentInfo(prefix, identNumber, sub);
    int capacity = section->symbol ? section->symbol->sectionCount : 0;
    // A symbol without a section count gives no list to put the section in, so the placement ends
    // here.
    if (capacity <= 0) {
      Destroy();
      return false;
    }
    AllocSections(capacity, "DPrtImpPic::Insert: нет памяти для секций");
    sectionCount = 0;
  }
  int index = sectionCount;
  sections[index] = section;
  ++sectionCount;
  // Linked last, when the list already shows the section at this index.
  section->LinkPrt(this, index);
  return true;
}

bool DPrtImpPic::Remove(DSymImpPic* section) {
  DDestroyGuard guard;
  int at = -1;
  for (int i = 0; i < sectionCount && at < 0; ++i)
    if (sections[i] == section) at = i;
  if (at < 0) throw NError(0, "DPrtImpPic::Remove: удаляется не своя секция");
  // Recorded before the list shifts, so that undo finds the section in its old slot.
  JournalSections();
  for (int i = at; i + 1 < sectionCount; ++i) sections[i] = sections[i + 1];
  sections[--sectionCount] = nullptr;
  // The sections behind the gap have a new index and must learn it. With 0 to 3 listed and 1
  // removed, the old 2 and 3 are linked again as 1 and 2.
  for (int i = at; i < sectionCount; ++i) sections[i]->LinkPrt(this, i);
  // Last step: the placement may be gone after it. No section nor row drives
  // a pin still connected now: it is let go, so the placement can follow its
  // last section instead of failing half-way.
  if (sectionCount == 0 && !keep) {
    if (DNetListPic* table = LiveNetList()) table->UnLinkPrtImp(this);
    for (int i = 0; i < pins.Count(); ++i)
      if (pins[i].connected) PinDisconnect(i);
    Destroy();
  }
  return true;
}

void DPrtImpPic::UcomAllSections(bool journal) {
  DDestroyGuard guard;
  // Taking the last section each time means no other one shifts and has to be linked again. Each
  // round shortens the list or throws, so the loop ends.
  while (sectionCount > 0) {
    DSymImpPic* last = sections[sectionCount - 1];
    if (journal) last->SaveState();
    int before = sectionCount;
    // Normally this comes back through Remove and lowers sectionCount. The comparison with the
    // earlier count tells whether it did.
    last->UnLinkPrt();
    // A section that does not name this placement never comes back through Remove.
    if (sectionCount == before) Remove(last);
  }
}

namespace {
// Sheet number ascending, x ascending, y descending.
bool SortsBefore(DSymImpPic* a, DSymImpPic* b) {
  DSheetPic* sa = a->GetSheet();
  DSheetPic* sb = b->GetSheet();
  // A section on no sheet counts as being on sheet 0.
  int na = sa ? sa->sheetNumber : 0, nb = sb ? sb->sheetNumber : 0;
  if (na != nb) return na < nb;
  if (a->position.x != b->position.x) return a->position.x < b->position.x;
  return a->position.y > b->position.y;
}
}  // namespace

DSymImpPic* DPrtImpPic::GetLowerSection() {
  DSymImpPic* lower = nullptr;
  // Picks the section that sorts last, not first: sections on sheets 1, 3 and 2 give the one on
  // sheet 3. On a tie the one listed first stays, and an empty list gives null.
  for (int i = 0; i < sectionCount; ++i)
    if (sections[i] && (!lower || SortsBefore(lower, sections[i]))) lower = sections[i];
  return lower;
}

namespace {
// Journals the section before it takes a designator it does not have yet.
bool Renumber(DSymImpPic* section, const char* cut, int number, int sub) {
  NCommon::NConstString<3> p;
  int oldNumber = 0, oldSub = 0;
  section->GetIdentInfo(p, oldNumber, oldSub);
  // An unchanged designator makes no undo record and is reported as no change.
  if (oldNumber == number && oldSub == sub && p == cut) return false;
  section->SaveState();
  section->SetIdentInfo(cut, number, sub);
  return true;
}
}  // namespace

bool DPrtImpPic::SetRenumInfo(const char* text, int number) {
  char cut[3];
  // Two characters and a terminator remain, so "ABC" is compared and stored as "AB". Comparing the
  // uncut text would report a change on every call.
  CopyText(cut, sizeof cut, text);
  bool changed = false;
  if (!(prefix == cut)) {
    SaveState();
    prefix = cut;
    changed = true;
  }
  if (sectionCount == 0) return changed;
  // A placement for a single section gives it sub-number 0. Renumber stands before || so that it
  // runs even when changed is already true.
  if (sectionCapacity < 2) return Renumber(sections[0], cut, number, 0) || changed;
  NCommon::NVector<DSymImpPic*> order(sectionCount, 5);
  // A copy is sorted, because the place in sections is the index that each section was linked
  // with. The stable sort keeps sections at equal positions in list order.
  for (int i = 0; i < sectionCount; ++i) order.Add(sections[i]);
  std::stable_sort(order.begin(), order.end(),
                   [](DSymImpPic* a, DSymImpPic* b) { return a->position.IsLeftHigh(b->position); });
  // Sub-numbers start at 1 in sorted order, so three sections get 1, 2 and 3.
  for (int k = 0; k < order.Count(); ++k) changed = Renumber(order[k], cut, number, k + 1) || changed;
  return changed;
}

// ---- designator

void DPrtImpPic::GetIdent(NString& text) {
  char digits[16];
  // While there are sections, the first one's designator is used and the placement's own copy is
  // only the fallback. The sub-number is left out: prefix "R" and number 12 give "R12".
  if (sectionCount > 0 && sections[0]) {
    NCommon::NConstString<3> p;
    int number = 0, sub = 0;
    sections[0]->GetIdentInfo(p, number, sub);
    NCommon::IntToStr(digits, number);
    text = p.Text();
  } else {
    NCommon::IntToStr(digits, identNumber);
    text = prefix.Text();
  }
  text.Append(digits);
}

void DPrtImpPic::GetIdentInfo() {
  if (!part) return;
  // Assign is used because plain assignment of a text group does not copy the position. The
  // position arrives in the part's coordinates and the next line turns it into board coordinates.
  identProp.Assign(part->ident.textProp);
  identProp.position = ToBoard(identProp.position);
}

void DPrtImpPic::MoveIdent(DPoint offset) { identProp.position.Move(offset); }
void DPrtImpPic::SetIdentProp(DProp& prop) { identProp = prop.prtIdentProp; }
void DPrtImpPic::GetIdentProp(DProp& prop) { prop.prtIdentProp.Append(identProp); }

bool DPrtImpPic::GetInfo(DPoint point, NString& text, bool listItem) {
  if (!BehindCursor(point)) return false;
  // A list entry comes from the section chosen by GetLowerSection. A placement without sections
  // falls through to designator plus component.
  if (listItem)
    if (DSymImpPic* lower = GetLowerSection()) {
      lower->GetListItem(text);
      return true;
    }
  GetIdent(text);
  text.Append(component);
  return true;
}

// ---- pins

int DPrtImpPic::GetPinIndex(const char* number) {
  // The comparison covers all 8 bytes, while a stored number has at most 7 characters. "12345678"
  // therefore does not match a stored "1234567". Of equal numbers the first one wins.
  if (!number) return -1;
  for (int i = 0; i < pins.Count(); ++i)
    if (std::strncmp(pins[i].number, number, sizeof pins[i].number) == 0) return i;
  return -1;
}

void DPrtImpPic::SetPinName(int pin, const char* name) { CopyName(pins[CheckPinBound(pin)].name, name); }

int DPrtImpPic::GetPinFromPoint(DPoint point) {
  // Only an exact hit on the pin's position counts; there is no tolerance.
  for (int i = 0; i < pins.Count(); ++i)
    if (pins[i].position == point) return i;
  return -1;
}

int DPrtImpPic::CheckPinBound(int pin) {
  // The checked index is handed back so that callers can use the call directly as a subscript.
  if (pin < 0 || pin >= pins.Count()) throw NError(0, "DPrtImpPic::CheckPinBound: неверный индекс вывода");
  return pin;
}

void DPrtImpPic::PinConnect(int index, const char* net) {
  DDestroyGuard guard;
  CheckPinBound(index);
  // A null or empty name changes nothing, whether the pin is connected or not. Only PinDisconnect
  // takes a pin off its net.
  bool empty = !net || !*net;
  if (pins[index].connected) {
    if (empty) return;
    // The stored name is cut to 7 characters, so the new one is cut before comparing. Otherwise
    // "NETNAME12" would look different from its stored form "NETNAME" and reconnect the pin each
    // time.
    char cut[8];
    CopyName(cut, net);
    if (std::strncmp(cut, pins[index].net, sizeof cut) == 0) return;
    // The old net must lose its pin point while the record still carries the old name.
    PinDisconnect(index);
  }
  if (empty) return;
  // Before the net changes: undo replays the net's records first.
  JournalPin(index);
  pins[index].Connect(net);
  // Without a board only the record changes; EnterNets makes the pin points when the placement is
  // attached.
  if (DPlatePic* board = GetPlate()) AddPinPoint(*board, this, index);
}

void DPrtImpPic::ConnectSectionPins() {
  DDestroyGuard guard;
  // Copies the nets of the sections' pins to the part pins they are linked to. PinConnect ignores
  // a pin already on that net, so running this again changes nothing.
  for (int i = 0; i < sectionCount; ++i)
    if (DSymImpPic* section = sections[i])
      for (const DSymImpPin& pin : section->pins)
        if (pin.connected && pin.IsLinked(this)) PinConnect(pin.partPin, pin.net.Text());
}

void DPrtImpPic::PinDisconnect(int index) {
  DDestroyGuard guard;
  CheckPinBound(index);
  if (!pins[index].connected) return;
  JournalPin(index);
  pins[index].Disconnect();
  DPlatePic* board = GetPlate();
  if (!board) return;
  DPlateNetPic* boardNet = board->GetNet(pins[index].net);
  // A connected pin on a board must have its net there; a missing one means the two are out of
  // step.
  if (!boardNet) throw NError(0, "DPrtImpPic::PinDisconnect");
  // May destroy the net: the last step.
  boardNet->DeletePinPoint(this, index);
}

void DPrtImpPic::CreatePins() {
  DDestroyGuard guard;
  // The list is copied first, because detaching the sections empties it.
  int count = sectionCount;
  NCommon::NVector<DSymImpPic*> kept(count, 5);
  for (int i = 0; i < count; ++i) kept.Add(sections[i]);
  // Undo gives the old pin records back, and with them their pin points.
  JournalState(1);
  // Detaching the last section must not end the placement while it is rebuilt.
  uint8_t oldKeep = keep;
  keep = 1;
  UcomAllSections();
  // Pins connected otherwise (net-list rows) must not leave pin points behind.
  if (DPlatePic* board = GetPlate()) LeaveNets(board);
  pins.Flush();
  if (part)
    for (DPrtPinPic* pad : part->pins) {
      DPrtImpPin pin;
      CopyName(pin.number, pad->number.Text());
      // Copied as bytes because assigning a group skips fields that are not set or mixed, and
      // these should arrive as they are.
      std::memcpy(static_cast<void*>(&pin.padProp), &pad->padProp, sizeof pin.padProp);
      // The new pin has no net, name or position yet. PlacePins has to run afterwards, as it does
      // in GetPinInfo.
      pins.Add(pin);
    }
  for (int i = 0; i < kept.Count(); ++i) {
    // Remove empties the array but does not free it, so the old slots can be filled again. The
    // count grows along with them, so LinkPrt sees no slot that is still empty.
    sections[i] = kept[i];
    sectionCount = i + 1;
    kept[i]->LinkPrt(this, i);
  }
  keep = oldKeep;
}

void DPrtImpPic::GetPinInfo() {
  if (!part) return;
  // Only a different number of pins triggers a rebuild. When the part's pins changed but their
  // number did not, UpdateImp calls CreatePins itself.
  if (pins.Count() != part->pins.Count()) CreatePins();
  PlacePins();
}

void DPrtImpPic::PlacePins() {
  if (!part) return;
  bool mirrored = (placement.side.value == 2) != (placement.mirror.value == 1);
  DPoint origin = part->GetOrigin();
  // The counts may differ when Restore calls this without a rebuild; the smaller one keeps both
  // lists in range.
  int n = std::min(pins.Count(), part->pins.Count());
  for (int i = 0; i < n; ++i)
    pins[i].position = part->pins[i]->position.ConvertImplement(origin, position, placement.angle, mirrored);
}

void DPrtImpPic::EnterNets() {
  DDestroyGuard guard;
  DPlatePic* board = GetPlate();
  if (!board) return;
  for (int i = 0; i < pins.Count(); ++i)
    if (pins[i].connected) AddPinPoint(*board, this, i);
}

void DPrtImpPic::LeaveNets(DPlatePic* board) {
  DDestroyGuard guard;
  if (!board) return;
  // By serial: a net emptied here destroys itself and leaves the board's list.
  NCommon::NVector<uint32_t> nets(board->nets.Count(), 10);
  for (DPlateNetPic* net : board->nets) nets.Add(net->GetSerial());
  for (uint32_t serial : nets) {
    auto* net = dynamic_cast<DPlateNetPic*>(FindBySerial(serial));
    // A net may have gone or left this board by the time its turn comes, so it is checked again
    // just before use.
    if (net && net->owner == board) net->DeletePinPointsOf(this);
  }
}

void DPrtImpPic::CalcOverRect() {
  if (!part) return;
  if (DPlacedExtent(
          part->graphics, [this](DPoint p) { return ToBoard(p); }, overRect))
    return;
  // No drawing: the pads (or the position alone) mark where the part is.
  overRect = DRect(position, position);
  // Needs current pin positions, so PlacePins or GetPinInfo comes first. A position of (0, 0) with
  // pins at (-5, 0) and (5, 10) gives a box from (-5, 0) to (5, 10).
  for (const DPrtImpPin& pin : pins) overRect.Grow(pin.position);
}

void DPrtImpPic::UpdateImp(DPrtPic* p) {
  DDestroyGuard guard;
  if (!p || p != part) return;
  // Records the designator text before GetIdentInfo overwrites it; the record made in CreatePins
  // comes too late for that.
  JournalState(1);
  uint8_t oldKeep = keep;
  keep = 1;
  GetIdentInfo();
  CreatePins();
  GetPinInfo();
  CalcOverRect();
  DPlatePic* board = GetPlate();
  // The rebuilt pins have lost their pad shapes, so these are fetched again.
  if (board && board->padsEnabled)
    for (DPrtImpPin& pin : pins) pin.pad = board->GetPad(pin.padProp.pad);
  keep = oldKeep;
}

void DPrtImpPic::ConnectPads(bool enable, DPadTable& table) {
  for (DPrtImpPin& pin : pins) {
    // Cleared first, so switching pads off or a type missing from the table leaves null and the
    // pin is drawn as a point.
    pin.pad = nullptr;
    if (!enable) continue;
    int i = table.Find(pin.padProp.pad);
    if (i >= 0) pin.pad = table[i].pad;
  }
}

void DPrtImpPic::AccumUsedPads(DPadTable& table) {
  for (const DPrtImpPin& pin : pins) {
    // Not set and mixed are both entered as -1. Pins with types 3, 3, -1 and -2 add two entries to
    // an empty table, 3 and -1.
    int type = pin.padProp.pad.IsReal() ? pin.padProp.pad.value : -1;
    if (table.Find(type) >= 0) continue;
    DPadAssotiation entry;
    entry.pinType = type;
    table.Add(entry);
  }
}

void DPrtImpPic::LinkNetList(DNetListPic* block) {
  // A table gone meanwhile is no link; a new one may have its address.
  if (!LiveNetList()) netList = nullptr;
  // Each further link to the same table is counted, and UnLinkNetList must be called as often
  // before the link goes. While one live table is linked, a different one is ignored.
  if (block == netList && block) {
    ++netListUses;
  } else if (!netList) {
    netList = block;
    netListUses = block ? 1 : 0;
    netListSerial = block ? block->GetSerial() : 0;
  }
}

DNetListPic* DPrtImpPic::LiveNetList() const {
  // The stored pointer is compared but not followed, as its table may be gone. The serial must
  // lead to an object at that very address.
  DBasePic* found = netList ? DBasePic::FindBySerial(netListSerial) : nullptr;
  return found && dynamic_cast<DNetListPic*>(found) == netList ? netList : nullptr;
}

void DPrtImpPic::UnLinkNetList(DNetListPic* block) {
  if (!block || block != LiveNetList()) return;
  if (netListUses <= 1) {
    netList = nullptr;
    netListUses = 0;
  } else {
    --netListUses;
  }
}

// ---- geometry and editing

void DPrtImpPic::Move(DPoint d) {
  // The text moves by the same offset. The pins then follow from the new position, and the
  // rectangle comes last because it may be built from them.
  position.Move(d);
  identProp.position.Move(d);
  GetPinInfo();
  CalcOverRect();
}

void DPrtImpPic::Rotate(DPoint c, DAngle a) {
  // Taken into part coordinates with the old placement and put back with the new one. Reading it
  // after the change would move the text relative to the part.
  DPoint ident = FromBoard(identProp.position);
  position.Rotate(c, a);
  placement.angle = placement.angle + a;
  GetPinInfo();
  identProp.position = ToBoard(ident);
  CalcOverRect();
}

void DPrtImpPic::Flip() {
  DPoint ident = FromBoard(identProp.position);
  // The mirror flag is left alone, so the change of side alone reverses the result of IsMirrored.
  placement.side = placement.side.value == 1 ? 2 : 1;
  GetPinInfo();
  identProp.position = ToBoard(ident);
  CalcOverRect();
}

void DPrtImpPic::SetPProp(DProp& prop) {
  // Fields that are not set or mixed match anything, so a bundle without a differing real value
  // ends here.
  if (prop.prtImpProp.Match(placement)) return;
  DPoint ident = FromBoard(identProp.position);
  placement = prop.prtImpProp;
  placement.side = NormSide(placement.side);
  GetPinInfo();
  identProp.position = ToBoard(ident);
  CalcOverRect();
}

void DPrtImpPic::GetPProp(DProp& prop) { prop.prtImpProp.Append(placement); }

void DPrtImpPic::SelectNets(DSelectorPic& set) {
  // Selecting a part also marks the board nets of its connected pins with the same selector.
  if (DPlatePic* board = GetPlate())
    for (const DPrtImpPin& pin : pins)
      if (pin.connected)
        if (DPlateNetPic* net = board->GetNet(pin.net)) net->selector = &set;
  DoSelect(set);
}

void DPrtImpPic::SelectByPoint(const DPoint point, DSelectorPic& set) {
  if (overRect.IsPointInside(point)) SelectNets(set);
}

void DPrtImpPic::SelectByRect(const DRect& rect, DSelectorPic& set) {
  if (rect.IsAccross(overRect)) SelectNets(set);
}

int DPrtImpPic::BehindCursor(DPoint point) {
  // 0 is a miss, 1 a hit on an unselected placement and 2 a hit on a selected one.
  if (!overRect.IsPointInside(point)) return 0;
  return selector ? 2 : 1;
}

DRect DPrtImpPic::GetOverRect() const { return overRect; }

void DPrtImpPic::CorrectLayers() {
  for (DPrtImpPin& pin : pins) DLayerManager::man.CorrectLayer(pin.padProp.layer);
  DLayerManager::man.CorrectLayer(identProp.layer);
}

bool DPrtImpPic::CanDelLayer(int layer) {
  // A layer can go only when no pin pad and not the designator text uses it.
  for (const DPrtImpPin& pin : pins)
    if (pin.padProp.layer.value == layer) return false;
  return identProp.layer != layer;
}

void DPrtImpPic::CorrectFonts() { DFontManager::man.CorrectFont(identProp.font); }
bool DPrtImpPic::CanDelFont(int font) { return identProp.font != font; }

void DPrtImpPic::DrawBody(DContext& context, DPlateNetPic* skip) {
  NString text;
  GetIdent(text);
  context.DrawText(identProp, text.Text(), false);
  // Pins already hold board coordinates, so they are drawn before the converter for part
  // coordinates is set up. Given a net to skip, its connected pins are left out.
  for (DPrtImpPin& pin : pins)
    if (!skip || !pin.connected || skip->name != pin.net)
      pin.Draw(context, placement.angle, placement.mirror, placement.side);
  if (!part) return;
  DImplementConverter converter(context, part->GetOrigin(), position, placement.angle, placement.mirror,
                                placement.side);
  DrawGraphIterator graphics(context);
  part->graphics.ForEach(graphics);
  int n = std::min(part->pins.Count(), pins.Count());
  // The part's pins are drawn with the names of this placement's pins at the same index.
  for (int i = 0; i < n; ++i) part->pins[i]->Draw(context, false, pins[i].name);
  context.RemoveConverter(&converter);
}

void DPrtImpPic::Draw(DContext& context) { DrawBody(context, nullptr); }

void DPrtImpPic::DrawOffNet(DContext& context, DPlateNetPic* net) { DrawBody(context, net); }

// ---- lifecycle

DBasePic* DPrtImpPic::Copy() {
  // The copy shares the part and has the same place, but starts with fresh unconnected pins, no
  // sections and the part's own text settings.
  DPrtImpPic* copy = new (std::nothrow) DPrtImpPic(position, placement, part, 0);
  if (!copy) throw NError(0, "DPrtImpPic::Copy");
  return copy;
}

void DPrtImpPic::Attach() {
  DDestroyGuard guard;
  if (DProjectPic* project = GetProject()) {
    if (!part) throw NError(0, "DPrtImpPic::Attach");
    // The project decides which part object is used, so the pointer is replaced by what it
    // returns.
    part = dynamic_cast<DPrtPic*>(project->CheckPresent(part));
    if (!part) throw NError(0, "DPrtImpPic::Attach");
  }
  // The flag makes the placement count once as a user of its part, however often it is attached.
  if (part && !attached) {
    ++part->useCount;
    attached = 1;
  }
  // Back on a board (an undone removal), its connected pins join the nets again
  // before the sections re-link them.
  EnterNets();
  for (int i = 0; i < sectionCount; ++i)
    if (sections[i]) sections[i]->LinkPrt(this, i);
  DPlatePic* board = GetPlate();
  if (board && board->padsEnabled)
    for (DPrtImpPin& pin : pins) pin.pad = board->GetPad(pin.padProp.pad);
}

void DPrtImpPic::Destroy() {
  DDestroyGuard guard;
  // Must be cleared first: with keep set, Remove would not destroy the placement after its last
  // section.
  keep = 0;
  if (sectionCount > 0) {
    // The removal of the last section destroys the placement.
    UcomAllSections(true);
    return;
  }
  // Undo gives the pins back as they are, the rows' connections among them.
  JournalState(1);
  if (DNetListPic* table = LiveNetList()) table->UnLinkPrtImp(this);
  for (const DPrtImpPin& pin : pins)
    if (pin.connected) throw NError(0, "DPrtImpPic::Destroy");
  // Leaving the board drops the use; a placement on no board drops it here.
  DGraphObjectPic::Destroy();
  Detach();
}

void DPrtImpPic::Detach() {
  DDestroyGuard guard;
  if (!attached) return;
  // Cleared before the use is dropped, so a second call, such as the one at the end of Destroy,
  // does not drop it twice.
  attached = 0;
  if (part) part->UnLock();
}

void DPrtImpPic::WriteBlock(NCommon::NFile& f) {
  // The order and widths of these fields are the file format, and ReadBlock must take them in the
  // same order.
  int32_t x = position.x, y = position.y;
  f << x << y << placement << identProp;
  prefix.WriteRecord(f);
  f << overRect << identNumber << sectionCapacity << sectionCount;
  f.Put(component, componentSize);
  f << netListUses << keep;
}

void DPrtImpPic::ReadBlock(NCommon::NFile& f) {
  int32_t x = 0, y = 0;
  f >> x >> y >> placement >> identProp;
  prefix.ReadRecord(f);
  f >> overRect >> identNumber >> sectionCapacity >> sectionCount;
  f.Get(component, componentSize);
  // The bytes come from a file, so the terminator is forced before the name is used as a string.
  component[componentSize - 1] = 0;
  f >> netListUses >> keep;
  position = DPoint(x, y);
  placement.side = NormSide(placement.side);
}

void DPrtImpPic::SaveState() { JournalState(0); }

void DPrtImpPic::JournalState(int32_t kind, int pin) {
  DUndo* undo = GetUndo();
  // Outside a recorded step nothing is written, so callers need not test for it.
  if (!undo || !undo->Recording()) return;
  undo->OpenObject();
  // All kinds begin with the same geometry. Kind 0 ends there, 1 adds all pins and the section
  // links, 2 adds one pin, and 3 adds the section list. Restore must read the same order.
  int32_t x = position.x, y = position.y;
  *undo << kind << x << y << placement << identProp << overRect;
  prefix.WriteRecord(*undo);
  if (kind == 1) {
    *undo << static_cast<int32_t>(pins.Count());
    for (const DPrtImpPin& p : pins) undo->Write(static_cast<const DPrtImpPinData*>(&p), sizeof(DPrtImpPinData));
    // The places follow in a loop of their own, because Restore reads all the pins before the
    // first place.
    for (int i = 0; i < pins.Count(); ++i) *undo << PinPointAt(this, i);
    // The part pins each section's pins took, for the undo to give back.
    *undo << sectionCount;
    for (int i = 0; i < sectionCount; ++i) {
      DSymImpPic* section = sections[i];
      *undo << (section ? section->GetSerial() : 0u) << static_cast<int32_t>(section ? section->pins.Count() : 0);
      if (section)
        for (const DSymImpPin& pin : section->pins) {
          int32_t partPin = pin.partPin;  // a packed field
          *undo << partPin;
        }
    }
  } else if (kind == 2) {
    *undo << static_cast<int32_t>(pin) << pins[pin].connected;
    undo->Write(pins[pin].net, sizeof pins[pin].net);
    *undo << PinPointAt(this, pin);
  } else if (kind == 3) {
    *undo << sectionCapacity << sectionCount;
    undo->Write(component, componentSize);
    // Sections are stored by serial, not by pointer, so undo can tell when one no longer exists.
    for (int i = 0; i < sectionCount; ++i) *undo << (sections[i] ? sections[i]->GetSerial() : 0u);
  }
  undo->CloseObject(this);
}

void DPrtImpPic::JournalPin(int pin) { JournalState(2, pin); }

void DPrtImpPic::Restore(DUndo* undo) {
  DDestroyGuard guard;
  int32_t kind = 0, x = 0, y = 0;
  *undo >> kind >> x >> y >> placement >> identProp >> overRect;
  prefix.ReadRecord(*undo);
  position = DPoint(x, y);
  placement.side = NormSide(placement.side);
  if (kind == 2) {
    RestorePin(undo);
    return;
  }
  if (kind == 3) {
    RestoreSections(undo);
    return;
  }
  if (kind != 1) {
    // The records stay as they were: a rebuild here would drop pin points undo keeps.
    PlacePins();
    return;
  }
  int32_t n = 0;
  *undo >> n;
  // The count is held against the size of the journal before any pin is dropped.
  if (n < 0 || n > undo->Size() / pinSize) throw NError(0, "DPrtImpPic::Restore");
  // Has to come before the flush: the nets' pin points still refer to the present pins.
  LeaveNets(GetPlate());
  pins.Flush();
  for (int i = 0; i < n; ++i) {
    DPrtImpPin pin;
    undo->Read(static_cast<DPrtImpPinData*>(&pin), sizeof(DPrtImpPinData));
    pin.pad = nullptr;
    pins.Add(pin);
  }
  NCommon::NVector<int32_t> at(n + 1, 5);
  for (int i = 0; i < n; ++i) {
    int32_t place = -1;
    *undo >> place;
    at.Add(place);
  }
  // The old records' pin points first, each where it stood, lowest place first:
  // re-linking a section may move a pin to another net.
  if (DPlatePic* plate = GetPlate()) {
    NCommon::NVector<int32_t> order(n + 1, 5);
    for (int i = 0; i < n; ++i)
      if (pins[i].connected) order.Add(i);
    // Pins with places 4, 1 and 2 go in as 1, 2, 4. Starting with 4 could find the list too short,
    // and PutPinPointAt would then leave that point where it landed.
    std::stable_sort(order.data, order.data + order.Count(), [&](int32_t a, int32_t b) { return at[a] < at[b]; });
    for (int32_t i : order) PutPinPointAt(*plate, this, i, at[i]);
  }
  // The sections' pins take the part pins they had (a section whose pins
  // changed since finds its pins by their numbers); nothing is disconnected meanwhile.
  int32_t linked = 0;
  *undo >> linked;
  if (linked < 0 || linked > maxSections) throw NError(0, "DPrtImpPic::Restore");
  std::unordered_map<uint32_t, std::vector<int32_t>> links;
  for (int i = 0; i < linked; ++i) {
    uint32_t serial = 0;
    int32_t count = 0;
    *undo >> serial >> count;
    if (count < 0 || count > undo->Size() / 4) throw NError(0, "DPrtImpPic::Restore");
    std::vector<int32_t>& pinsOf = links[serial];
    pinsOf.resize(static_cast<size_t>(count));
    for (int32_t& partPin : pinsOf) *undo >> partPin;
  }
  for (int i = 0; i < sectionCount; ++i) {
    DSymImpPic* section = sections[i];
    if (!section) continue;
    auto found = links.find(section->GetSerial());
    // With a different number of pins the stored numbers cannot be matched by position, so the
    // links are cleared and LinkPrt finds them anew.
    if (found == links.end() || static_cast<int>(found->second.size()) != section->pins.Count()) {
      for (DSymImpPin& pin : section->pins) pin.partPin = -1;
      section->LinkPrt(this, i);
      continue;
    }
    section->sectionIndex = i;
    for (int k = 0; k < section->pins.Count(); ++k) {
      DSymImpPin& pin = section->pins[k];
      int32_t partPin = found->second[static_cast<size_t>(k)];
      // A stored number beyond the restored pins becomes -1, meaning not linked; a stored -1
      // passes through unchanged.
      pin.partPin = partPin < pins.Count() ? partPin : -1;
      pin.IfConnect(this);
    }
  }
  DPlatePic* board = GetPlate();
  if (board && board->padsEnabled)
    for (DPrtImpPin& pin : pins) pin.pad = board->GetPad(pin.padProp.pad);
}

// The sections as they were listed. The links of the pins follow; their
// connections are given back by the pins' own records.
void DPrtImpPic::RestoreSections(DUndo* undo) {
  int32_t capacity = 0, count = 0;
  *undo >> capacity >> count;
  // Checked before anything changes, so a bad record leaves the present list untouched.
  if (capacity < 0 || capacity > maxSections || count < 0 || count > capacity) throw NError(0, "DPrtImpPic::Restore");
  char name[componentSize];
  undo->Read(name, componentSize);
  NCommon::NVector<DSymImpPic*> listed(count + 1, 5);
  for (int i = 0; i < count; ++i) {
    uint32_t serial = 0;
    *undo >> serial;
    // Sections that no longer exist are skipped, so the restored list may be shorter than the
    // recorded one.
    if (auto* section = dynamic_cast<DSymImpPic*>(FindBySerial(serial))) listed.Add(section);
  }
  for (int i = 0; i < sectionCount; ++i) {
    DSymImpPic* section = sections[i];
    if (!section || section->placedPart != this || listed.IndexOf(section) >= 0) continue;
    // These sections are not in the old list. Their links are cleared directly, without Remove,
    // which would write to the journal and might destroy the placement.
    for (DSymImpPin& pin : section->pins) pin.partPin = -1;
    section->placedPart = nullptr;
  }
  if (capacity != sectionCapacity) {
    delete[] sections;
    sections = nullptr;
    sectionCapacity = 0;
    // A recorded capacity of 0 leaves no array, which is the state before the first section: the
    // next Insert again takes component and capacity from the section it gets.
    if (capacity > 0) AllocSections(capacity, "DPrtImpPic::Restore");
  }
  std::memcpy(component, name, componentSize);
  component[componentSize - 1] = 0;
  sectionCount = 0;
  for (DSymImpPic* section : listed) {
    // A section another part lists now leaves it: undo replays that part's list too.
    if (DPrtImpPic* other = section->placedPart)
      if (other != this) other->DropSection(section);
    sections[sectionCount] = section;
    ++sectionCount;
    section->placedPart = this;
    section->sectionIndex = sectionCount - 1;
  }
  // Clears slots that may still hold pointers from the longer list.
  for (int i = sectionCount; i < sectionCapacity; ++i) sections[i] = nullptr;
}

void DPrtImpPic::DropSection(DSymImpPic* section) {
  // Unlike Remove, this neither journals nor links the others again, and it does not end the
  // placement when the list gets empty. A section that is not listed is ignored.
  int at = 0;
  while (at < sectionCount && sections[at] != section) ++at;
  if (at == sectionCount) return;
  for (int i = at; i + 1 < sectionCount; ++i) sections[i] = sections[i + 1];
  sections[--sectionCount] = nullptr;
}

// One pin's connection as it was, with its pin point.
void DPrtImpPic::RestorePin(DUndo* undo) {
  int32_t index = -1;
  uint8_t on = 0;
  char net[8];
  *undo >> index >> on;
  undo->Read(net, sizeof net);
  net[sizeof net - 1] = 0;
  if (index < 0 || index >= pins.Count()) return;
  DPrtImpPin& pin = pins[index];
  DPlatePic* board = GetPlate();
  // The present point is removed under the present net name, before the old name overwrites it.
  if (pin.connected && board)
    if (DPlateNetPic* old = board->GetNet(pin.net)) old->DeletePinPoint(this, index);
  int32_t at = -1;
  *undo >> at;
  pin.connected = on ? 1 : 0;
  std::memcpy(pin.net, net, sizeof net);
  // PutPinPointAt looks the net up by the pin's name, so flag and name must already be restored.
  if (pin.connected && board) PutPinPointAt(*board, this, index, at);
}

void DPrtImpPic::Write(DStream& stream) {
  NCommon::NFile& f = stream.File();
  WriteBlock(f);
  f << static_cast<int32_t>(pins.Count()) << static_cast<int32_t>(pins.GetDelta());
  // The pad shape is a run-time pointer: its four bytes are written as zero.
  for (const DPrtImpPin& pin : pins) {
    // A copy is cleared, so the pin in memory stays as it is.
    DPrtImpPinData data;
    std::memcpy(static_cast<void*>(&data), static_cast<const DPrtImpPinData*>(&pin), sizeof data);
    std::memset(data.padSlot, 0, sizeof data.padSlot);
    f.Put(&data, sizeof data);
  }
  param.Write(stream);
  // The pointers follow in a fixed order of part, sections and table, and Read asks for them in
  // the same order.
  stream.WritePtr(part);
  for (int i = 0; i < sectionCount; ++i) stream.WritePtr(sections[i]);
  // A table taken off its sheet (an undone insertion) is not in the file.
  DNetListPic* table = LiveNetList();
  stream.WritePtr(table && table->owner ? table : nullptr);
}

void DPrtImpPic::Read(DStream& stream) {
  if (stream.version == 10) {
    Read10(stream);
    return;
  }
  NCommon::NFile& f = stream.File();
  ReadBlock(f);
  if (sectionCount < 0 || sectionCapacity < 0 || sectionCount > sectionCapacity || sectionCapacity > maxSections)
    throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
  int32_t n = 0, delta = 0;
  f >> n >> delta;
  // Bounds the count by what the stream can still hold, so a damaged number cannot cause a huge
  // allocation.
  if (n < 0 || n > stream.BytesLeft() / pinSize) throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
  pins.Flush();
  pins.SetDelta(5);
  if (pins.size < n) pins.Resize(n);  // the count was checked against the bytes left
  for (int i = 0; i < n; ++i) {
    DPrtImpPin pin;
    f.Get(static_cast<DPrtImpPinData*>(&pin), sizeof(DPrtImpPinData));
    pin.number[7] = pin.name[7] = pin.net[7] = 0;
    std::memset(pin.padSlot, 0, sizeof pin.padSlot);
    pins.Add(pin);
  }
  // The pins were read with a step of 5; the stored step applies from here on, and zero or less
  // becomes 5.
  pins.SetDelta(delta > 0 ? delta : 5);
  param.Read(stream);
  part = DCast<DPrtPic>(stream.ReadPtr());
  if (!part) throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
  // The stored use count includes this placement.
  attached = 1;
  delete[] sections;
  sections = nullptr;
  int count = sectionCount;
  // The count restarts at zero and rises with each accepted section, so an error half-way leaves
  // no count beyond the filled slots.
  sectionCount = 0;
  if (sectionCapacity > 0) AllocSections(sectionCapacity, "DPrtImpPic::Read");
  for (int i = 0; i < count; ++i) {
    auto* section = DCast<DSymImpPic>(stream.ReadPtr());
    // A section read already must name this placement.
    if (!section || (section->placedPart && section->placedPart != this))
      throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
    for (int k = 0; k < i; ++k)
      if (sections[k] == section) throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
    // Taken at once: a second part listing it fails, and its own record must agree.
    section->placedPart = this;
    sections[i] = section;
    sectionCount = i + 1;
  }
  netList = DCast<DNetListPic>(stream.ReadPtr());
  netListSerial = netList ? netList->GetSerial() : 0;
  // A section that named this placement must be one of its own.
  for (DSymImpPic* claim : claims) {
    bool listed = false;
    for (int i = 0; i < sectionCount; ++i) listed |= sections[i] == claim;
    if (!listed) throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
  }
  claims.Flush();
  recordRead = 1;
}

void DPrtImpPic::Read10(DStream& stream) {
  NCommon::NFile& f = stream.File();
  int32_t a[4];
  for (int32_t& v : a) v = DReadInt32(stream);
  // Each coordinate is the sum of two stored numbers: 100, 200, 5, 7 give 105 and 207 before
  // scaling. The sum is made in 64 bits so that it cannot overflow.
  position = DPoint(DScaleVersion10(int64_t(a[0]) + a[2]), DScaleVersion10(int64_t(a[1]) + a[3]));
  int32_t turns = DReadInt32(stream);
  // A quarter turn is 90000. The remainder is shifted to 0..3 because it can be negative: -1
  // becomes 3 and gives 270000, 5 becomes 1 and gives 90000.
  placement.angle = DAngle(((turns % 4) + 4) % 4 * 90000);
  int32_t mirror = DReadInt32(stream);
  // An unset value leaves the constructor's default in place; the side below is treated the same
  // way.
  if (!DIsUnsetVersion10(mirror)) placement.mirror = mirror;
  DReadTextProp10(stream, identProp);
  prefix.ReadRecord(f);
  int32_t r[4];
  for (int32_t& v : r) v = DReadScaled10(stream);
  overRect = DRect(r[0], r[1], r[2], r[3]);
  // Values without a target are still read, since skipping one would shift everything after it.
  DReadInt32(stream);
  int32_t capacity = DReadInt32(stream);
  DReadInt32(stream);  // the section count: the sections found below decide
  DReadInt32(stream);
  DReadInt32(stream);
  f.Read(component, componentSize);
  component[componentSize - 1] = 0;
  DReadInt32(stream);
  keep = DReadInt32(stream) != 0;
  int32_t side = DReadInt32(stream);
  if (!DIsUnsetVersion10(side)) placement.side = NormSide(side);
  identNumber = 0;
  netListUses = 0;
  if (capacity < 0 || capacity > maxSections) throw NCommon::ReadFileError(0, "DPrtImpPic::Read");

  DReadInt32(stream);
  int32_t n = DReadInt32(stream);
  DReadInt32(stream);
  if (n < 0 || n > stream.BytesLeft() / pinSize) throw NCommon::ReadFileError(0, "DPrtImpPic::Read");
  pins.Flush();
  for (int i = 0; i < n; ++i) {
    DPrtImpPin pin;
    f.Read(pin.number, 8);
    f.Read(pin.name, 8);
    f.Read(pin.net, 8);
    pin.number[7] = pin.name[7] = pin.net[7] = 0;
    int32_t x = DReadScaled10(stream), y = DReadScaled10(stream);
    int32_t type = DReadInt32(stream), on = DReadInt32(stream);
    DReadInt32(stream);
    pin.position = DPoint(x, y);
    pin.padProp.layer = 0;
    pin.padProp.pad = DIsUnsetVersion10(type) ? 0 : type;
    pin.padProp.flags = 7;
    pin.connected = on != 0;
    pins.Add(pin);
  }
  param.Read(stream);
  NCommon::NConstString<32> name;
  name.ReadRecord(f);
  DProjectPic* project = GetProject();
  part = project ? dynamic_cast<DPrtPic*>(project->FindObject(name)) : nullptr;
  if (!part) throw NError(0, "Ошибка чтения версии 10: Корпус");
  // Counted here and marked as attached, so Attach does not count the same use again.
  ++part->useCount;
  attached = 1;
  delete[] sections;
  sections = nullptr;
  sectionCount = 0;
  sectionCapacity = 0;
  if (capacity > 0) AllocSections(capacity, "DPrtImpPic::Read");
  for (int i = 0; i < capacity; ++i) {
    // Read before the tests below, so the stream stays in step even for an empty slot. There is
    // one key per slot, 0 meaning none.
    int32_t key = DReadInt32(stream);
    if (key == 0 || !project) continue;
    V10Section find(key, this);
    project->ForEach(find);
    // Found sections are kept in order without gaps.
    if (find.found) sections[sectionCount++] = find.found;
  }
  netList = nullptr;
}
