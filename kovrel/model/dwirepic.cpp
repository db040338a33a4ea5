/*
 * Models one straight wire segment of a sheet net, with junction dots at its ends, and the editing
 * that keeps wires connected while they are dragged. Selection decides between moving the whole
 * wire and dragging one end; the dragged end is made start, so the move methods need only hold end
 * still. PrepareMove runs before a drag, to gather linked wires or cut off the part that stays,
 * and MoveComplete after it, to turn the bent preview into real segments and merge what lines up.
 * Changes of place are passed to the sheet's index, and most edits are journaled first.
 */
#include "dwirepic.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "KovObj.h"
#include "dprimio.h"

using NCommon::NError;

namespace {

// A stored flag byte: anything but 0 is set.
bool ReadFlag(DStream& stream) {
  uint8_t v = 0;
  stream >> v;
  return v != 0;
}

// The wire's place changed: its sheet's index follows.
void Reindex(DWirePic* wire) {
  // A wire outside a net, or in a net without a sheet, has no index to update.
  if (DSheetNetPic* net = wire->GetNet())
    if (DSheetPic* sheet = net->GetSheet()) sheet->Reindex(wire);
}

}  // namespace

DWirePic::DWirePic(DOwnerPic* owner)
    : DWiringPic(owner), lineProp(0, 0, 0), dotStart(false), dotEnd(false), orientation(orientNone), endDrag(false) {}

DWirePic::DWirePic(DPoint s, DPoint e, DLineProp& prop) : DWirePic(static_cast<DOwnerPic*>(nullptr)) {
  lineProp = prop;
  start = s;
  end = e;
}

// Orientation and end drag are editing state of the original.
DWirePic::DWirePic(const DWirePic& other)
    : DWiringPic(other), lineProp(other.lineProp), start(other.start), end(other.end), dotStart(other.dotStart),
      dotEnd(other.dotEnd), orientation(orientNone), endDrag(false) {}

DWirePic& DWirePic::operator=(const DWirePic& other) {
  if (this == &other) return *this;
  // The base part is not assigned, so this wire keeps its owner; the orientation stays too, while
  // the end drag state is taken over.
  std::memcpy(static_cast<void*>(&lineProp), &other.lineProp, sizeof lineProp);
  start = other.start;
  end = other.end;
  dotStart = other.dotStart;
  dotEnd = other.dotEnd;
  endDrag = other.endDrag;
  return *this;
}

int DWirePic::GetObjType() { return otWire; }
unsigned DWirePic::GetClass() const { return ocWiring; }

DBasePic* DWirePic::Copy() {
  // The copy starts without dots; Attach works them out in the net it lands in.
  DWirePic* copy = new (std::nothrow) DWirePic(start, end, lineProp);
  if (!copy) throw NError(0, "DWirePic::Copy");
  return copy;
}

DSheetNetPic* DWirePic::GetNet() { return dynamic_cast<DSheetNetPic*>(owner); }

const char* DWirePic::GetWireName() {
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWirePic::GetWireName: нет цепи");
  return net->name.Text();
}

void DWirePic::Exchange() {
  std::swap(start, end);
  // The dots go with their ends, so the drawing stays the same.
  std::swap(dotStart, dotEnd);
}

void DWirePic::Destroy() {
  DDestroyGuard guard;
  // The sheet is told before the base Destroy, while the owner still leads to the net and its
  // name.
  if (DSheetNetPic* net = GetNet())
    if (DSheetPic* sheet = net->GetSheet()) sheet->NetWireDelete(start, end, net->name);
  DGraphObjectPic::Destroy();
}

void DWirePic::Attach() {
  DSheetNetPic* net = GetNet();
  if (!net) return;
  net->NetWirePlace(start, end);
  dotStart = net->GetNeedDot(start, this);
  dotEnd = net->GetNeedDot(end, this);
}

void DWirePic::SaveState() {
  uint8_t dots[2] = {uint8_t(dotStart), uint8_t(dotEnd)};
  uint8_t drag = endDrag;
  // Restore reads these fields in the same order. The end drag flag belongs with the points, since
  // Exchange may have swapped them for it.
  DSaveFields(*this, lineProp, start, end, dots, drag);
}

void DWirePic::Restore(DUndo* undo) {
  DDestroyGuard guard;
  // Kept before the journal overwrites them: the pins at the place being left need a retest as
  // well.
  DPoint leftStart = start, leftEnd = end;
  uint8_t dots[2] = {0, 0};
  uint8_t drag = 0;
  *undo >> lineProp >> start >> end >> dots >> drag;
  dotStart = dots[0] != 0;
  dotEnd = dots[1] != 0;
  endDrag = drag != 0;
  Reindex(this);
  // The pins under the segment it leaves and under the one it is back at follow
  // the wires that are there now (no journal record holds the pins' states).
  if (DSheetNetPic* net = GetNet())
    if (DSheetPic* sheet = net->GetSheet()) {
      sheet->NetWireRetest(leftStart, leftEnd);
      if (start != leftStart || end != leftEnd) sheet->NetWireRetest(start, end);
    }
}

