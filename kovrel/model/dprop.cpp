// Property groups: selective assignment, merge of a selection, clear and match.
#include "dprop.h"

#include <cstddef>
#include <cstring>

// The bundle is kept as raw bytes, so these offsets are part of its format, and a group that grows
// or moves must stop the build. The odd starts leave no room for alignment padding: a text group
// takes 21 bytes, from 7 to 28 and again from 35 to 56.
static_assert(offsetof(DProp, textProp) == 7 && offsetof(DProp, wireProp) == 28, "bundle layout");
static_assert(offsetof(DProp, wireNameProp) == 35 && offsetof(DProp, symPinProp) == 56, "bundle layout");
static_assert(offsetof(DProp, prtPinProp) == 59 && offsetof(DProp, pinNameProp) == 66, "bundle layout");
static_assert(offsetof(DProp, pinNumberProp) == 87 && offsetof(DProp, symImpProp) == 108, "bundle layout");
static_assert(offsetof(DProp, prtImpProp) == 113 && offsetof(DProp, symIdentProp) == 119, "bundle layout");
static_assert(offsetof(DProp, prtIdentProp) == 140 && offsetof(DProp, roadProp) == 161, "bundle layout");
static_assert(offsetof(DProp, viaProp) == 167 && offsetof(DProp, spareTextProp) == 171, "bundle layout");
static_assert(offsetof(DProp, lineMode) == 192 && offsetof(DProp, wireMode) == 196, "bundle layout");
static_assert(offsetof(DProp, netName) == 200 && offsetof(DProp, reserved) == 208, "bundle layout");
static_assert(offsetof(DProp, spare) == 211 && offsetof(DProp, sideFilter) == 215, "bundle layout");
static_assert(offsetof(DTextProp, height) == 8 && offsetof(DTextProp, angle) == 12, "text group layout");
static_assert(offsetof(DTextProp, layer) == 16 && offsetof(DTextProp, font) == 18, "text group layout");
// With flags at 6 the group ends after one more byte: it starts at 59 in the bundle and
// pinNameProp follows at 66.
static_assert(offsetof(DPrtPinProp, pad) == 2 && offsetof(DPrtPinProp, flags) == 6, "pin group layout");

namespace {

// Angles follow the rules of DIntProp, with DAngle's own merge.
void AssignAngle(DAngle& to, DAngle src) {
  // An angle that is not real leaves the target as it was, so a partly filled source changes only
  // what it names.
  if (src.IsReal()) to = src;
}
// An angle that is not real on either side agrees with whatever the other side holds.
bool MatchAngle(DAngle a, DAngle b) { return !a.IsReal() || !b.IsReal() || a == b; }

// Signed bit fields: a real value has its top bit clear, i.e. is not negative.
inline int AssignBits(int to, int src) { return src >= 0 ? src : to; }
// Merges one more value into a running result: -1 means nothing seen yet, -2 means the values
// differ. Starting from -1, the values 1, 1, 0 give 1, 1, -2, and a later 1 keeps -2. A negative p
// adds nothing, so a mixed source does not make the result mixed.
inline int AppendBits(int to, int p) {
  if (p < 0 || p == to) return to;
  return to == -1 ? p : -2;
}
// Not transitive: 0 matches -1 and -1 matches 1, yet 0 does not match 1. Do not group or sort by
// it.
inline bool MatchBits(int a, int b) { return a < 0 || b < 0 || a == b; }

// Only the filter side can be a wildcard. Filter -1 accepts value 500, but filter 500 rejects
// value -1.
bool FilterField(int filter, int value) { return filter < 0 || filter == value; }

}  // namespace

// ---- DLineProp

DLineProp& DLineProp::operator=(const DLineProp& src) {
  // An overlay rather than a copy: fields unset in the source keep their old values here, so
  // assigning a cleared group changes nothing.
  width.Assign(src.width);
  style.Assign(src.style);
  layer.Assign(src.layer);
  return *this;
}

// Gathers one more object of a selection. The result must have been cleared first, or its old
// values count as part of the selection.
void DLineProp::Append(const DLineProp& p) {
  width.Append(p.width);
  style.Append(p.style);
  layer.Append(p.layer);
}

void DLineProp::Clear() {
  width = -1;
  style = -1;
  layer = -1;
}

bool DLineProp::Match(const DLineProp& o) const {
  return width.Match(o.width) && style.Match(o.style) && layer.Match(o.layer);
}

// The right operand is a filter, so the operands cannot be swapped. Match, in contrast, lets an
// unset field on either side pass.
bool DLineProp::operator==(const DLineProp& f) const {
  return FilterField(f.width, width) && FilterField(f.style, style) && FilterField(f.layer, layer);
}

// ---- DTextProp

DTextProp::DTextProp() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

