/*
 * Holds a closed outline as a list of vertices and keeps overRect, their bounding rectangle,
 * beside it. Selecting, moving, rotating and mirroring are handed to a temporary DVertexDrag that
 * is given vertices and selected. Whatever changes the vertices must bring overRect up to date
 * afterwards, because GetOverRect and IsPointInside use the stored value.
 */
#include "dregionpic.h"

#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dstream.h"
#include "dundo.h"
#include "dvertexdrag.h"

DRegionPic::DRegionPic(DOwnerPic* owner) : DLinearPic(owner), vertices(0, 5), selected(0, 5) {}

DRegionPic::DRegionPic(NCommon::NVector<DPoint>& points, DLineProp& prop)
    : DLinearPic(prop), vertices(0, 5), selected(0, 5) {
  vertices.Add(points);
  CorrectOverRect();
}

void DRegionPic::CorrectOverRect() {
  // Starts from an inverted rectangle, so the first vertex alone sets the bounds; (0,0), (40,0),
  // (0,30) give 0 to 40 by 0 to 30.
  overRect = DRect::UnionStart();
  for (const DPoint& p : vertices) overRect.Grow(p);
}

// The selected vertices belong to the editing of the original.
DRegionPic::DRegionPic(const DRegionPic& other)
    : DLinearPic(other), overRect(other.overRect), vertices(other.vertices), selected(0, 5) {}

int DRegionPic::GetObjType() { return otRegion; }

DBasePic* DRegionPic::Copy() {
  DRegionPic* copy = new (std::nothrow) DRegionPic(vertices, lineProp);
  if (!copy) throw NCommon::NError(0, "DRegionPic::Copy");
  return copy;
}

DRect DRegionPic::GetOverRect() const { return overRect; }

DRegionPic& DRegionPic::operator=(const DRegionPic& other) {
  if (this == &other) return *this;
  vertices = other.vertices;
  lineProp = other.lineProp;
  // The indices refer to the old vertices: index 5 of a six-point outline would point past the end
  // of an assigned triangle.
  selected.Flush();
  CorrectOverRect();
  return *this;
}

void DRegionPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  vertices.Write(*undo);
  *undo << lineProp;
  undo->CloseObject(this);
}

void DRegionPic::Restore(DUndo* undo) {
  // Reads vertices, then lineProp, as SaveState wrote them; overRect is not journaled and is
  // rebuilt from the vertices.
  DReadJournalPoints(*undo, vertices);
  *undo >> lineProp;
  CorrectOverRect();
}

void DRegionPic::Read(DStream& stream) {
  DLinearPic::Read(stream);
  // The rectangle comes from the stream and is not recomputed, so Write must store a current one.
  stream >> overRect;
  vertices.Read(stream.File());
  selected.Flush();
}

void DRegionPic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << overRect;
  vertices.Write(stream.File());
}

void DRegionPic::Move(DPoint d) {
  DVertexDrag(*this, vertices, selected).Move(d);
  CorrectOverRect();
}

void DRegionPic::Rotate(DPoint c, DAngle angle) {
  DVertexDrag(*this, vertices, selected).Rotate(c, angle);
  CorrectOverRect();
}

void DRegionPic::Mirror(DPoint a, DPoint b) {
  DVertexDrag(*this, vertices, selected).Mirror(a, b);
  CorrectOverRect();
}

void DRegionPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (IsEditable()) DVertexDrag(*this, vertices, selected).SelectByPoint(p, set);
}

void DRegionPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (IsEditable()) DVertexDrag(*this, vertices, selected).SelectByRect(r, set);
}

void DRegionPic::Select(DSelectorPic& set) { DVertexDrag(*this, vertices, selected).SelectAll(set); }

void DRegionPic::AddSelIndex(int index) { DVertexDrag(*this, vertices, selected).AddIndex(index); }

bool DRegionPic::IsPointOnSegment(DPoint p) { return DVertexDrag(*this, vertices, selected).IsOnOutline(p); }

int DRegionPic::BehindCursor(DPoint p) { return HitAnswer(IsPointOnSegment(p)); }

bool DRegionPic::IsPointInside(DPoint p) {
  // The rectangle test is cheap and spares the polygon test for points outside the bounds.
  return overRect.IsPointInside(p) && IsPointInPolygon(vertices, overRect, p);
}

void DRegionPic::Draw(DContext& context) { context.DrawPolyline(vertices, lineProp, true); }

bool DRegionPic::SnapPoint(DSnapInfo&) { return false; }
