/*
 * Edits the corners of a copper polygon and answers cursor, layer and pin queries about it. Move,
 * Rotate and Mirror each build a short-lived DVertexDrag over outline and selected, then refresh
 * the cached overRect. The inside test behind all those queries takes that rectangle along with
 * the outline, so code that changes outline directly must call CorrectOverRect afterwards. Restore
 * and Read take overRect as stored instead of recomputing it.
 */
#include "dpolygonpic.h"

#include <new>

#include "dcontext.h"
#include "dvertexdrag.h"
#include "dprimio.h"
#include "dstream.h"
#include "dundo.h"

DPolygonPic::DPolygonPic(DOwnerPic* owner) : DRoadPic(owner), outline(5, 5), windows(5, 5), selected(5, 5) {}

DPolygonPic::DPolygonPic(NCommon::NVector<DPoint>& points, DRoadProp& prop)
    : DRoadPic(prop), outline(5, 5), windows(5, 5), selected(5, 5) {
  outline.Add(points);
  CorrectOverRect();
}

// The selected corners belong to the editing of the original.
DPolygonPic::DPolygonPic(const DPolygonPic& other)
    : DRoadPic(other), overRect(other.overRect), outline(other.outline), windows(other.windows), selected(5, 5) {}

int DPolygonPic::GetObjType() { return otPolygon; }
unsigned DPolygonPic::GetClass() const { return ocWiring; }

// Builds through the outline constructor, which computes overRect afresh and selects no corners;
// the cut-outs have to be added separately. A null from the nothrow new and a failed Add end in
// the same NError.
DBasePic* DPolygonPic::Copy() {
  DPolygonPic* copy = new (std::nothrow) DPolygonPic(outline, roadProp);
  if (!copy) throw NCommon::NError(0, "DPolygonPic::Copy");
  try {
    copy->windows.Add(windows);
  } catch (...) {
    DBasePic::Dispose(copy);  // never owned, never inserted
    throw NCommon::NError(0, "DPolygonPic::Copy");
  }
  return copy;
}

void DPolygonPic::CorrectOverRect() {
  // With an empty outline overRect stays at this starting value.
  overRect = DRect::UnionStart();
  for (const DPoint& p : outline) overRect.Grow(p);
}

DRect DPolygonPic::GetOverRect() const { return overRect; }

void DPolygonPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  // The fields go out in the order Restore takes them back; selected is not part of the record.
  undo->OpenObject();
  *undo << overRect << roadProp;
  outline.Write(*undo);
  windows.Write(*undo);
  undo->CloseObject(this);
}

void DPolygonPic::Restore(DUndo* undo) {
  *undo >> overRect >> roadProp;
  DReadJournalPoints(*undo, outline);
  DReadJournalVector(*undo, windows);
}

void DPolygonPic::Read(DStream& stream) {
  DRoadPic::Read(stream);
  stream >> overRect;
  // Counts are bounded by the bytes left.
  outline.Read(stream.File());
  windows.Read(stream.File());
  // The old indices pointed into the outline just replaced.
  selected.Flush();
}

void DPolygonPic::Write(DStream& stream) {
  DRoadPic::Write(stream);
  stream << overRect;
  outline.Write(stream.File());
  windows.Write(stream.File());
}

void DPolygonPic::Move(DPoint d) {
  DVertexDrag(*this, outline, selected).Move(d);
  // Perhaps only some corners moved, so the rectangle can change size as well as place.
  CorrectOverRect();
}

void DPolygonPic::Rotate(DPoint c, DAngle angle) {
  DVertexDrag(*this, outline, selected).Rotate(c, angle);
  CorrectOverRect();
}

void DPolygonPic::Mirror(DPoint a, DPoint b) {
  DVertexDrag(*this, outline, selected).Mirror(a, b);
  CorrectOverRect();
}

void DPolygonPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (IsEditable()) DVertexDrag(*this, outline, selected).SelectByPoint(p, set);
}

void DPolygonPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (IsEditable()) DVertexDrag(*this, outline, selected).SelectByRect(r, set);
}

// Unlike selection by point or rectangle, this does not ask IsEditable.
void DPolygonPic::Select(DSelectorPic& set) { DVertexDrag(*this, outline, selected).SelectAll(set); }

void DPolygonPic::AddSelIndex(int index) { DVertexDrag(*this, outline, selected).AddIndex(index); }

void DPolygonPic::Draw(DContext& context) { context.DrawPolygon(outline, windows, roadProp); }

bool DPolygonPic::IsPointInside(DPoint p) { return IsPointInPolygon(outline, overRect, p); }

int DPolygonPic::BehindCursor(DPoint p) { return HitAnswer(IsPointInside(p)); }

bool DPolygonPic::IsPointOnRoad(DPoint p, DIntProp<short> layer) {
  return layer.value == roadProp.layer.value && IsPointInside(p);
}

bool DPolygonPic::IsPinOnRoad(DPoint p, DIntProp<char> sides) { return IsLayerOfSides(sides) && IsPointInside(p); }

// Adds nothing to the set, whatever points and layer are given.
void DPolygonPic::AccumLinked(DPoint, DPoint, DIntProp<short>, DSelectorPic&) {}
