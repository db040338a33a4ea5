/*
 * Stores, edits, draws and hit-tests one symbol pin made of a mark, a name and a list of numbers
 * indexed by section. Geometry, layer and font work goes through a DPinParts built over the pin's
 * own members, while three flags record which parts are selected. The current file format and the
 * undo journal share one packed block for everything but the numbers. The file puts that block
 * first and the journal puts the numbers first, so each reader must follow its own writer. The
 * selection flags are stored in neither.
 */
#include "dsympinpic.h"

#include <cstring>
#include <memory>
#include <new>

#include "daliaspic.h"
#include "dcontext.h"
#include "dlibraryio.h"
#include "dpinparts.h"
#include "dprimio.h"
#include "dselectorpic.h"
#include "dsnapinfo.h"
#include "dstream.h"
#include "dundo.h"

using NCommon::NConstString;
using NCommon::NError;

namespace {

#pragma pack(push, 1)
// The stored pin without its numbers.
struct SymPinBlock {
  DPoint point;
  DSymPinProp pinProp;
  DTextProp numberProp;
  DTextProp nameProp;
  char name[8];
  int32_t count;
  int32_t reserved;
};
#pragma pack(pop)
// The block is written and read as raw bytes, so its size is part of the file format: a changed
// field or lost packing would shift the number records that follow it.
static_assert(sizeof(SymPinBlock) == DSymPinPic::blockSize, "stored pin block");

// The groups' assignment skips unset fields: stored forms are copied whole.
template <class T>
void Raw(T& to, const T& from) {
  std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof(T));
}

SymPinBlock ToBlock(const DSymPinPic& pin) {
  SymPinBlock b;
  b.point = pin.point;
  Raw(b.pinProp, pin.pinProp);
  Raw(b.numberProp, pin.numberProp);
  Raw(b.nameProp, pin.nameProp);
  // Zero fill comes first, so the bytes after a short name are stored as zeros: a two-character
  // name is followed by six of them.
  std::memset(b.name, 0, sizeof b.name);
  std::memcpy(b.name, pin.name.Text(), std::strlen(pin.name.Text()));
  b.count = pin.numberCount;
  b.reserved = pin.reserved;
  return b;
}

// Everything but the numbers and their count.
void FromBlock(DSymPinPic& pin, SymPinBlock& b) {
  pin.point = b.point;
  Raw(pin.pinProp, b.pinProp);
  Raw(pin.numberProp, b.numberProp);
  Raw(pin.nameProp, b.nameProp);
  // A stored name may fill all 8 bytes. The forced terminator cuts it to 7 characters before it is
  // used as a C string, which is why b is not const.
  b.name[sizeof b.name - 1] = 0;
  pin.name = b.name;
  pin.reserved = b.reserved;
}

// The result works on the pin's own members, so callers need no write-back. The order matters: the
// name pair comes before the number pair, and as both have the same types, a swap would still
// compile.
DPinParts<bool> Parts(DSymPinPic& pin) {
  return {pin.point,        pin.pinProp.layer, pin.markSelected,  pin.nameProp,
          pin.nameSelected, pin.numberProp,    pin.numberSelected};
}

}  // namespace

DSymPinPic::DSymPinPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), numberCount(0), reserved(0), numbers(nullptr), markSelected(false), numberSelected(false),
      nameSelected(false) {}

DSymPinPic::DSymPinPic(DPoint p, DSymPinProp& prop, NConstString<8> pinName, DTextProp& nameText, DTextProp& numberText)
    : DSymPinPic(nullptr) {
  point = p;
  pinProp = prop;
  name = pinName;
  nameProp.Assign(nameText);
  numberProp.Assign(numberText);
}

// The count starts at 0 with a null array because Resize copies numberCount old entries. The copy
// gets its own array of numbers and starts with nothing selected.
DSymPinPic::DSymPinPic(const DSymPinPic& other)
    : DGraphObjectPic(other), point(other.point), pinProp(other.pinProp), numberProp(other.numberProp),
      nameProp(other.nameProp), name(other.name), numberCount(0), reserved(other.reserved), numbers(nullptr),
      markSelected(false), numberSelected(false), nameSelected(false) {
  Resize(other.numberCount);
  for (int i = 0; i < numberCount; ++i) numbers[i] = other.numbers[i];
}

DSymPinPic::~DSymPinPic() { delete[] numbers; }

int DSymPinPic::GetObjType() { return otSymPin; }

// Combines one bit per selected part: mark and number together give 4 | 16 = 20, and an unselected
// pin gives 0.
unsigned DSymPinPic::GetClass() const {
  return (markSelected ? +ocSymPin : 0u) | (nameSelected ? +ocSymPinName : 0u) | (numberSelected ? +ocSymPinNum : 0u);
}

