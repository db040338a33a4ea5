/*
 * Keeps a rectangle as two opposite corners and handles its selection, dragging, drawing, snapping
 * and saving. Tests for clicks and snaps work on the normalised copy from GetOverRect, so the
 * order of p1 and p2 does not matter to them. A selection decides what the next Move does: it sets
 * cornerOnly, and Move reads it.
 */
#include "drectpic.h"

#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dsnapinfo.h"
#include "dstream.h"
#include "dundo.h"

DRectPic::DRectPic(DOwnerPic* owner) : DLinearPic(owner), cornerOnly(false) {}

DRectPic::DRectPic(DPoint a, DPoint b, DLineProp& prop) : DLinearPic(prop), p1(a), p2(b), cornerOnly(false) {}

int DRectPic::GetObjType() { return otRect; }

DBasePic* DRectPic::Copy() {
  DRectPic* copy = new (std::nothrow) DRectPic(p1, p2, lineProp);
  if (!copy) throw NCommon::NError(0, "DRectPic::Copy");
  return copy;
}

DRect DRectPic::GetOverRect() const {
  DRect r(p1, p2);
  r.Norm();
  return r;
}

void DRectPic::SaveState() { DSaveFields(*this, lineProp, p1, p2); }

// Must read in the order SaveState passes the fields: lineProp, p1, p2.
void DRectPic::Restore(DUndo* undo) { *undo >> lineProp >> p1 >> p2; }

void DRectPic::Read(DStream& stream) {
  // Version 10 has the points ahead of the line properties and does not go through
  // DLinearPic::Read, so the early return is needed to keep the later layout from being read on
  // top.
  if (stream.version == 10) {
    p1 = DReadPoint10(stream);
    p2 = DReadPoint10(stream);
    DReadLineProp10(stream, lineProp);
    return;
  }
  DLinearPic::Read(stream);
  stream >> p1 >> p2;
}

void DRectPic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << p1 << p2;
}

void DRectPic::Move(DPoint d) {
  p1.Move(d);
  if (!cornerOnly) p2.Move(d);
}

void DRectPic::Rotate(DPoint c, DAngle angle) {
  p1.Rotate(c, angle);
  p2.Rotate(c, angle);
}

void DRectPic::Mirror(DPoint a, DPoint b) {
  p1.Mirror(a, b);
  p2.Mirror(a, b);
}

namespace {

bool IsOnEdges(const DRect& r, DPoint p) {
  return p.IsOnSection(r.LeftTop(), r.LeftBottom()) || p.IsOnSection(r.LeftBottom(), r.RightBottom()) ||
         p.IsOnSection(r.RightBottom(), r.RightTop()) || p.IsOnSection(r.RightTop(), r.LeftTop());
}

}  // namespace

void DRectPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!CanSelect()) return;
  DRect r = GetOverRect();
  if (!IsOnEdges(r, p)) return;
  // Listed around the outline, so the opposite corner is two steps on: a click on RightTop (i = 3)
  // gives (3 + 2) % 4 = 1, LeftBottom.
  const DPoint corners[4] = {r.LeftTop(), r.LeftBottom(), r.RightBottom(), r.RightTop()};
  // Cleared before the search, so a click on an edge away from the corners leaves the whole
  // rectangle to be moved.
  cornerOnly = false;
  for (int i = 0; i < 4; ++i)
    if (p == corners[i]) {
      p1 = corners[i];
      p2 = corners[(i + 2) % 4];
      cornerOnly = true;
      break;
    }
  DoSelect(set);
}

void DRectPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!CanSelect() || !r.IsAccross(GetOverRect())) return;
  cornerOnly = false;
  DoSelect(set);
}

void DRectPic::Select(DSelectorPic& set) {
  cornerOnly = false;
  DoSelect(set);
}

void DRectPic::Draw(DContext& context) { context.DrawRect(p1, p2, lineProp); }

// Only the outline counts; a point in the middle of the rectangle is a miss.
int DRectPic::BehindCursor(DPoint p) { return HitAnswer(IsOnEdges(GetOverRect(), p)); }

bool DRectPic::SnapPoint(DSnapInfo& snap) {
  if (!IsLayerActive(lineProp.layer)) return false;
  DRect r = GetOverRect();
  bool taken = false;
  if (snap.mask & DSnapInfo::spEnd) {
    // The |= evaluates every TryPoint, where || would stop at the first point taken and not offer
    // the others.
    taken |= snap.TryPoint(r.LeftTop(), DSnapInfo::spEnd);
    taken |= snap.TryPoint(r.LeftBottom(), DSnapInfo::spEnd);
    taken |= snap.TryPoint(r.RightTop(), DSnapInfo::spEnd);
    taken |= snap.TryPoint(r.RightBottom(), DSnapInfo::spEnd);
  }
  if (snap.mask & DSnapInfo::spMiddle) {
    taken |= snap.TryPoint(r.LeftTop().GetMiddle(r.RightTop()), DSnapInfo::spMiddle);
    taken |= snap.TryPoint(r.RightTop().GetMiddle(r.RightBottom()), DSnapInfo::spMiddle);
    taken |= snap.TryPoint(r.RightBottom().GetMiddle(r.LeftBottom()), DSnapInfo::spMiddle);
    taken |= snap.TryPoint(r.LeftBottom().GetMiddle(r.LeftTop()), DSnapInfo::spMiddle);
  }
  return taken;
}
