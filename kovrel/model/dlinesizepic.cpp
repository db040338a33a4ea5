/*
 * Implements a dimension: two measured points, p1 and p2, and pos, which places the dimension
 * line. Selecting flags the points to be dragged, and Move shifts just those, while Rotate and
 * Mirror turn all three. Drawing goes through DrawLineSize, which works from its arguments alone
 * and picks a vertical or horizontal layout from the larger difference between the measured
 * points.
 */
#include "dlinesizepic.h"

#include <new>

#include "dcontext.h"
#include "dstream.h"
#include "dundo.h"

DLineSizePic::DLineSizePic(DOwnerPic* owner) : DLinearPic(owner), move1(false), move2(false), movePos(false) {}

DLineSizePic::DLineSizePic(DPoint a, DPoint b, DPoint p, DLineProp& prop)
    : DLinearPic(prop), p1(a), p2(b), pos(p), move1(false), move2(false), movePos(false) {}

int DLineSizePic::GetObjType() { return otLineSize; }

DBasePic* DLineSizePic::Copy() {
  DLineSizePic* copy = new (std::nothrow) DLineSizePic(p1, p2, pos, lineProp);
  if (!copy) throw NCommon::NError(0, "DLineSizePic::Copy");
  return copy;
}

DRect DLineSizePic::GetOverRect() const {
  DRect r(p1, p2);
  r.Norm();
  r.Grow(pos);
  return r;
}

// reserved is journaled and stored along with the rest, so its value survives undo and a read
// followed by a write.
void DLineSizePic::SaveState() { DSaveFields(*this, lineProp, p1, p2, pos, reserved); }

void DLineSizePic::Restore(DUndo* undo) { *undo >> lineProp >> p1 >> p2 >> pos >> reserved; }

void DLineSizePic::Read(DStream& stream) {
  DLinearPic::Read(stream);
  stream >> p1 >> p2 >> pos >> reserved;
}

void DLineSizePic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << p1 << p2 << pos << reserved;
}

void DLineSizePic::Move(DPoint d) {
  if (move1) p1.Move(d);
  if (move2) p2.Move(d);
  if (movePos) pos.Move(d);
}

void DLineSizePic::Rotate(DPoint c, DAngle angle) {
  p1.Rotate(c, angle);
  p2.Rotate(c, angle);
  pos.Rotate(c, angle);
}

void DLineSizePic::Mirror(DPoint a, DPoint b) {
  p1.Mirror(a, b);
  p2.Mirror(a, b);
  pos.Mirror(a, b);
}

// The flags only ever grow: a click adds the point under it to the drag.
void DLineSizePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!IsEditable()) return;
  bool hit = false;
  // Coinciding points are all flagged by one click, since the tests are independent.
  if (p == p1) hit = move1 = true;
  if (p == p2) hit = move2 = true;
  if (p == pos) hit = movePos = true;
  // An object already selected only gains the flag; DoSelect is not run again.
  if (hit && !selector) DoSelect(set);
}

void DLineSizePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!IsEditable()) return;
  // One of the three points inside is enough to drag all three; a rectangle that merely crosses
  // the drawn lines selects nothing.
  if (!r.IsPointInside(p1) && !r.IsPointInside(p2) && !r.IsPointInside(pos)) return;
  move1 = move2 = movePos = true;
  if (!selector) DoSelect(set);
}

void DLineSizePic::Select(DSelectorPic& set) {
  move1 = move2 = movePos = true;
  DoSelect(set);
}

void DLineSizePic::Draw(DContext& context) { DrawLineSize(context, p1, p2, pos, lineProp); }

// Only the three points react to the cursor, not the lines and arrows drawn between them.
int DLineSizePic::BehindCursor(DPoint p) { return HitAnswer(p == p1 || p == p2 || p == pos); }

bool DLineSizePic::SnapPoint(DSnapInfo&) { return false; }

namespace {

// Coordinates of a damaged record wrap rather than overflow.
int32_t At(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

}  // namespace

void DLineSizePic::DrawLineSize(DContext& c, DPoint p1, DPoint p2, DPoint pos, DLineProp& lp) {
  // The difference of two 32-bit coordinates may need 33 bits, so both it and its negation are
  // taken in 64.
  int64_t dx = int64_t(p2.x) - p1.x, dy = int64_t(p2.y) - p1.y;
  if ((dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx)) {
    // Measured vertically: the dimension line is vertical at pos.x.
    int32_t e = At(pos.x < p2.x ? int64_t(pos.x) - 40 : int64_t(pos.x) + 40);
    // The extension lines run 40 units past the dimension line, away from p2. With p1 (0, 0), p2
    // (10, 500) and pos (100, 200), e is 140.
    c.DrawLine(p1, DPoint(e, p1.y), lp);
    c.DrawLine(p2, DPoint(e, p2.y), lp);
    int32_t lo = p1.y < p2.y ? p1.y : p2.y, hi = p1.y < p2.y ? p2.y : p1.y;
    // Outside the measured span, one line runs from pos across both ends and 200 units beyond the
    // far one. For a span of 0 to 500, pos.y 600 draws from 600 to -200, and pos.y -100 from 700
    // to -100. A pos exactly on an end counts as inside.
    if (pos.y < lo || pos.y > hi) {
      if (pos.y > hi)
        c.DrawLine(pos, DPoint(pos.x, At(int64_t(lo) - 200)), lp);
      else
        c.DrawLine(DPoint(pos.x, At(int64_t(hi) + 200)), pos, lp);
      // The two arrow angles are swapped compared with the inside case below.
      c.DrawArrow(DPoint(pos.x, hi), DAngle(270000), lp);
      c.DrawArrow(DPoint(pos.x, lo), DAngle(90000), lp);
    } else {
      c.DrawLine(DPoint(pos.x, p1.y), DPoint(pos.x, p2.y), lp);
      c.DrawArrow(DPoint(pos.x, hi), DAngle(90000), lp);
      c.DrawArrow(DPoint(pos.x, lo), DAngle(270000), lp);
    }
    return;
  }
  // Measured horizontally (ties included): the dimension line is horizontal at pos.y.
  int32_t e = At(pos.y < p2.y ? int64_t(pos.y) - 40 : int64_t(pos.y) + 40);
  // The same construction with x and y exchanged; here the extension lines end 40 units past
  // pos.y.
  c.DrawLine(p1, DPoint(p1.x, e), lp);
  c.DrawLine(p2, DPoint(p2.x, e), lp);
  int32_t lo = p1.x < p2.x ? p1.x : p2.x, hi = p1.x < p2.x ? p2.x : p1.x;
  // With a span of 0 to 300 and pos.x 400, the line runs from 400 to -200 and the arrows sit at
  // 300 and 0.
  if (pos.x < lo || pos.x > hi) {
    if (pos.x > hi)
      c.DrawLine(pos, DPoint(At(int64_t(lo) - 200), pos.y), lp);
    else
      c.DrawLine(DPoint(At(int64_t(hi) + 200), pos.y), pos, lp);
    c.DrawArrow(DPoint(hi, pos.y), DAngle(180000), lp);
    c.DrawArrow(DPoint(lo, pos.y), DAngle(0), lp);
  } else {
    // Inside the span the line joins the two extension lines exactly, and pos.x has no effect on
    // the drawing.
    c.DrawLine(DPoint(p1.x, pos.y), DPoint(p2.x, pos.y), lp);
    c.DrawArrow(DPoint(hi, pos.y), DAngle(0), lp);
    c.DrawArrow(DPoint(lo, pos.y), DAngle(180000), lp);
  }
}