// The new array is allocated before the old one is freed, so a failed allocation leaves the pin as
// it was. Going from 2 to 4 keeps entries 0 and 1; going to 0 leaves a null array.
int DSymPinPic::Resize(int n) {
  if (n < 0) throw NError(0, "DSymPinPic::Resize: отрицательный размер");
  NConstString<8>* fresh = nullptr;
  if (n > 0) {
    fresh = new (std::nothrow) NConstString<8>[n];
    if (!fresh) throw NError(0, "DSymPinPic::Resize");
    for (int i = 0; i < n && i < numberCount; ++i) fresh[i] = numbers[i];
  }
  delete[] numbers;
  numbers = fresh;
  numberCount = n;
  return n;
}

const char* DSymPinPic::GetNumber(int section) const {
  if (!numbers || section < 0 || section >= numberCount) return nullptr;
  return numbers[section].Text();
}

DBasePic* DSymPinPic::Copy() {
  DSymPinPic* copy = new (std::nothrow) DSymPinPic(*this);
  if (!copy) throw NError(0, "DSymPinPic::Copy");
  return copy;
}

DBasePic* DSymPinPic::NextCopy() {
  DSymPinPic* copy = static_cast<DSymPinPic*>(Copy());
  copy->name = IncrementName(name.Text());
  return copy;
}

// Each number takes numberSize bytes, so 3 numbers need at least 24 bytes left. The product is
// widened first: 300000000 * 8 would not fit in 32 bits and could pass as a small value. Only the
// error raised depends on fromJournal.
int DSymPinPic::CheckCount(int32_t n, long long bytesLeft, bool fromJournal) {
  if (n >= 0 && static_cast<long long>(n) * numberSize <= bytesLeft) return n;
  if (fromJournal) throw NError(0, "DUndo::Read");
  throw NCommon::ReadFileError(0, "DSymPinPic::Read: неверное число номеров");
}

// Reads the version 10 fields one by one in stored order. A layer or type marked as unset leaves
// the pin's current value alone. The number count comes next in the stream and is left to Read.
void DSymPinPic::ReadBlock10(DStream& stream) {
  point = DReadPoint10(stream);
  int32_t layer = DReadInt32(stream), type = DReadInt32(stream);
  if (!DIsUnsetVersion10(layer)) pinProp.layer = layer;
  if (!DIsUnsetVersion10(type)) pinProp.type = type;
  DReadTextProp10(stream, numberProp);
  DReadTextProp10(stream, nameProp);
  name.ReadRecord(stream.File());
  reserved = 0;
}

void DSymPinPic::Read(DStream& stream) {
  int32_t n = 0;
  if (stream.version == 10) {
    ReadBlock10(stream);
    stream >> n;
  } else {
    SymPinBlock b;
    stream.Read(&b, sizeof b);
    FromBlock(*this, b);
    n = b.count;
  }
  // The count is checked before Resize allocates, so a damaged file cannot ask for more numbers
  // than its remaining bytes could hold.
  Resize(CheckCount(n, stream.BytesLeft(), false));
  for (int i = 0; i < numberCount; ++i) numbers[i].ReadRecord(stream.File());
}

void DSymPinPic::Write(DStream& stream) {
  SymPinBlock b = ToBlock(*this);
  stream.Write(&b, sizeof b);
  for (int i = 0; i < numberCount; ++i) numbers[i].WriteRecord(stream.File());
}

void DSymPinPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  *undo << numberCount;
  // The numbers go ahead of the block, with their count in front, because Restore sizes its array
  // before it reads the rest.
  for (int i = 0; i < numberCount; ++i) numbers[i].WriteRecord(*undo);
  SymPinBlock b = ToBlock(*this);
  undo->Write(&b, sizeof b);
  undo->CloseObject(this);
}

void DSymPinPic::Restore(DUndo* undo) {
  int32_t n = 0;
  *undo >> n;
  n = CheckCount(n, undo->Size(), true);
  // Everything is read into locals first. If a read throws, the pin keeps its old state and the
  // unique_ptr frees the new array.
  std::unique_ptr<NConstString<8>[]> fresh(n ? new NConstString<8>[n] : nullptr);
  for (int i = 0; i < n; ++i) fresh[i].ReadRecord(*undo);
  SymPinBlock b;
  undo->Read(&b, sizeof b);
  // FromBlock leaves the block's count unused; numberCount is set from the checked n, so it
  // matches the array taken over here.
  FromBlock(*this, b);
  delete[] numbers;
  numbers = fresh.release();
  numberCount = n;
}

DRect DSymPinPic::NameRect() const { return DLibraryIO::TextRect(nameProp, name.Text()); }
// Measured on the sample text, not on a stored number, so the rectangle is the same whichever
// section is shown and matches the frame drawn in the symbol window.
DRect DSymPinPic::NumberRect() const { return DLibraryIO::TextRect(numberProp, DLibraryIO::sample); }

