/*
 * Models a pad as three pieces, the pad point, the number text and the name text, each with its
 * own selected flag. The flags decide the class bits and which piece takes or gives properties.
 * Files and undo records share one packed block through ToBlock and FromBlock, except version 10
 * files, which are read field by field. Geometry, layer and font work goes through the view that
 * Parts builds over the pad's own fields.
 */
#include "dprtpinpic.h"

#include <cstring>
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

using NCommon::NError;

namespace {

#pragma pack(push, 1)
// The stored pad, written as it stands.
struct PrtPinBlock {
  DPoint position;
  DPrtPinProp padProp;
  DTextProp numberProp;
  DTextProp nameProp;
  char number[8];
};
#pragma pack(pop)
// Position and padProp take 15 bytes, as in the 44-byte pin record of a placement, and the number
// takes 8, which leaves 21 for each text group: 15 + 2 * 21 + 8 = 65. A change in the size of a
// group breaks reading of stored files.
static_assert(sizeof(PrtPinBlock) == DPrtPinPic::blockSize, "stored pad block");

// The groups' assignment skips unset fields: stored forms are copied whole.
template <class T>
void Raw(T& to, const T& from) {
  std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof(T));
}

PrtPinBlock ToBlock(const DPrtPinPic& pad) {
  PrtPinBlock b;
  b.position = pad.position;
  Raw(b.padProp, pad.padProp);
  Raw(b.numberProp, pad.numberProp);
  Raw(b.nameProp, pad.nameProp);
  // The zero fill gives the bytes after the text a fixed value: "12" is stored as two characters
  // and six zeros. The copy leaves out the terminator and has no bound of its own, so the text
  // must fit in 8 bytes.
  std::memset(b.number, 0, sizeof b.number);
  std::memcpy(b.number, pad.number.Text(), std::strlen(pad.number.Text()));
  return b;
}

void FromBlock(DPrtPinPic& pad, PrtPinBlock& b) {
  pad.position = b.position;
  Raw(pad.padProp, b.padProp);
  Raw(pad.numberProp, b.numberProp);
  Raw(pad.nameProp, b.nameProp);
  // A stored number may fill all eight bytes with no terminator; it then comes back as its first
  // seven characters.
  b.number[sizeof b.number - 1] = 0;
  pad.number = b.number;
}

// Hands out the pad's own fields, so calls on the temporary change the pad. The name group comes
// before the number group here, the reverse of the block; each flag must follow its own group.
DPinParts<uint8_t> Parts(DPrtPinPic& pad) {
  return {pad.position,     pad.padProp.layer, pad.padSelected,   pad.nameProp,
          pad.nameSelected, pad.numberProp,    pad.numberSelected};
}

}  // namespace

DPrtPinPic::DPrtPinPic(DOwnerPic* owner) : DGraphObjectPic(owner), padSelected(0), numberSelected(0), nameSelected(0) {
  padProp.flags = newSides;
}

DPrtPinPic::DPrtPinPic(DPoint p, DPrtPinProp& prop, NCommon::NConstString<8> text, DTextProp& numberText,
                       DTextProp& nameText)
    : DPrtPinPic(static_cast<DOwnerPic*>(nullptr)) {
  position = p;
  // This assignment skips unset fields, so flags keeps newSides from the delegated constructor
  // when prop leaves it unset.
  padProp = prop;
  number = text;
  numberProp.Assign(numberText);
  nameProp.Assign(nameText);
}

int DPrtPinPic::GetObjType() { return otPrtPin; }

unsigned DPrtPinPic::GetClass() const {
  // Nothing selected gives 0; pad and number together give 0x100 | 0x400 = 0x500.
  return (padSelected ? +ocPrtPin : 0u) | (nameSelected ? +ocPrtPinName : 0u) | (numberSelected ? +ocPrtPinNum : 0u);
}

void DPrtPinPic::Attach() {}

