// The recent grids of the profile: pushes, the listed entries and the check
// of a typed step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drecentgrids.h"

namespace {

// The grids as "x,y" (or "-" for empty ones), newest first.
std::string Show(const UserGridStep* g) {
  std::string out;
  for (int i = 0; i < DRecentGrids::count; ++i) {
    if (i) out += " ";
    out += g[i].x < 0 ? std::string("-") : std::string(DRecentGrids::Text(g[i]).Text());
  }
  return out;
}

// A negative step marks an empty entry.
void Clear(UserGridStep* g) {
  for (int i = 0; i < DRecentGrids::count; ++i) g[i] = {-1, -1};
}

}  // namespace

// A pushed pair that is already listed moves to the front and the entries before it shift down; a
// new one pushes out the last. Both steps are compared, so 2.5 x 1 and 2.5 x 2.5 are separate
// entries.
TEST(DRecentGrids, PushesMoveUpDropTheOldestAndKeepNoCopy) {
  struct Step {
    double x, y;
    const char* after;
  } steps[] = {
      {1.25, 1.25, "1.25 x 1.25 - - - -"},
      {2.5, 2.5, "2.5 x 2.5 1.25 x 1.25 - - -"},
      {2.5, 1, "2.5 x 1 2.5 x 2.5 1.25 x 1.25 - -"},
      {1.25, 1.25, "1.25 x 1.25 2.5 x 1 2.5 x 2.5 - -"},
      {1, 1, "1 x 1 1.25 x 1.25 2.5 x 1 2.5 x 2.5 -"},
      {2, 2, "2 x 2 1 x 1 1.25 x 1.25 2.5 x 1 2.5 x 2.5"},
      {3, 3, "3 x 3 2 x 2 1 x 1 1.25 x 1.25 2.5 x 1"},
      {2.5, 1, "2.5 x 1 3 x 3 2 x 2 1 x 1 1.25 x 1.25"},
      {2.5, 1, "2.5 x 1 3 x 3 2 x 2 1 x 1 1.25 x 1.25"},
  };
  UserGridStep g[DRecentGrids::count];
  Clear(g);
  // The list works directly on the caller's array, which is why Show can read g after a push.
  DRecentGrids recent(g);
  for (const Step& s : steps) {
    recent.Push(s.x, s.y);
    EXPECT_EQ(Show(g), s.after) << s.x << " " << s.y;
  }
}

TEST(DRecentGrids, EmptyEntriesAreNotListed) {
  UserGridStep g[DRecentGrids::count];
  Clear(g);
  int at[DRecentGrids::count];
  EXPECT_EQ(DRecentGrids(g).Listed(at), 0);
  // A step of 0 is still listed, because only negative values mean empty. Listed returns the count
  // and fills in the indices, skipping the gaps.
  g[1] = {0, 0.5};
  g[3] = {4, 4};
  ASSERT_EQ(DRecentGrids(g).Listed(at), 2);
  EXPECT_EQ(at[0], 1);
  EXPECT_EQ(at[1], 3);
}

// The product must reach 1 and fit int32: 0.0009 * 1000 = 0.9 is too small and 2147484 * 1000
// passes 2147483647. A refusal leaves the step at -7.
TEST(DRecentGrids, TypedStepsBelowOneOrBeyondInt32AreRefused) {
  struct Case {
    double v, factor;
    bool ok;
    int32_t step;
  } cases[] = {{1.25, 1000, true, 1250},
               {2.5, 100, true, 250},
               {0.001, 1000, true, 1},
               {0.0009, 1000, false, 0},
               {0, 1000, false, 0},
               {-1, 1000, false, 0},
               {2147483.0, 1000, true, 2147483000},
               {2147484.0, 1000, false, 0},
               {1e300, 1000, false, 0}};
  for (const Case& c : cases) {
    int32_t step = -7;
    EXPECT_EQ(DRecentGrids::ToWorld(c.v, c.factor, step), c.ok) << c.v;
    EXPECT_EQ(step, c.ok ? c.step : -7) << c.v;
  }
  int32_t step = -7;
  // NaN makes every ordered comparison false, so a check written only as two rejecting comparisons
  // would let it through.
  EXPECT_FALSE(DRecentGrids::ToWorld(std::nan(""), 1000, step));
}
