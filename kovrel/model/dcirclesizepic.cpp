/*
 * Implements a circle dimension defined by a centre, a radius and a point pos that gives the
 * direction of its line. Moves, rotations and mirrorings treat centre and pos alike, so the two
 * keep their relation. Drawing is done by a static method that works from plain values and needs
 * no object. The reserved rectangle passes through undo and the file but has no part in drawing or
 * selection.
 */
#include "dcirclesizepic.h"

#include <new>

#include "dcontext.h"
#include "dstream.h"
#include "dundo.h"

DCircleSizePic::DCircleSizePic(DOwnerPic* owner) : DLinearPic(owner), radius(0) {}

DCircleSizePic::DCircleSizePic(DPoint c, int r, DPoint p, DLineProp& prop)
    : DLinearPic(prop), centre(c), radius(r), pos(p) {}

int DCircleSizePic::GetObjType() { return otCircleSize; }

DBasePic* DCircleSizePic::Copy() {
  DCircleSizePic* copy = new (std::nothrow) DCircleSizePic(centre, radius, pos, lineProp);
  if (!copy) throw NCommon::NError(0, "DCircleSizePic::Copy");
  return copy;
}

// Of centre and pos, not of the circle.
DRect DCircleSizePic::GetOverRect() const {
  DRect r(centre, pos);
  r.Norm();
  return r;
}

// The order must match Restore, which takes the fields back one after another.
void DCircleSizePic::SaveState() { DSaveFields(*this, lineProp, centre, radius, pos, reserved); }

void DCircleSizePic::Restore(DUndo* undo) { *undo >> lineProp >> centre >> radius >> pos >> reserved; }

void DCircleSizePic::Read(DStream& stream) {
  DLinearPic::Read(stream);
  stream >> centre >> radius >> pos >> reserved;
}

void DCircleSizePic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << centre << radius << pos << reserved;
}

void DCircleSizePic::Move(DPoint d) {
  centre.Move(d);
  pos.Move(d);
}

void DCircleSizePic::Rotate(DPoint c, DAngle angle) {
  centre.Rotate(c, angle);
  pos.Rotate(c, angle);
}

void DCircleSizePic::Mirror(DPoint a, DPoint b) {
  centre.Mirror(a, b);
  pos.Mirror(a, b);
}

void DCircleSizePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  // Only the two defining points are compared; a point elsewhere on the dimension line does not
  // select it.
  if (CanSelect() && (p == pos || p == centre)) DoSelect(set);
}

void DCircleSizePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (CanSelect() && (r.IsPointInside(centre) || r.IsPointInside(pos))) DoSelect(set);
}

void DCircleSizePic::Draw(DContext& context) { DrawCircleSize(context, centre, radius, pos, lineProp); }

int DCircleSizePic::BehindCursor(DPoint p) { return HitAnswer(p == centre || p == pos); }

// Offers no snap points and leaves the snap data untouched.
bool DCircleSizePic::SnapPoint(DSnapInfo&) { return false; }

void DCircleSizePic::DrawCircleSize(DContext& c, DPoint centre, int radius, DPoint pos, DLineProp& lp) {
  // Coinciding points give no direction, so there is no angle to draw along.
  if (pos == centre) return;
  DAngle a = pos.GetAngle(centre);
  auto at = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
  // q on the circle toward pos, r 180 beyond it on the other side.
  DPoint q(at(int64_t(centre.x) + radius), centre.y);
  // Both points are first placed on the horizontal through the centre and then turned by a. With
  // centre (1000, 1000) and radius 500, q starts at (1500, 1000) and r at (320, 1000).
  DPoint r(at(int64_t(centre.x) - radius - 180), centre.y);
  q.Rotate(centre, a);
  r.Rotate(centre, a);
  // The line starts beyond the far side and passes through the centre to pos. It reaches q only if
  // pos is not inside the circle.
  c.DrawLine(r, pos, lp);
  c.DrawArrow(r, a, lp);
  c.DrawArrow(q, a + DAngle(180000), lp);
}
