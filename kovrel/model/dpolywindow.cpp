/*
 * Builds the three kinds of cut-out and tests what lies inside them. The factories set kind and
 * pack coordinates into data; the tests switch on kind and unpack them through Corner, GetCircle
 * and GetRect. A kind outside the three raises NError.
 */
#include "dpolywindow.h"

#include "NDef.h"

using NCommon::NError;

DPolyWindow DPolyWindow::Circle(DPoint centre, int radius) {
  DPolyWindow w;
  w.kind = wkCircle;
  w.data[0] = centre.x;
  w.data[1] = centre.y;
  w.data[2] = radius;
  return w;
}

// The corners are kept as given, in either order; GetRect sorts them at each use, so (10, 0) and
// (0, 5) span 0 to 10 by 0 to 5.
DPolyWindow DPolyWindow::Rect(DPoint a, DPoint b) {
  DPolyWindow w;
  w.kind = wkRect;
  w.data[0] = a.x;
  w.data[1] = a.y;
  w.data[2] = b.x;
  w.data[3] = b.y;
  return w;
}

DPolyWindow DPolyWindow::Quad(DPoint a, DPoint b, DPoint c, DPoint d) {
  DPolyWindow w;
  w.kind = wkQuad;
  const DPoint corners[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    // Corner 3 lands in data[6] and data[7], the last of the eight.
    w.data[2 * i] = corners[i].x;
    w.data[2 * i + 1] = corners[i].y;
  }
  return w;
}

DRect DPolyWindow::GetRect() const {
  DRect r(Corner(0), Corner(1));
  r.Norm();
  return r;
}

bool DPolyWindow::IsPointInside(DPoint p) const {
  switch (kind) {
    // The rim counts as inside: with centre (0, 0) and radius 5, the point (3, 4) is in.
    case wkCircle: return p.GetDistance(Corner(0)) <= data[2];
    case wkRect: return GetRect().IsPointInside(p);
    case wkQuad: return false;
    default: throw NError(0, "DPolyWindow::IsPointInside");
  }
}

bool DPolyWindow::IsInside(const DPolyWindow& other) const {
  switch (kind) {
    case wkCircle: {
      DCircle c = GetCircle();
      switch (other.kind) {
        case wkCircle: return c.IsCircleInside(other.GetCircle());
        case wkRect: return c.IsRectInside(other.GetRect());
        case wkQuad:
          // A circle is convex, so holding the four corners means holding the whole quadrilateral;
          // the rectangle case below relies on the same.
          for (int i = 0; i < 4; ++i)
            if (!c.IsPointInside(other.Corner(i))) return false;
          return true;
        default: throw NError(0, "DPolyWindow::IsInside 1");
      }
    }
    case wkRect: {
      DRect r = GetRect();
      switch (other.kind) {
        case wkCircle: return r.IsCircleInside(other.GetCircle());
        case wkRect: return r.IsRectInside(other.GetRect());
        case wkQuad:
          for (int i = 0; i < 4; ++i)
            if (!r.IsPointInside(other.Corner(i))) return false;
          return true;
        default: throw NError(0, "DPolyWindow::IsInside 2");
      }
    }
    case wkQuad:
      // kind is unsigned, so this one comparison catches every unknown value.
      if (other.kind > wkQuad) throw NError(0, "DPolyWindow::IsInside 3");
      return false;
    default: throw NError(0, "DPolyWindow::IsInside 4");
  }
}