void DWirePic::Read(DStream& stream) {
  if (stream.version == 10) {
    DReadLineProp10(stream, lineProp);
    start = DReadPoint10(stream);
    end = DReadPoint10(stream);
    dotStart = DReadInt32(stream) != 0;
    dotEnd = DReadInt32(stream) != 0;
    uint8_t unused[8];
    stream.Read(unused, sizeof unused);
    return;
  }
  stream >> lineProp >> start >> end;
  // The end drag flag is editing state and is not in the file, unlike in the journal.
  dotStart = ReadFlag(stream);
  dotEnd = ReadFlag(stream);
}

void DWirePic::Write(DStream& stream) {
  uint8_t dots[2] = {uint8_t(dotStart), uint8_t(dotEnd)};
  stream << lineProp << start << end << dots;
}

void DWirePic::Move(DPoint d) {
  start.Move(d);
  // With an end drag only start follows: (0,0)-(10,0) moved by (0,5) becomes (0,5)-(10,0), a slant
  // that Draw shows as bends.
  if (!endDrag) end.Move(d);
  Reindex(this);
}

void DWirePic::Rotate(DPoint c, DAngle a) {
  start.Rotate(c, a);
  if (!endDrag) end.Rotate(c, a);
  Reindex(this);
}

void DWirePic::Mirror(DPoint a, DPoint b) {
  start.Mirror(a, b);
  if (!endDrag) end.Mirror(a, b);
  Reindex(this);
}

void DWirePic::SetPProp(DProp& prop) {
  DDestroyGuard guard;
  lineProp = prop.wireProp;
  if (DSheetNetPic* net = GetNet()) net->TakeNetName(this, prop.netName);
}

void DWirePic::GetPProp(DProp& prop) {
  prop.wireProp.Append(lineProp);
  if (DSheetNetPic* net = GetNet()) net->AppendNetName(prop.netName);
}

void DWirePic::SetOrientation() {
  // Taken when the wire is selected, before a drag can slant it, and used afterwards to choose the
  // bends. A wire of zero length counts as vertical.
  if (start.x == end.x)
    orientation = orientVertical;
  else if (start.y == end.y)
    orientation = orientHorizontal;
  else
    orientation = orientNone;
}

void DWirePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (!IsLayerActive(lineProp.layer)) return;
  if (!selector) {
    if (!p.IsOnSection(start, end)) return;
    if (p == start) {
      endDrag = true;
    } else if (p == end) {
      // The grabbed end becomes start, the one that moves.
      Exchange();
      endDrag = true;
    } else {
      endDrag = false;
    }
    SetOrientation();
    DoSelect(set);
  } else if (endDrag && p.IsOnSection(start, end) && p != start) {
    // A further pick away from the dragged end turns the end drag into a move of the whole wire.
    endDrag = false;
  }
}

void DWirePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (!IsLayerActive(lineProp.layer) || !r.IsAccross(start, end)) return;
  // One end inside means dragging that end; both or neither means moving the whole wire.
  bool startIn = r.IsPointInside(start), endIn = r.IsPointInside(end);
  if (!selector) {
    if (startIn && !endIn) {
      endDrag = true;
    } else if (endIn && !startIn) {
      Exchange();
      endDrag = true;
    } else {
      endDrag = false;
    }
    SetOrientation();
    DoSelect(set);
  } else if (!startIn || endIn) {
    // An end drag lasts only if the rectangle holds start and not end.
    endDrag = false;
  }
}

void DWirePic::Select(DSelectorPic& set) {
  endDrag = false;
  DoSelect(set);
}

void DWirePic::CorrectLayers() { DLayerManager::man.CorrectLayer(lineProp.layer); }
bool DWirePic::CanDelLayer(int layer) { return layer != lineProp.layer; }

DRect DWirePic::GetOverRect() const {
  DRect r(start, end);
  r.Norm();
  return r;
}

