/*
 * Keeps an arc as centre, radius and two end points, and carries it through editing, storage,
 * undo, drawing and hit tests. No angles are stored: drawing derives them from the points, and the
 * point hit test works from the points as well. Moves, turns and reflections therefore transform
 * only the three points and leave the radius alone. The end points run counterclockwise, so their
 * order carries meaning.
 */
#include "darcpic.h"

#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dsnapinfo.h"
#include "dstream.h"
#include "dundo.h"

DArcPic::DArcPic(DOwnerPic* owner) : DLinearPic(owner), radius(0) {}

DArcPic::DArcPic(DPoint c, DPoint s, DPoint e, DLineProp& prop)
    : DLinearPic(prop), centre(c), radius(DTrunc(c.GetDistance(s))), start(s), end(e) {}

int DArcPic::GetObjType() { return otArc; }

DBasePic* DArcPic::Copy() {
  // The constructor derives the copy's radius from centre and start; the field itself is not
  // passed.
  DArcPic* copy = new (std::nothrow) DArcPic(centre, start, end, lineProp);
  if (!copy) throw NCommon::NError(0, "DArcPic::Copy");
  return copy;
}

// The bulge of the arc is not included.
DRect DArcPic::GetOverRect() const {
  DRect r(start, end);
  r.Norm();
  return r;
}

void DArcPic::SaveState() { DSaveFields(*this, lineProp, centre, radius, start, end); }

// Fields come back in the order SaveState lists them; change both together.
void DArcPic::Restore(DUndo* undo) { *undo >> lineProp >> centre >> radius >> start >> end; }

void DArcPic::Read(DStream& stream) {
  if (stream.version == 10) {
    // The square around the circle; its halves are truncated before scaling.
    int64_t x1 = DReadInt32(stream), y1 = DReadInt32(stream);
    // Separate declarators fix the order of the reads, and 64 bits keep the sums from overflowing.
    // With x1 = -3 and x2 = 4 the centre is 0 and the radius 3 before scaling.
    int64_t x2 = DReadInt32(stream), y2 = DReadInt32(stream);
    centre = DPoint(DScaleVersion10((x1 + x2) / 2), DScaleVersion10((y1 + y2) / 2));
    radius = DScaleVersion10((x2 - x1) / 2);
    int32_t sx = DReadScaled10(stream), sy = DReadScaled10(stream);
    int32_t ex = DReadScaled10(stream), ey = DReadScaled10(stream);
    start = DPoint(sx, sy);
    end = DPoint(ex, ey);
    DReadLineProp10(stream, lineProp);
    return;
  }
  DLinearPic::Read(stream);
  stream >> centre >> radius >> start >> end;
}

void DArcPic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << centre << radius << start << end;
}

void DArcPic::Move(DPoint d) {
  centre.Move(d);
  start.Move(d);
  end.Move(d);
}

void DArcPic::Rotate(DPoint c, DAngle angle) {
  centre.Rotate(c, angle);
  start.Rotate(c, angle);
  end.Rotate(c, angle);
}

// The reflection turns the arc clockwise: the swap keeps it counterclockwise.
void DArcPic::Mirror(DPoint a, DPoint b) {
  centre.Mirror(a, b);
  start.Mirror(a, b);
  end.Mirror(a, b);
  DPoint t = start;
  start = end;
  end = t;
}

void DArcPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (CanSelect() && p.IsOnArc(centre, start, end)) DoSelect(set);
}

void DArcPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  // Only the two end points are passed, so the bulge plays no part.
  if (CanSelect() && r.IsAccross(start, end)) DoSelect(set);
}

void DArcPic::Draw(DContext& context) {
  context.DrawAngleArc(centre, radius, start.GetAngle(centre), end.GetAngle(centre), lineProp);
}

int DArcPic::BehindCursor(DPoint p) { return HitAnswer(p.IsOnArc(centre, start, end)); }

bool DArcPic::SnapPoint(DSnapInfo& snap) {
  if (!IsLayerActive(lineProp.layer)) return false;
  bool taken = false;
  if (snap.mask & DSnapInfo::spEnd) {
    taken |= snap.TryPoint(start, DSnapInfo::spEnd);
    // `|=` does not short-circuit: the second end is tried even when the first was taken.
    taken |= snap.TryPoint(end, DSnapInfo::spEnd);
  }
  if (snap.mask & DSnapInfo::spCentre) taken |= snap.TryPoint(centre, DSnapInfo::spCentre);
  return taken;
}