DTextProp& DTextProp::operator=(const DTextProp& src) {
  // The position is deliberately absent below: setting a style on a text must not move it. Assign
  // is the variant that carries the position too.
  if (this == &src) return *this;
  height.Assign(src.height);
  AssignAngle(angle, src.angle);
  layer.Assign(src.layer);
  font.Assign(src.font);
  hAlign = AssignBits(hAlign, src.hAlign);
  vAlign = AssignBits(vAlign, src.vAlign);
  mirror = AssignBits(mirror, src.mirror);
  bold = AssignBits(bold, src.bold);
  italic = AssignBits(italic, src.italic);
  underline = AssignBits(underline, src.underline);
  return *this;
}

void DTextProp::Assign(const DTextProp& src) {
  *this = src;
  // Copied unconditionally, since a point has no unset state here.
  position = src.position;
}

// The position takes no part in the merge, nor in Clear and Match; it keeps whatever it held.
void DTextProp::Append(const DTextProp& p) {
  height.Append(p.height);
  angle.Append(p.angle);
  layer.Append(p.layer);
  font.Append(p.font);
  hAlign = AppendBits(hAlign, p.hAlign);
  vAlign = AppendBits(vAlign, p.vAlign);
  mirror = AppendBits(mirror, p.mirror);
  bold = AppendBits(bold, p.bold);
  italic = AppendBits(italic, p.italic);
  underline = AppendBits(underline, p.underline);
}

void DTextProp::Clear() {
  height = -1;
  // An angle has its own marker for unset, where the other fields use -1.
  angle = DAngle::Raw(DAngle::notSet);
  layer = -1;
  font = -1;
  hAlign = -1;
  vAlign = -1;
  mirror = -1;
  bold = -1;
  italic = -1;
  underline = -1;
}

bool DTextProp::Match(const DTextProp& o) const {
  return height.Match(o.height) && MatchAngle(angle, o.angle) && layer.Match(o.layer) && font.Match(o.font) &&
         MatchBits(hAlign, o.hAlign) && MatchBits(vAlign, o.vAlign) && MatchBits(mirror, o.mirror) &&
         MatchBits(bold, o.bold) && MatchBits(italic, o.italic) && MatchBits(underline, o.underline);
}

void DTextProp::CalcSize(const char* text, DRect* out, int length) const {
  // Each character counts as 6/8 of the height, whatever the text says: 4 characters at height 375
  // give 4 * 375 * 6 / 8 = 1125. The product is formed in 64 bits because it can pass 32 bits
  // before the division, which drops the fraction.
  int64_t w = int64_t(length) * int64_t(height.value) * 6 / 8;
  *out = DRect(0, 0, static_cast<int32_t>(static_cast<uint32_t>(w)), height.value);
  out->Norm();
}

void DTextProp::CalcDimension(const char* text, DRect* out, int length) const {
  CalcSize(text, out, length);
  int64_t w = int64_t(length) * int64_t(height.value) * 6 / 8;
  int64_t h = height.value;
  // Shifts the box, which starts at 0,0, so that the anchor lands on the aligned point. With width
  // 1125 and height 375, centre and middle give -562 and -187, halves being cut toward zero. Left,
  // bottom and unset alignments shift nothing.
  int64_t dx = hAlign == alignCenter ? -(w / 2) : hAlign == alignRight ? -w : 0;
  int64_t dy = vAlign == alignTop ? -h : vAlign == alignMiddle ? -(h / 2) : 0;
  out->Move(DPoint(static_cast<int32_t>(static_cast<uint32_t>(dx)), static_cast<int32_t>(static_cast<uint32_t>(dy))));
  // Until here the box is relative to the anchor; this puts it at the text's place.
  out->Move(position);
}

void DTextProp::CalcOverRect(const char* text, DRect* out, bool stripMark) const {
  int length = text ? static_cast<int>(std::strlen(text)) : 0;
  // Leaves one trailing apostrophe out of the measured length, so "RESET'" counts as 5. A text
  // that is only the mark keeps its length of 1, and a null text measures as empty.
  if (length > 1 && stripMark && text[length - 1] == '\'') --length;
  CalcDimension(text, out, length);
  // Turned last and about the anchor, since the alignment shifts hold only along the unrotated
  // text.
  out->Rotate(position, angle);
}

// ---- DSymPinProp

DSymPinProp& DSymPinProp::operator=(const DSymPinProp& src) {
  layer.Assign(src.layer);
  type.Assign(src.type);
  return *this;
}
void DSymPinProp::Append(const DSymPinProp& p) {
  layer.Append(p.layer);
  type.Append(p.type);
}
void DSymPinProp::Clear() {
  layer = -1;
  type = -1;
}
bool DSymPinProp::Match(const DSymPinProp& o) const { return layer.Match(o.layer) && type.Match(o.type); }

// ---- DPrtPinProp

DPrtPinProp& DPrtPinProp::operator=(const DPrtPinProp& src) {
  layer.Assign(src.layer);
  pad.Assign(src.pad);
  flags.Assign(src.flags);
  return *this;
}
void DPrtPinProp::Append(const DPrtPinProp& p) {
  layer.Append(p.layer);
  pad.Append(p.pad);
  flags.Append(p.flags);
}
void DPrtPinProp::Clear() {
  layer = -1;
  pad = -1;
  flags = -1;
}
bool DPrtPinProp::Match(const DPrtPinProp& o) const {
  return layer.Match(o.layer) && pad.Match(o.pad) && flags.Match(o.flags);
}

