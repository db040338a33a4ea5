/*
 * Turns typed coordinates into a down point and keeps the result inside the int32 range.
 */
#include "dcoordentry.h"

#include <cmath>
#include <limits>

DCoordEntry DCoordEntry::shared;

int32_t DCoordEntry::ToInt(double v) {
  // NaN fails both range tests below, and casting it to an integer is undefined.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

DPoint DCoordEntry::Step(DPoint down, double unitFactor) const {
  if (!relative) down = DPoint(0, 0);
  return DPoint(ToInt(down.x + x * unitFactor), ToInt(down.y + y * unitFactor));
}
