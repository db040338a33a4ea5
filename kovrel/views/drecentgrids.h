// DRecentGrids: the five last grids of the user profile (display units, newest
// first, an entry with a negative x is empty) and the check of a typed step.
#ifndef KOVREL_VIEWS_DRECENTGRIDS_H
#define KOVREL_VIEWS_DRECENTGRIDS_H

#include <cstdint>

#include "NString.h"
#include "kovdef.h"
#include "userconfig.h"

class KOV_EXPORT DRecentGrids {
 public:
  enum { count = UserShellConfig::gridCount };

  explicit DRecentGrids(UserGridStep* grids) : grids(grids) {}

  // (x, y) goes first: an equal entry moves up without a copy, a new grid
  // pushes the oldest out.
  void Push(double x, double y);
  // The entries that are not empty, in order: their indices into out (room
  // for count); the number of them.
  int Listed(int* out) const;
  // "x x y" with both "%g".
  static NCommon::NString Text(const UserGridStep& grid);
  // The step in world units, trunc(v * factor); false when that is below 1
  // or beyond the int32 range (a grid of 0 divides by zero later on).
  static bool ToWorld(double v, double unitFactor, int32_t& step);

  UserGridStep* grids;
};

#endif