DRect DSymPinPic::GetOverRect() const {
  DRect r(point, point);
  r.Grow(NameRect());
  r.Grow(NumberRect());
  return r;
}

void DSymPinPic::Move(DPoint d) { Parts(*this).Move(d); }

void DSymPinPic::Rotate(DPoint c, DAngle a) { Parts(*this).Rotate(c, a); }

void DSymPinPic::Mirror(DPoint a, DPoint b) { Parts(*this).Mirror(a, b); }

// Assignment skips unset fields, so properties left unset in p keep their present values on the
// pin.
void DSymPinPic::SetPProp(DProp& p) {
  if (markSelected) pinProp = p.symPinProp;
  Parts(*this).SetTextProps(p);
}

void DSymPinPic::GetPProp(DProp& p) {
  if (markSelected) p.symPinProp.Append(pinProp);
  Parts(*this).GetTextProps(p);
}

void DSymPinPic::SetText(int, NCommon::NString& text, DTextProp& prop) {
  name = text.Text();
  nameProp = prop;
}

// Flags are cleared only while the pin has no selector; once it has one, a hit adds its part to
// those already selected.
void DSymPinPic::Hit(bool& flag, DSelectorPic& set) {
  if (!selector) markSelected = nameSelected = numberSelected = false;
  flag = true;
  DoSelect(set);
}

// The three tests are independent, so one point can hit several parts. The mark needs an exact
// match with the pin's point, while the texts accept any point inside their rectangles.
void DSymPinPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (IsLayerActive(pinProp.layer) && p == point) Hit(markSelected, set);
  if (IsLayerActive(nameProp.layer) && NameRect().IsPointInside(p)) Hit(nameSelected, set);
  if (IsLayerActive(numberProp.layer) && NumberRect().IsPointInside(p)) Hit(numberSelected, set);
}

void DSymPinPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (IsLayerActive(pinProp.layer) && r.IsPointInside(point)) Hit(markSelected, set);
  if (IsLayerActive(nameProp.layer) && r.IsAccross(NameRect())) Hit(nameSelected, set);
  if (IsLayerActive(numberProp.layer) && r.IsAccross(NumberRect())) Hit(numberSelected, set);
}

void DSymPinPic::Select(DSelectorPic& set) {
  Parts(*this).SelectAll();
  DoSelect(set);
}

// Gives 0 for a miss, 1 for a hit and 2 when the part hit is already selected. The first match
// decides: where mark and name overlap, a selected name under an unselected mark still gives 1.
int DSymPinPic::BehindCursor(DPoint p) {
  if (IsLayerActive(pinProp.layer) && p == point) return selector && markSelected ? 2 : 1;
  if (IsLayerActive(nameProp.layer) && NameRect().IsPointInside(p)) return selector && nameSelected ? 2 : 1;
  if (IsLayerActive(numberProp.layer) && NumberRect().IsPointInside(p)) return selector && numberSelected ? 2 : 1;
  return 0;
}

bool DSymPinPic::BehindText(DPoint p, NCommon::NString& text, DTextProp& prop) {
  if (!IsLayerActive(nameProp.layer) || !NameRect().IsPointInside(p)) return false;
  text = name.Text();
  // Copied raw so that the caller receives unset fields too, instead of keeping its own values
  // there.
  Raw(prop, nameProp);
  return true;
}

void DSymPinPic::CorrectLayers() { Parts(*this).CorrectLayers(); }

bool DSymPinPic::CanDelLayer(int layer) { return Parts(*this).CanDelLayer(layer); }

void DSymPinPic::CorrectFonts() { Parts(*this).CorrectFonts(); }

bool DSymPinPic::CanDelFont(int font) { return Parts(*this).CanDelFont(font); }

void DSymPinPic::Draw(DContext& context) {
  context.DrawCross(point, pinProp.layer);
  context.DrawText(nameProp, name.Text(), false);
  DLibraryIO::DrawTextFrame(context, numberProp, DLibraryIO::sample);
}

void DSymPinPic::Draw(DContext& context, bool noMark, int section) {
  if (!noMark) context.DrawCross(point, pinProp.layer);
  context.DrawText(nameProp, name.Text(), false);
  // A section outside the pin's numbers gives null, and then no number is drawn.
  if (const char* number = GetNumber(section)) context.DrawText(numberProp, number, false);
}

bool DSymPinPic::SnapPoint(DSnapInfo& snap) {
  if (!(snap.mask & DSnapInfo::spPin) || !IsLayerActive(pinProp.layer)) return false;
  return snap.TryPoint(point, DSnapInfo::spPin);
}
