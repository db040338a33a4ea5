/*
 * Turns version-10 fields into current units and properties, and rebuilds texts and vectors from
 * journal records. The version-10 readers fetch raw int32 values first, then scale, mask or skip
 * them. The journal readers check a length or count against the journal's size before they
 * allocate or loop.
 */
#include "dprimio.h"

#include "dpolywindow.h"
#include "dstream.h"
#include "dundo.h"

int32_t DReadInt32(DStream& stream) {
  int32_t v = 0;
  stream >> v;
  return v;
}

// The product is formed in 64 bits: 100000000 becomes 2500000000, above the int32 range, and is
// cut to INT32_MAX.
int32_t DScaleVersion10(int64_t value) {
  int64_t v = value * dVersion10Scale;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int32_t DReadScaled10(DStream& stream) { return DScaleVersion10(DReadInt32(stream)); }

void DReadLineProp10(DStream& stream, DLineProp& prop) {
  // Separate declarators are evaluated left to right, which keeps the stream order; arguments of a
  // single call would not guarantee it.
  int32_t width = DReadInt32(stream), style = DReadInt32(stream), layer = DReadInt32(stream);
  // The test needs the raw value: a scaled -1 would be -25 and pass as a width.
  if (!DIsUnsetVersion10(width)) prop.width = DScaleVersion10(width);
  if (!DIsUnsetVersion10(style)) prop.style = style;
  if (!DIsUnsetVersion10(layer)) prop.layer = layer;
}

void DReadTextProp10(DStream& stream, DTextProp& prop) {
  int32_t x = DReadInt32(stream), y = DReadInt32(stream), height = DReadInt32(stream);
  int32_t layer = DReadInt32(stream), turns = DReadInt32(stream);
  int32_t hAlign = DReadInt32(stream), vAlign = DReadInt32(stream), mirror = DReadInt32(stream);
  // The position has no unset form, so a stored -1 becomes -25.
  prop.position = DPoint(DScaleVersion10(x), DScaleVersion10(y));
  if (!DIsUnsetVersion10(height)) prop.height = DScaleVersion10(height);
  if (!DIsUnsetVersion10(layer)) prop.layer = layer;
  // Any count of quarter turns folds to one of the four, without overflow.
  prop.angle = DAngle((turns % 4) * 90000);
  // The mask keeps the low three bits: 9 becomes 1, and -1 becomes 7.
  prop.hAlign = static_cast<int8_t>(hAlign & 7);
  prop.vAlign = static_cast<int8_t>(vAlign & 7);
  prop.mirror = static_cast<int8_t>(mirror & 3);
  prop.font = 0;
  prop.bold = 0;
  prop.italic = 0;
  prop.underline = 0;
}

void DReadJournalText(DUndo& undo, NCommon::NString& text) {
  int32_t len = 0;
  undo >> len;
  text = "";
  if (len == 0) return;
  // The ring holds the record: a length beyond it is damage, not a text.
  if (len < 0 || len >= undo.Size()) throw NCommon::NError(0, "DUndo::Read");
  NCommon::NBuffer<char> buf;
  buf.Resize(len + 1);
  // The record holds the terminator too; the check above keeps len + 1 within the journal's size.
  undo.Read(buf.data, len + 1);
  buf.data[len] = 0;
  text = buf.data;
}

template <class T>
void DReadJournalVector(DUndo& undo, NCommon::NVector<T>& items) {
  int32_t count = 0, delta = 0;
  undo >> count >> delta;
  // Multiplied in 64 bits, since a large count times the item size can exceed int32.
  if (count < 0 || static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(T)) > undo.Size())
    throw NCommon::NError(0, "DUndo::Read");
  items.Flush();
  // Items are added under a positive delta; the recorded one is set after the last Add.
  if (items.GetDelta() <= 0) items.SetDelta(5);
  for (int i = 0; i < count; ++i) {
    T item;
    undo >> item;
    items.Add(item);
  }
  items.SetDelta(delta);
}

// The template body is visible only here, so other units need this instantiation; points go
// through DReadJournalPoints.
template void DReadJournalVector(DUndo& undo, NCommon::NVector<DPolyWindow>& items);

void DReadJournalPoints(DUndo& undo, NCommon::NVector<DPoint>& points) { DReadJournalVector(undo, points); }
