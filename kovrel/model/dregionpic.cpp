#include "dregionpic.h"

#include <new>

#include "dcontext.h"
#include "dprimio.h"
#include "dstream.h"
#include "dundo.h"

DRegionPic::DRegionPic(DOwnerPic* owner) : DLinearPic(owner), vertices(0, 5), selected(0, 5) {}

DRegionPic::DRegionPic(NCommon::NVector<DPoint>& points, DLineProp& prop)
    : DLinearPic(prop), vertices(0, 5), selected(0, 5) {
  vertices.Add(points);
  CorrectOverRect();
}

void DRegionPic::CorrectOverRect() {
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
  DReadJournalPoints(*undo, vertices);
  *undo >> lineProp;
  CorrectOverRect();
}

void DRegionPic::Read(DStream& stream) {
  DLinearPic::Read(stream);
  stream >> overRect;
  vertices.Read(stream.File());
  selected.Flush();
}

void DRegionPic::Write(DStream& stream) {
  DLinearPic::Write(stream);
  stream << overRect;
  vertices.Write(stream.File());
}

namespace {

// Indices outside the vertices (left from before an undo) are passed over.
template <class F>
void ForSelected(NCommon::NVector<int>& selected, NCommon::NVector<DPoint>& vertices, F f) {
  for (int i : selected)
    if (i >= 0 && i < vertices.Count()) f(vertices[i]);
}

}  // namespace

void DRegionPic::Move(DPoint d) {
  ForSelected(selected, vertices, [&](DPoint& p) { p.Move(d); });
  CorrectOverRect();
}

void DRegionPic::Rotate(DPoint c, DAngle angle) {
  ForSelected(selected, vertices, [&](DPoint& p) { p.Rotate(c, angle); });
  CorrectOverRect();
}

void DRegionPic::Mirror(DPoint a, DPoint b) {
  ForSelected(selected, vertices, [&](DPoint& p) { p.Mirror(a, b); });
  CorrectOverRect();
}

void DRegionPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!IsEditable()) return;
  for (int i = 0; i + 1 < vertices.Count(); ++i) {
    DPoint a = vertices[i], b = vertices[i + 1];
    if (!p.IsOnSection(a, b)) continue;
    if (!selector) {
      selected.Flush();
      DoSelect(set);
    }
    if (p == a) {
      AddSelIndex(i);
    } else if (p == b) {
      AddSelIndex(i + 1);
    } else {
      AddSelIndex(i);
      AddSelIndex(i + 1);
    }
  }
}

void DRegionPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!IsEditable()) return;
  for (int i = 0; i + 1 < vertices.Count(); ++i) {
    if (!r.IsAccross(vertices[i], vertices[i + 1])) continue;
    if (!selector) {
      selected.Flush();
      DoSelect(set);
    }
    AddSelIndex(i);
    AddSelIndex(i + 1);
  }
}

void DRegionPic::Select(DSelectorPic& set) {
  selected.Flush();
  for (int i = 0; i < vertices.Count(); ++i) selected.Add(i);
  DoSelect(set);
}

void DRegionPic::AddSelIndex(int index) {
  if (selected.IndexOf(index) < 0) selected.Add(index);
}

bool DRegionPic::IsPointOnSegment(DPoint p) {
  int n = vertices.Count();
  if (n == 0) return false;
  for (int i = 0; i + 1 < n; ++i)
    if (p.IsOnSection(vertices[i], vertices[i + 1])) return true;
  return p.IsOnSection(vertices[n - 1], vertices[0]);
}

int DRegionPic::BehindCursor(DPoint p) { return HitAnswer(IsPointOnSegment(p)); }

bool DRegionPic::IsPointInside(DPoint p) {
  return overRect.IsPointInside(p) && IsPointInPolygon(vertices, overRect, p);
}

void DRegionPic::Draw(DContext& context) { context.DrawPolyline(vertices, lineProp, true); }

bool DRegionPic::SnapPoint(DSnapInfo&) { return false; }
