// DCoordEntry: what the coordinate dialog of the graphic windows holds for the
// whole run (the last X and Y typed, in user units, and the relative flag), and
// the point an entry makes of a window's down point.
#ifndef KOVREL_VIEWS_DCOORDENTRY_H
#define KOVREL_VIEWS_DCOORDENTRY_H

#include <cstdint>

#include "dgeometry.h"
#include "kovdef.h"

struct KOV_EXPORT DCoordEntry {
  double x = 0.0;
  double y = 0.0;
  bool relative = false;

  // The new down point: from (0,0) unless relative, plus the typed values times
  // the unit factor, truncated; never snapped, saturated to the int32 range.
  DPoint Step(DPoint down, double unitFactor) const;

  // Truncation toward zero into the int32 range; not a number gives 0.
  static int32_t ToInt(double v);

  // The values every graphic window shares.
  static DCoordEntry shared;
};

#endif