// ---- DSymImpProp

DSymImpProp& DSymImpProp::operator=(const DSymImpProp& src) {
  AssignAngle(angle, src.angle);
  mirror.Assign(src.mirror);
  return *this;
}
void DSymImpProp::Append(const DSymImpProp& p) {
  angle.Append(p.angle);
  mirror.Append(p.mirror);
}
void DSymImpProp::Clear() {
  angle = DAngle::Raw(DAngle::notSet);
  mirror = -1;
}
// Mirror and angle are compared field by field; two placements that look alike through different
// angle and mirror pairs do not match.
bool DSymImpProp::Match(const DSymImpProp& o) const { return MatchAngle(angle, o.angle) && mirror.Match(o.mirror); }

// ---- DPrtImpProp

DPrtImpProp& DPrtImpProp::operator=(const DPrtImpProp& src) {
  AssignAngle(angle, src.angle);
  mirror.Assign(src.mirror);
  side.Assign(src.side);
  return *this;
}
void DPrtImpProp::Append(const DPrtImpProp& p) {
  angle.Append(p.angle);
  mirror.Append(p.mirror);
  side.Append(p.side);
}
void DPrtImpProp::Clear() {
  angle = DAngle::Raw(DAngle::notSet);
  mirror = -1;
  side = -1;
}
bool DPrtImpProp::Match(const DPrtImpProp& o) const {
  return MatchAngle(angle, o.angle) && mirror.Match(o.mirror) && side.Match(o.side);
}

// ---- DRoadProp

DRoadProp& DRoadProp::operator=(const DRoadProp& src) {
  width.Assign(src.width);
  layer.Assign(src.layer);
  return *this;
}
void DRoadProp::Append(const DRoadProp& p) {
  width.Append(p.width);
  layer.Append(p.layer);
}
void DRoadProp::Clear() {
  width = -1;
  layer = -1;
}
bool DRoadProp::Match(const DRoadProp& o) const { return width.Match(o.width) && layer.Match(o.layer); }
// As for lines, f is the filter: its unset width or layer accepts every road, while an unset field
// of the road fails a set filter.
bool DRoadProp::operator==(const DRoadProp& f) const {
  return FilterField(f.width, width) && FilterField(f.layer, layer);
}

// ---- DViaProp

DViaProp& DViaProp::operator=(const DViaProp& src) {
  type.Assign(src.type);
  return *this;
}
void DViaProp::Append(const DViaProp& p) { type.Append(p.type); }
void DViaProp::Clear() { type = -1; }
bool DViaProp::Match(const DViaProp& o) const { return type.Match(o.type); }

// ---- DProp

DProp::DProp() {
  // Every byte determined: the bundle is stored raw.
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  // Fields not set below stay zero, not the -1 of Clear, so a new bundle holds defaults and must
  // be cleared before a selection is merged into it.
  textProp.height = 375;
  textProp.vAlign = DTextProp::alignMiddle;
  wireProp.layer = 5;
  // The order matters: the copies take height 375 and middle alignment from textProp as it stands,
  // and only then get their own layers.
  wireNameProp = textProp;
  symPinProp.layer = 1;
  prtPinProp.layer = 1;
  prtPinProp.flags = 7;
  pinNameProp = textProp;
  pinNameProp.layer = 3;
  pinNumberProp = textProp;
  pinNumberProp.layer = 2;
  prtImpProp.side = 1;
  symIdentProp = textProp;
  symIdentProp.layer = 4;
  symIdentProp.hAlign = DTextProp::alignCenter;
  // Takes layer 4 and centring from symIdentProp, so it must follow those lines; only the height
  // differs.
  prtIdentProp = symIdentProp;
  prtIdentProp.height = 3750;
  roadProp.width = 500;
  roadProp.layer = 11;
  sideFilter = 3;
}

DProp::DProp(const DProp& o) { std::memcpy(static_cast<void*>(this), &o, sizeof(*this)); }

// Copies bytes, because memberwise assignment would run the groups' selective operators: unset
// fields and text positions would not be carried over.
DProp& DProp::operator=(const DProp& o) {
  if (this != &o) std::memmove(static_cast<void*>(this), &o, sizeof(*this));
  return *this;
}

// Prepares the bundle for merging. The modes, sideFilter and the reserved bytes keep their values,
// as do the text positions.
void DProp::Clear() {
  lineProp.Clear();
  textProp.Clear();
  wireProp.Clear();
  wireNameProp.Clear();
  symPinProp.Clear();
  prtPinProp.Clear();
  pinNameProp.Clear();
  pinNumberProp.Clear();
  symImpProp.Clear();
  prtImpProp.Clear();
  symIdentProp.Clear();
  prtIdentProp.Clear();
  roadProp.Clear();
  viaProp.Clear();
  // Empties the name by its first byte only; the bytes after it stay, so compare names as text,
  // not as memory.
  netName[0] = 0;
}