DBasePic* DPrtPinPic::Copy() {
  DPrtPinPic* copy = new (std::nothrow) DPrtPinPic(*this);
  if (!copy) throw NError(0, "DPrtPinPic::Copy");
  // The copy constructor brings the flags along, but the new pad starts with no piece selected.
  copy->padSelected = copy->numberSelected = copy->nameSelected = 0;
  return copy;
}

DBasePic* DPrtPinPic::NextCopy() {
  DPrtPinPic* copy = new (std::nothrow) DPrtPinPic(*this);
  if (!copy) throw NError(0, "DPrtPinPic::NextCopy");
  copy->padSelected = copy->numberSelected = copy->nameSelected = 0;
  // The next number is derived from this pad's number alone; the owner's other pads are not
  // consulted, so it may already be in use.
  copy->number = IncrementName(number.Text());
  return copy;
}

void DPrtPinPic::ReadBlock10(DStream& stream) {
  int32_t layer = DReadInt32(stream);
  position = DReadPoint10(stream);
  int32_t type = DReadInt32(stream);
  // An unset layer or type leaves the value the pad already has. The reads themselves must stay in
  // this order, since the stream is sequential.
  if (!DIsUnsetVersion10(layer)) padProp.layer = layer;
  if (!DIsUnsetVersion10(type)) padProp.pad = type;
  DReadTextProp10(stream, numberProp);
  DReadTextProp10(stream, nameProp);
  number.ReadRecord(stream.File());
}

void DPrtPinPic::Read(DStream& stream) {
  if (stream.version == 10) {
    ReadBlock10(stream);
    return;
  }
  PrtPinBlock b;
  stream.Read(&b, sizeof b);
  FromBlock(*this, b);
}

void DPrtPinPic::Write(DStream& stream) {
  PrtPinBlock b = ToBlock(*this);
  stream.Write(&b, sizeof b);
}

void DPrtPinPic::SaveState() {
  DUndo* undo = GetUndo();
  // Without an undo there is nothing to record into. The selected flags are not part of the
  // record, so Restore leaves them as they are.
  if (!undo) return;
  undo->OpenObject();
  PrtPinBlock b = ToBlock(*this);
  undo->Write(&b, sizeof b);
  undo->CloseObject(this);
}

void DPrtPinPic::Restore(DUndo* undo) {
  PrtPinBlock b;
  undo->Read(&b, sizeof b);
  FromBlock(*this, b);
}

DRect DPrtPinPic::NumberRect() const { return DLibraryIO::TextRect(numberProp, number.Text()); }
// A pad holds no name text, as the placement supplies it when drawing, so the area is measured on
// a fixed sample.
DRect DPrtPinPic::NameRect() const { return DLibraryIO::TextRect(nameProp, DLibraryIO::sample); }

DRect DPrtPinPic::GetOverRect() const {
  // Starts as an empty rectangle at the pad point, so the result covers the point and both texts
  // but not the pad's shape.
  DRect r(position, position);
  r.Grow(NumberRect());
  r.Grow(NameRect());
  return r;
}

void DPrtPinPic::Move(DPoint d) { Parts(*this).Move(d); }

void DPrtPinPic::Rotate(DPoint c, DAngle a) { Parts(*this).Rotate(c, a); }

void DPrtPinPic::Mirror(DPoint a, DPoint b) { Parts(*this).Mirror(a, b); }

void DPrtPinPic::SetPProp(DProp& p) {
  // Unset fields of the incoming group are skipped, so an edit that sets only the layer leaves the
  // other pad fields alone.
  if (padSelected) padProp = p.prtPinProp;
  Parts(*this).SetTextProps(p);
}

void DPrtPinPic::GetPProp(DProp& p) {
  if (padSelected) p.prtPinProp.Append(padProp);
  Parts(*this).GetTextProps(p);
}

void DPrtPinPic::SetText(int, NCommon::NString& text, DTextProp& prop) {
  number = text.Text();
  numberProp = prop;
}

void DPrtPinPic::Only(uint8_t& flag) {
  // flag refers to one of these three fields, so it has to be set after the clearing.
  padSelected = numberSelected = nameSelected = 0;
  flag = 1;
}

void DPrtPinPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  // The pad point needs an exact coordinate match. The text tests below run only while selector is
  // null, so a pad that is already in a selection can react here only through its pad point.
  if (IsLayerActive(padProp.layer) && p == position) {
    Only(padSelected);
    DoSelect(set);
  }
  if (!selector && IsLayerActive(numberProp.layer) && NumberRect().IsPointInside(p)) {
    Only(numberSelected);
    DoSelect(set);
  }
  if (!selector && IsLayerActive(nameProp.layer) && NameRect().IsPointInside(p)) {
    Only(nameSelected);
    DoSelect(set);
  }
}

void DPrtPinPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (IsLayerActive(padProp.layer) && r.IsPointInside(position)) {
    // Drops text flags left from before; the tests below set them again for the texts the
    // rectangle meets.
    Only(padSelected);
    DoSelect(set);
  }
  if (IsLayerActive(numberProp.layer) && r.IsAccross(NumberRect())) {
    // Outside a selection old flags are stale and are cleared first. Inside one, the flag is added
    // to those already set, so a single rectangle can take several pieces.
    if (!selector) Only(numberSelected);
    numberSelected = 1;
    DoSelect(set);
  }
  if (IsLayerActive(nameProp.layer) && r.IsAccross(NameRect())) {
    if (!selector) Only(nameSelected);
    nameSelected = 1;
    DoSelect(set);
  }
}

void DPrtPinPic::Select(DSelectorPic& set) {
  Parts(*this).SelectAll();
  DoSelect(set);
}

int DPrtPinPic::BehindCursor(DPoint p) {
  // 2 means the piece under the cursor is selected, 1 that it is not. The first piece hit decides:
  // a pad point lying over a selected number still gives 1 when the pad itself is unselected.
  if (IsLayerActive(padProp.layer) && p == position) return selector && padSelected ? 2 : 1;
  if (IsLayerActive(numberProp.layer) && NumberRect().IsPointInside(p)) return selector && numberSelected ? 2 : 1;
  if (IsLayerActive(nameProp.layer) && NameRect().IsPointInside(p)) return selector && nameSelected ? 2 : 1;
  return 0;
}

bool DPrtPinPic::BehindText(DPoint p, NCommon::NString& text, DTextProp& prop) {
  if (!IsLayerActive(numberProp.layer) || !NumberRect().IsPointInside(p)) return false;
  text = number.Text();
  // A raw copy also carries over unset fields, which assignment would skip, leaving the caller's
  // old values in prop.
  Raw(prop, numberProp);
  return true;
}

void DPrtPinPic::CorrectLayers() { Parts(*this).CorrectLayers(); }

bool DPrtPinPic::CanDelLayer(int layer) { return Parts(*this).CanDelLayer(layer); }

void DPrtPinPic::CorrectFonts() { Parts(*this).CorrectFonts(); }

bool DPrtPinPic::CanDelFont(int font) { return Parts(*this).CanDelFont(font); }

void DPrtPinPic::Draw(DContext& context) {
  context.DrawPadPoint(position, padProp.layer);
  context.DrawText(numberProp, number.Text(), false);
  // Uses the same sample as NameRect, so the frame shown corresponds to the area tested for
  // selection.
  DLibraryIO::DrawTextFrame(context, nameProp, DLibraryIO::sample);
}

void DPrtPinPic::Draw(DContext& context, bool mark, const char* name) {
  // mark governs the pad point alone; number and name are drawn either way, and a null name counts
  // as empty text.
  if (mark) context.DrawPadPoint(position, padProp.layer);
  context.DrawText(numberProp, number.Text(), false);
  context.DrawText(nameProp, name ? name : "", false);
}

bool DPrtPinPic::SnapPoint(DSnapInfo& snap) {
  if (!(snap.mask & DSnapInfo::spPin) || !IsLayerActive(padProp.layer)) return false;
  return snap.TryPoint(position, DSnapInfo::spPin);
}
