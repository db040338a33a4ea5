// DVertexDrag: the vertex editing of closed outlines (regions, board areas, copper polygons):
// which vertices a click or a rectangle picks, and changing only those.
#ifndef KOVREL_DVERTEXDRAG_H
#define KOVREL_DVERTEXDRAG_H

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgeometry.h"
#include "kovdef.h"

class DGraphObjectPic;
class DSelectorPic;

class KOV_EXPORT DVertexDrag {
 public:
  DVertexDrag(DGraphObjectPic& object, NCommon::NVector<DPoint>& vertices, NCommon::NVector<int>& selected)
      : object(object), vertices(vertices), selected(selected) {}

  // Over the edges from vertex i to i + 1 (the closing edge is not tested): a
  // first hit selects the object afresh; a corner picks that vertex, an edge both ends.
  void SelectByPoint(DPoint p, DSelectorPic& set);
  // Both ends of every such edge the rectangle crosses.
  void SelectByRect(const DRect& r, DSelectorPic& set);
  // Every vertex; the object joins the set.
  void SelectAll(DSelectorPic& set);
  void AddIndex(int index);
  // Only the picked vertices; indices outside the vertices (left from before an undo) are passed over.
  void Move(DPoint d);
  void Rotate(DPoint c, DAngle a);
  void Mirror(DPoint a, DPoint b);
  // On any edge, the closing one included.
  bool IsOnOutline(DPoint p) const;

 private:
  void Hit(DSelectorPic& set);

  DGraphObjectPic& object;
  NCommon::NVector<DPoint>& vertices;
  NCommon::NVector<int>& selected;
};

#endif