void DWirePic::CalcVertexPoints(DPoint& first, DPoint& second, DPoint step) {
  // The bends lie on a line halfway along the original direction. If a vertical wire now runs from
  // (4,0) to (0,20) and MiddleOnGrid gives 10, they are (4,10) and (0,10).
  if (orientation == orientVertical) {
    int y = DAliasPic::MiddleOnGrid(start.y, end.y, step.y);
    first = DPoint(start.x, y);
    second = DPoint(end.x, y);
  } else if (orientation == orientHorizontal) {
    int x = DAliasPic::MiddleOnGrid(start.x, end.x, step.x);
    first = DPoint(x, start.y);
    second = DPoint(x, end.y);
  } else {
    // Without an orientation there are no bends: Draw skips the first two parts and draws start to
    // end directly.
    first = second = start;
  }
}

void DWirePic::Draw(DContext& context) {
  DPoint first, second;
  CalcVertexPoints(first, second, context.GetStep());
  if (start != first) context.DrawLine(start, first, lineProp);
  if (first != second) context.DrawLine(first, second, lineProp);
  if (second != end) context.DrawLine(second, end, lineProp);
  if (dotStart) context.DrawDot(start, lineProp);
  if (dotEnd) context.DrawDot(end, lineProp);
}

int DWirePic::BehindCursor(DPoint p) {
  if (!IsLayerActive(lineProp.layer) || !p.IsOnSection(start, end)) return 0;
  return selector ? 2 : 1;
}

bool DWirePic::GetInfo(DPoint p, NCommon::NString& text, bool) {
  if (!BehindCursor(p)) return false;
  // GetWireName throws outside a net, so a wire under the cursor must have one.
  const char* name = GetWireName();
  text = "Цепь: ";
  text.Append(name);
  return true;
}

bool DWirePic::SnapPoint(DSnapInfo& snap) {
  if (!(snap.mask & DSnapInfo::spOnWire) || !IsLayerActive(lineProp.layer)) return false;
  DPoint nearest;
  if (!NearestOnAxisSection(snap.cursor, start, end, nearest)) return false;
  return snap.TryPoint(nearest, snapValue);
}

bool DWirePic::GetNetOnPoint(DPoint p, NCommon::NConstString<8>& net) {
  DSheetNetPic* own = GetNet();
  if (!own || !p.IsOnSection(start, end)) return false;
  net = own->name.Text();
  return true;
}

bool DWirePic::GetNeedDot(DPoint p) {
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWirePic::GetNeedDot: нет цепи");
  return net->GetNeedDot(p, this);
}

void DWirePic::SetDotPoint() {
  // Both needs are found before anything is stored, and an unchanged wire adds no journal record.
  bool needStart = GetNeedDot(start), needEnd = GetNeedDot(end);
  if (needStart == dotStart && needEnd == dotEnd) return;
  SaveState();
  dotStart = needStart;
  dotEnd = needEnd;
}

void DWirePic::InsertPiece(DSheetNetPic* net, DPoint a, DPoint b) {
  DWirePic* piece = new DWirePic(a, b, lineProp);
  try {
    net->Insert(piece);
  } catch (...) {
    // A piece the net did not take has no owner and would leak; one it did take is the net's to
    // free.
    if (!piece->owner) DBasePic::Dispose(piece);
    throw;
  }
}

void DWirePic::PrepareMove() {
  DDestroyGuard guard;
  DSheetNetPic* net = GetNet();
  if (!net || !selector) throw NError(0, "DWirePic::PrepareMove");
  if (!endDrag) {
    // A whole move carries along the wires attached to this segment, which join the same selector.
    net->AccumLinked(start, end, *selector);
    return;
  }
  // With (0,0)-(10,0) dragged by start and a fix point at (6,0), a new piece takes (6,0)-(10,0)
  // and this wire keeps (0,0)-(6,0). The piece is made first because it needs the old end.
  DPoint fix = net->GetFixPoint(start, end);
  if (fix == end) return;
  // The part beyond the nearest junction stays where it is.
  InsertPiece(net, fix, end);
  SaveState();
  end = fix;
  Reindex(this);
}

void DWirePic::MoveComplete(DPoint step) {
  DDestroyGuard guard;
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWirePic::MoveComplete: нет цепи");
  if (selector && endDrag && orientation != orientNone) {
    DPoint first, second;
    CalcVertexPoints(first, second, step);
    // Start is overwritten below, but the first piece still begins at its old place.
    DPoint s = start;
    SaveState();
    if (end != second) {
      // This wire becomes the last part and new pieces fill the rest: (4,0)-(0,20) with bends at
      // (4,10) and (0,10) leaves (0,10)-(0,20) here and adds (4,0)-(4,10) and (4,10)-(0,10).
      start = second;
      Reindex(this);
      if (s != first) InsertPiece(net, s, first);
      if (first != second) InsertPiece(net, first, second);
    }
  }
  net->NetWirePlace(start, end);
  // May destroy this wire: the last step.
  Utilise();
}

