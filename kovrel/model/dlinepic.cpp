/*
 * Implements a segment whose two ends can be dragged separately. The selecting methods set moveA
 * and moveB, and Move and Rotate later shift only the flagged ends, so selection has to come
 * first. The journal and the file hold the line properties and both ends but not the flags.
 */
#include "dlinepic.h"

#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dsnapinfo.h"
#include "dstream.h"
#include "dundo.h"

DLinePic::DLinePic(DOwnerPic* owner) : DLinearPic(owner), moveA(false), moveB(false) {}

DLinePic::DLinePic(DPoint pa, DPoint pb, DLineProp& prop)
    : DLinearPic(prop), a(pa), b(pb), moveA(false), moveB(false) {}

int DLinePic::GetObjType() { return otLine; }

DBasePic* DLinePic::Copy() {
  DLinePic* copy = new (std::nothrow) DLinePic(a, b, lineProp);
  if (!copy) throw NCommon::NError(0, "DLinePic::Copy");
  return copy;
}

DRect DLinePic::GetOverRect() const {
  DRect r(a, b);
  r.Norm();
  return r;
}

// Restore must read these fields in the same order.
void DLinePic::SaveState() { DSaveFields(*this, lineProp, a, b); }

void DLinePic::Restore(DUndo* undo) { *undo >> lineProp >> a >> b; }

void DLinePic::Read(DStream& stream) {
  // Version 10 keeps the points before the line properties; other versions keep the properties
  // first.
  if (stream.version == 10) {
    a = DReadPoint10(stream);
    b = DReadPoint10(stream);
    DReadLineProp10(stream, lineProp);
    return;
  }
  DLinearPic::Read(stream);
  stream >> a >> b;
}

void DLinePic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << a << b;
}

void DLinePic::Move(DPoint d) {
  if (moveA) a.Move(d);
  if (moveB) b.Move(d);
}

void DLinePic::Rotate(DPoint c, DAngle angle) {
  if (moveA) a.Rotate(c, angle);
  if (moveB) b.Rotate(c, angle);
}

// Unlike Move and Rotate, this ignores the flags and mirrors both ends.
void DLinePic::Mirror(DPoint p, DPoint q) {
  a.Mirror(p, q);
  b.Mirror(p, q);
}

void DLinePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!CanSelect() || !p.IsOnSection(a, b)) return;
  // A click on an end drags that end alone.
  moveA = p != b || p == a;
  // A click on a sets only moveA, one on b only moveB, one in between both. When a equals b, the p
  // == a test above still sets moveA, so a selected segment has at least one end to drag.
  moveB = p != a;
  DoSelect(set);
}

void DLinePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!CanSelect() || !r.IsAccross(a, b)) return;
  moveA = moveB = true;
  DoSelect(set);
}

void DLinePic::Select(DSelectorPic& set) {
  moveA = moveB = true;
  DoSelect(set);
}

void DLinePic::Draw(DContext& context) { context.DrawLine(a, b, lineProp); }

int DLinePic::BehindCursor(DPoint p) { return HitAnswer(p.IsOnSection(a, b)); }

bool DLinePic::SnapPoint(DSnapInfo& snap) {
  if (!IsLayerActive(lineProp.layer)) return false;
  bool taken = false;
  if (snap.mask & DSnapInfo::spEnd) {
    taken |= snap.TryPoint(a, DSnapInfo::spEnd);
    // The |= does not short-circuit, so b is offered even when a was taken.
    taken |= snap.TryPoint(b, DSnapInfo::spEnd);
  }
  if (snap.mask & DSnapInfo::spMiddle) taken |= snap.TryPoint(a.GetMiddle(b), DSnapInfo::spMiddle);
  return taken;
}
