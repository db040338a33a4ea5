/*
 * Stores a straight trace between two points and lets an edit move one end or the whole. Selection
 * decides which: picking one end swaps it into start and sets endGrabbed, so Move, Rotate and
 * Mirror change start alone while end stays. The orientation taken at that moment is kept during
 * the move, and Draw uses it to bend a formerly vertical or horizontal trace into right-angled
 * pieces. Neither value goes to files or the undo journal.
 */
#include "dtrasepic.h"

#include "daliaspic.h"

#include <cstring>
#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dstream.h"
#include "dundo.h"

namespace {

// Copied bytewise because a field in a byte buffer need not be aligned.
int32_t Field(const uint8_t* record, int offset) {
  int32_t v;
  std::memcpy(&v, record + offset, sizeof v);
  return v;
}

int RealOrZero(int v) { return v == -1 || v == -2 ? 0 : v; }

}  // namespace

DTrasePic::DTrasePic(DOwnerPic* owner) : DRoadPic(owner), orientation(0), endGrabbed(0) {}

DTrasePic::DTrasePic(DPoint s, DPoint e, DRoadProp& prop)
    : DRoadPic(prop), start(s), end(e), orientation(0), endGrabbed(0) {}

// Orientation and the grabbed end are editing state of the original.
DTrasePic::DTrasePic(const DTrasePic& other)
    : DRoadPic(other), start(other.start), end(other.end), orientation(0), endGrabbed(0) {}

int DTrasePic::GetObjType() { return otTrase; }
unsigned DTrasePic::GetClass() const { return ocWiring; }

DBasePic* DTrasePic::Copy() {
  DTrasePic* copy = new (std::nothrow) DTrasePic(*this);
  if (!copy) throw NCommon::NError(0, "DTrasePic::Copy");
  return copy;
}

// Restore reads these three fields in the same order; changing one method alone would misread the
// record.
void DTrasePic::SaveState() { DSaveFields(*this, start, end, roadProp); }

void DTrasePic::Restore(DUndo* undo) { *undo >> start >> end >> roadProp; }

void DTrasePic::Read(DStream& stream) {
  if (stream.version == 10) {
    uint8_t record[v10RecordSize];
    // The whole 44-byte record is consumed though only some fields are used, so the stream ends up
    // just past it. An unset width or layer keeps its present value.
    stream.Read(record, sizeof record);
    int32_t width = Field(record, 0), layer = Field(record, 8);
    if (!DIsUnsetVersion10(width)) roadProp.width = DScaleVersion10(width);
    if (!DIsUnsetVersion10(layer)) roadProp.layer = layer;
    start = DPoint(DScaleVersion10(Field(record, 12)), DScaleVersion10(Field(record, 16)));
    end = DPoint(DScaleVersion10(Field(record, 20)), DScaleVersion10(Field(record, 24)));
    return;
  }
  DRoadPic::Read(stream);
  stream >> start >> end;
}

void DTrasePic::Write(DStream& stream) {
  DRoadPic::Write(stream);
  stream << start << end;
}

void DTrasePic::Move(DPoint d) {
  start.Move(d);
  if (!endGrabbed) end.Move(d);
}

void DTrasePic::Rotate(DPoint c, DAngle angle) {
  start.Rotate(c, angle);
  if (!endGrabbed) end.Rotate(c, angle);
}

void DTrasePic::Mirror(DPoint a, DPoint b) {
  start.Mirror(a, b);
  if (!endGrabbed) end.Mirror(a, b);
}

void DTrasePic::Exchange() {
  DPoint t = start;
  start = end;
  end = t;
}

// Example: (5,0)-(5,80) gives 1, (0,5)-(80,5) gives 2 and a slanted trace 0. Coinciding ends give
// 1, as x is compared first.
void DTrasePic::TakeOrientation() { orientation = start.x == end.x ? 1 : start.y == end.y ? 2 : 0; }

// A pick that catches one end prepares a move of that end, always stored as the start.
void DTrasePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!IsEditable() || !p.IsOnSection(start, end)) return;
  if (selector) {
    // A second click along the trace takes the whole trace.
    if (endGrabbed && p != start) endGrabbed = 0;
    return;
  }
  if (p == start) {
    endGrabbed = 1;
  } else if (p == end) {
    Exchange();
    endGrabbed = 1;
  } else {
    endGrabbed = 0;
  }
  TakeOrientation();
  DoSelect(set);
}

void DTrasePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!IsEditable() || !r.IsAccross(start, end)) return;
  bool startIn = r.IsPointInside(start), endIn = r.IsPointInside(end);
  if (selector) {
    // The grab survives only if the rectangle holds the start and not the end.
    if (!startIn || endIn) endGrabbed = 0;
    return;
  }
  if (startIn && !endIn) {
    endGrabbed = 1;
  } else if (endIn && !startIn) {
    Exchange();
    endGrabbed = 1;
  } else {
    endGrabbed = 0;
  }
  TakeOrientation();
  DoSelect(set);
}

void DTrasePic::Select(DSelectorPic& set) {
  endGrabbed = 0;
  DoSelect(set);
}

DRect DTrasePic::GetOverRect() const {
  DRect r(start, end);
  r.Norm();
  return r;
}

// Example for orientation 1: a trace from (10,0) to (10,100) has its start moved to (30,0). The
// bends are then (30,y) and (10,y), with y taken from MiddleOnGrid over 0 and 100.
void DTrasePic::CalcVertexPoints(DPoint& first, DPoint& second, DPoint step) {
  switch (orientation) {
    case 0: first = second = start; break;
    case 1: {
      int y = DAliasPic::MiddleOnGrid(start.y, end.y, step.y);
      first = DPoint(start.x, y);
      second = DPoint(end.x, y);
      break;
    }
    case 2: {
      int x = DAliasPic::MiddleOnGrid(start.x, end.x, step.x);
      first = DPoint(x, start.y);
      second = DPoint(x, end.y);
      break;
    }
    default: break;
  }
}

void DTrasePic::Draw(DContext& context) {
  DPoint first = start, second = start;
  CalcVertexPoints(first, second, context.GetStep());
  DLineProp prop(RealOrZero(roadProp.width), 0, RealOrZero(roadProp.layer));
  // Empty pieces are skipped. With orientation 0 both bends lie on start, which leaves one line
  // from start to end.
  if (start != first) context.DrawLine(start, first, prop);
  if (first != second) context.DrawLine(first, second, prop);
  if (second != end) context.DrawLine(second, end, prop);
}

int DTrasePic::BehindCursor(DPoint p) { return HitAnswer(p.IsOnSection(start, end)); }

bool DTrasePic::IsPointOnRoad(DPoint p, DIntProp<short> layer) {
  return layer.value == roadProp.layer.value && p.IsOnSection(start, end);
}

// A pin is matched by its sides, where IsPointOnRoad wants the very same layer.
bool DTrasePic::IsPinOnRoad(DPoint p, DIntProp<char> sides) {
  return p.IsOnSection(start, end) && IsLayerOfSides(sides);
}

void DTrasePic::AccumLinked(DPoint, DPoint, DIntProp<short>, DSelectorPic&) {}
