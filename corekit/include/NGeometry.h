// Small plane geometry of the drawing code (portable).
#ifndef KOVREL_NGEOMETRY_H
#define KOVREL_NGEOMETRY_H

#include <cstdint>

struct NPoint {
  int32_t x, y;
};

// The point turned about (cx, cy) by angle thousandths of a degree,
// counterclockwise for y up; each coordinate truncated toward zero.
NPoint RotatePoint(NPoint p, int cx, int cy, double angle);

#endif
