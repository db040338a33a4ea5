// Point rotation in thousandths of a degree.
#include "NGeometry.h"

#include <cmath>

// The cast drops the fraction toward zero. With angle 90000, the point (10, 0) turned about (0, 0)
// lands on (0, 10).
NPoint RotatePoint(NPoint p, int cx, int cy, double angle) {
  const double k = 1.7453292519943296e-05;  // pi / 180000
  double s = std::sin(k * angle), c = std::cos(k * angle);
  double dx = static_cast<double>(p.x) - cx, dy = static_cast<double>(p.y) - cy;
  NPoint r;
  r.x = static_cast<int32_t>((cx + dx * c) - dy * s);
  r.y = static_cast<int32_t>((cy + dx * s) + dy * c);
  return r;
}
