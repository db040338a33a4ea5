/*
 * Keeps the recent grids in a caller-owned array, most recent first, and converts typed steps to
 * world units.
 */
#include "drecentgrids.h"

#include <cmath>
#include <cstdio>

void DRecentGrids::Push(double x, double y) {
  int i = 0;
  while (i < count && !(grids[i].x == x && grids[i].y == y)) ++i;
  // Shifts entries down from the match: pushing C onto A B C D E gives C A B D E. Without a match
  // i equals count, and the inner check skips that slot.
  for (int j = i; j >= 1; --j)
    if (j < count) grids[j] = grids[j - 1];
  grids[0].x = x;
  grids[0].y = y;
}

int DRecentGrids::Listed(int* out) const {
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (grids[i].x >= 0) out[n++] = i;
  return n;
}

NCommon::NString DRecentGrids::Text(const UserGridStep& grid) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%g x %g", grid.x, grid.y);
  return NCommon::NString(buf);
}

bool DRecentGrids::ToWorld(double v, double unitFactor, int32_t& step) {
  double world = std::trunc(v * unitFactor);
  // Written as a negated comparison so that NaN is refused too.
  if (!(world >= 1.0) || world > 2147483647.0) return false;
  step = static_cast<int32_t>(world);
  return true;
}
