/*
 * Edits single vertices of a closed outline. The points, the picked indices and the object belong
 * to the caller and are held by reference. Picking fills the index list and puts the object into
 * the selector set; Move, Rotate and Mirror then change only the listed vertices.
 */
#include "dvertexdrag.h"

#include "dgraphobjectpic.h"

void DVertexDrag::Hit(DSelectorPic& set) {
  if (object.selector) return;
  selected.Flush();
  object.DoSelect(set);
}

void DVertexDrag::SelectByPoint(DPoint p, DSelectorPic& set) {
  for (int i = 0; i + 1 < vertices.Count(); ++i) {
    DPoint a = vertices[i], b = vertices[i + 1];
    if (!p.IsOnSection(a, b)) continue;
    Hit(set);
    if (p == a) {
      AddIndex(i);
    } else if (p == b) {
      AddIndex(i + 1);
    } else {
      AddIndex(i);
      AddIndex(i + 1);
    }
  }
}

void DVertexDrag::SelectByRect(const DRect& r, DSelectorPic& set) {
  for (int i = 0; i + 1 < vertices.Count(); ++i) {
    if (!r.IsAccross(vertices[i], vertices[i + 1])) continue;
    Hit(set);
    AddIndex(i);
    AddIndex(i + 1);
  }
}

void DVertexDrag::SelectAll(DSelectorPic& set) {
  selected.Flush();
  for (int i = 0; i < vertices.Count(); ++i) selected.Add(i);
  object.DoSelect(set);
}

// Keeps each index once: a click on vertex 1 hits both edge 0-1 and edge 1-2, and a second entry
// would make Move shift that vertex twice.
void DVertexDrag::AddIndex(int index) {
  if (selected.IndexOf(index) < 0) selected.Add(index);
}

void DVertexDrag::Move(DPoint d) {
  for (int i : selected)
    if (i >= 0 && i < vertices.Count()) vertices[i].Move(d);
}

void DVertexDrag::Rotate(DPoint c, DAngle a) {
  for (int i : selected)
    if (i >= 0 && i < vertices.Count()) vertices[i].Rotate(c, a);
}

void DVertexDrag::Mirror(DPoint a, DPoint b) {
  for (int i : selected)
    if (i >= 0 && i < vertices.Count()) vertices[i].Mirror(a, b);
}

bool DVertexDrag::IsOnOutline(DPoint p) const {
  int n = vertices.Count();
  if (n == 0) return false;
  for (int i = 0; i + 1 < n; ++i)
    if (p.IsOnSection(vertices[i], vertices[i + 1])) return true;
  // With a single vertex this edge shrinks to that one point.
  return p.IsOnSection(vertices[n - 1], vertices[0]);
}