void DWirePic::Utilise() {
  DDestroyGuard guard;
  // A drag can bring both ends together, and a segment without length is removed instead of
  // merged.
  if (start == end) {
    Destroy();
    return;
  }
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWirePic::Union: нет цепи");
  net->Union(this);
}

void DWirePic::Union(DWirePic* w) {
  DDestroyGuard guard;
  if (!w) throw NError(0, "DWirePic::Union: нет сегмента для объединения");
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWirePic::Union: нет цепи");
  // Merges this wire into w: w is stretched over both and this one is destroyed. Wires with
  // different line properties stay apart.
  if (w == this || !(lineProp == w->lineProp)) return;
  DSheetNetPic* target = w->GetNet();
  if (!target) throw NError(0, "DWirePic::Union: нет цепи");

  // Plain copies: the packed fields do not bind to references.
  int32_t cx1 = start.x, cy1 = start.y, cx2 = end.x, cy2 = end.y;
  int32_t wx1 = w->start.x, wy1 = w->start.y, wx2 = w->end.x, wy2 = w->end.y;
  // Both must lie on one line and their ranges must at least touch: (0,0)-(5,0) and (5,0)-(9,0)
  // share x = 5 and pass the horizontal test.
  bool vertical = cx1 == cx2 && wx1 == cx1 && wx2 == cx1 && std::max(wy1, wy2) >= std::min(cy1, cy2) &&
                  std::max(cy1, cy2) >= std::min(wy1, wy2);
  bool horizontal = !vertical && cy1 == cy2 && wy1 == cy1 && wy2 == cy1 && std::max(wx1, wx2) >= std::min(cx1, cx2) &&
                    std::max(cx1, cx2) >= std::min(wx1, wx2);
  if (!vertical && !horizontal) return;

  // Coordinates along the common line.
  auto along = [vertical](DPoint p) { return vertical ? p.y : p.x; };
  int32_t values[4] = {along(start), along(end), along(w->start), along(w->end)};
  int32_t hi = *std::max_element(values, values + 4), lo = *std::min_element(values, values + 4);
  // True for an end strictly within the joined span. In that example both ends at x = 5 are inner,
  // and a dot there stops the merge.
  auto inner = [&](DPoint p) { return along(p) != hi && along(p) != lo; };

  // A junction inside the joined span would be lost.
  if ((inner(start) && dotStart) || (inner(end) && dotEnd)) return;
  if (inner(w->start) && target->GetNeedDot(w->start, w)) return;
  if (inner(w->end) && target->GetNeedDot(w->end, w)) return;

  // Journaled, so an undo that brings this wire back also shortens w again.
  w->SaveState();
  // Start takes the higher coordinate whatever the direction was, so the ends of w may change
  // places.
  if (vertical) {
    w->start.y = hi;
    w->end.y = lo;
  } else {
    w->start.x = hi;
    w->end.x = lo;
  }
  Reindex(w);
  // Destroy reports this segment's span to the sheet as deleted, so the joined span is placed
  // after it. The net is held in target, as this wire is not to be used any more.
  Destroy();
  target->NetWirePlace(w->start, w->end);
}

void DWirePic::AccumLinked(DPoint a, DPoint b, DSelectorPic& set) {
  DDestroyGuard guard;
  // The wire's own ends are tried first; only a wire that the moving segment touches between its
  // ends is cut. Hence Fragmentation gets a point strictly inside the wire.
  if (!selector) {
    if (start.IsOnSection(a, b))
      SelectByPoint(start, set);
    else if (end.IsOnSection(a, b))
      SelectByPoint(end, set);
    else if (a.IsOnSection(start, end))
      Fragmentation(a, set);
    else if (b.IsOnSection(start, end))
      Fragmentation(b, set);
  } else if (endDrag && end.IsOnSection(a, b)) {
    // Both ends are attached to the moving segment: the wire moves whole.
    endDrag = false;
  }
}

void DWirePic::Fragmentation(DPoint p, DSelectorPic& set) {
  DDestroyGuard guard;
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWirePic::Fragmentation: нет цепи");
  SaveState();
  // Built before end moves, since it takes over the old end: (0,0)-(10,0) cut at (4,0) gives
  // (0,0)-(4,0) here and (4,0)-(10,0) in the piece.
  DWirePic* piece = new DWirePic(p, end, lineProp);
  end = p;
  Reindex(this);
  try {
    net->Insert(piece);
  } catch (...) {
    if (!piece->owner) DBasePic::Dispose(piece);
    throw;
  }
  // Both parts are picked at the cut, so each drags that end and keeps its far end in place.
  SelectByPoint(p, set);
  piece->SelectByPoint(p, set);
}
