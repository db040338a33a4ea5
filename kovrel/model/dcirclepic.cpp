/*
 * Implements a circle held as a radius, a centre and the inherited line properties. Undo, the file
 * record and Copy carry these same values, and each reader must take them in the order its writer
 * used. The bounding square from GetOverRect serves both selection by rectangle and the quadrant
 * snap points.
 */
#include "dcirclepic.h"

#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dsnapinfo.h"
#include "dstream.h"
#include "dundo.h"

DCirclePic::DCirclePic(DOwnerPic* owner) : DLinearPic(owner), radius(0) {}

DCirclePic::DCirclePic(DPoint c, int r, DLineProp& prop) : DLinearPic(prop), radius(r), centre(c) {}

int DCirclePic::GetObjType() { return otCircle; }

DBasePic* DCirclePic::Copy() {
  DCirclePic* copy = new (std::nothrow) DCirclePic(centre, radius, lineProp);
  if (!copy) throw NCommon::NError(0, "DCirclePic::Copy");
  return copy;
}

// Centre (100, 50) with radius 20 gives the corners (80, 30) and (120, 70). A negative radius
// builds them in reverse order, before Norm is called.
DRect DCirclePic::GetOverRect() const {
  // A damaged record's values wrap rather than overflow.
  auto at = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
  int64_t cx = centre.x, cy = centre.y, r0 = radius;
  DRect r(at(cx - r0), at(cy - r0), at(cx + r0), at(cy + r0));
  r.Norm();
  return r;
}

void DCirclePic::SaveState() { DSaveFields(*this, lineProp, radius, centre); }

void DCirclePic::Restore(DUndo* undo) { *undo >> lineProp >> radius >> centre; }

void DCirclePic::Read(DStream& stream) {
  // Version 10 stores the radius first and the line properties last. The early return keeps the
  // current layout from being read on top of it.
  if (stream.version == 10) {
    radius = DReadScaled10(stream);
    centre = DReadPoint10(stream);
    DReadLineProp10(stream, lineProp);
    return;
  }
  DLinearPic::Read(stream);
  stream >> radius >> centre;
}

void DCirclePic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << radius << centre;
}

void DCirclePic::Move(DPoint d) { centre.Move(d); }
// The radius does not change under a rotation, so turning the centre is enough.
void DCirclePic::Rotate(DPoint c, DAngle angle) { centre.Rotate(c, angle); }
void DCirclePic::Mirror(DPoint a, DPoint b) { centre.Mirror(a, b); }

void DCirclePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (CanSelect() && p.IsOnCircle(centre, radius)) DoSelect(set);
}

void DCirclePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  // The bounding square is tested, not the curve.
  if (CanSelect() && r.IsAccross(GetOverRect())) DoSelect(set);
}

void DCirclePic::Draw(DContext& context) { context.DrawCircle(radius, centre, lineProp); }

int DCirclePic::BehindCursor(DPoint p) { return HitAnswer(p.IsOnCircle(centre, radius)); }

bool DCirclePic::SnapPoint(DSnapInfo& snap) {
  if (!IsLayerActive(lineProp.layer)) return false;
  // The |= does not short-circuit, so the remaining candidates are still offered after one has
  // been taken.
  bool taken = false;
  if (snap.mask & DSnapInfo::spCentre) taken |= snap.TryPoint(centre, DSnapInfo::spCentre);
  if (snap.mask & DSnapInfo::spQuadrant) {
    // The quadrant points are the middles of the square's sides: for centre (100, 50) and radius
    // 20 they are (120, 50), (80, 50), (100, 70) and (100, 30).
    DRect r = GetOverRect();
    int32_t cx = centre.x, cy = centre.y;
    taken |= snap.TryPoint(DPoint(r.x2, cy), DSnapInfo::spQuadrant);
    taken |= snap.TryPoint(DPoint(r.x1, cy), DSnapInfo::spQuadrant);
    taken |= snap.TryPoint(DPoint(cx, r.y2), DSnapInfo::spQuadrant);
    taken |= snap.TryPoint(DPoint(cx, r.y1), DSnapInfo::spQuadrant);
  }
  return taken;
}
