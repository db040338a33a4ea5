// The point a coordinate entry makes: absolute from (0,0), relative from the
// down point, user units times the factor, truncated and saturated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "dcoordentry.h"

// Each result is the down point of the next entry. The absolute (2,0) ignores the (5000,5000) at
// the start; then 2000 + 10 * 1000 = 12000, and 12000 + 1000 = 13000.
TEST(DCoordEntry, EntriesInARowOnABoard) {
  struct Case {
    double x, y;
    bool relative;
    int wantX, wantY;
  } cases[] = {{2, 0, false, 2000, 0}, {10, 5, true, 12000, 5000}, {1, 1, true, 13000, 6000}};
  DPoint down(5000, 5000);
  for (const Case& c : cases) {
    DCoordEntry entry{c.x, c.y, c.relative};
    down = entry.Step(down, 1000.0);
    EXPECT_EQ(down.x, c.wantX) << c.x;
    EXPECT_EQ(down.y, c.wantY) << c.y;
  }
}

TEST(DCoordEntry, TruncatesTowardZeroAndSaturates) {
  const int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
  // With the factor 1000, 0.0199 becomes 19.9 and is cut to 19, and -1.5 goes to -1 rather than
  // -2. Not-a-number gives 0.
  struct Case {
    double x;
    int32_t want;
  } cases[] = {{0.0015, 1},     {-0.0015, -1},   {0.0199, 19},        {1e12, top},
               {-1e12, bottom}, {HUGE_VAL, top}, {-HUGE_VAL, bottom}, {std::nan(""), 0}};
  for (const Case& c : cases) {
    DCoordEntry entry{c.x, 0, false};
    EXPECT_EQ(entry.Step(DPoint(7, 7), 1000.0).x, c.want) << c.x;
  }
  // The step of 2147483000 fits by itself; it is the sum with the down point that passes the
  // limit.
  DCoordEntry far{2147483.0, 0, true};
  EXPECT_EQ(far.Step(DPoint(top - 10, 0), 1000.0).x, top) << "relative steps saturate too";
}
