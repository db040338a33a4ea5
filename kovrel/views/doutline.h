// DOutline: the points of an outline drawn click by click (regions, copper
// polygons, board areas), and the band from the last point to the pointer
// through the corner the angle mode makes.
#ifndef KOVREL_VIEWS_DOUTLINE_H
#define KOVREL_VIEWS_DOUTLINE_H

#include "NVector.h"
#include "dgeometry.h"

namespace DOutline {

// A click after the first point, taken as the angle mode puts it from the last
// point (as it is where that would not move). True when that is the first point:
// the outline closes and nothing is added. Else it is added and the band
// starts there.
inline bool AddOrClose(NCommon::NVector<DPoint>& points, DPoint click, int angleMode, DPoint& corner, DPoint& pointer) {
  DPoint last = points[points.Count() - 1];
  DPoint q = ConstrainPoint(last, click, angleMode);
  if (q == last) q = click;
  if (q == points[0]) return true;
  points.Add(q);
  pointer = click;
  corner = ConstrainPoint(q, click, angleMode);
  return false;
}

// A move of the pointer; the corner follows while an outline is under way.
inline void Follow(const NCommon::NVector<DPoint>& points, DPoint point, int angleMode, bool underWay, DPoint& corner,
                   DPoint& pointer) {
  pointer = point;
  if (underWay && points.Count()) corner = ConstrainPoint(points[points.Count() - 1], point, angleMode);
}

}  // namespace DOutline

#endif
