// The graphic window's view arithmetic: snapping, conversions with their
// clamps, zoom limits, fit, the scroll bars and codes, and the grid dots.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dviewtransform.h"

namespace {

// The value is in tenths of a unit and the step in whole units, so a step of 250 means 2500 tenths
// with its half at 1250: 1240 goes to 0, 1250 to 2500 and -1250 to -2500. A step of zero or below
// leaves the value as it is.
TEST(DViewTransform, SnapsTenthsHalvesAwayFromZero) {
  const struct {
    int64_t tenths;
    int step;
    int64_t snapped;
  } cases[] = {{1240, 250, 0},       {1250, 250, 2500}, {-1250, 250, -2500}, {-1249, 250, 0},
               {3749, 250, 2500},    {0, 250, 0},       {1249, 0, 1249},     {-7, -5, -7},
               {25000, 2500, 25000}, {12499, 2500, 0},  {12500, 2500, 25000}};
  for (const auto& c : cases)
    EXPECT_EQ(DViewTransform::SnapTenths(c.tenths, c.step), c.snapped) << c.tenths << " step " << c.step;
}

TEST(DViewTransform, ClientToWorldSnapsAtTheGrid) {
  DViewTransform v;
  v.width = 201;  // integer half 100
  v.height = 100;
  v.scale = 1.0;
  // x10 = (x - 100) * 10: 1240 at 224, 1250 at 225, -1250 at -25, -1249 at -24.9 (not a pixel: scale 0.1)
  EXPECT_EQ(v.ClientToWorld(224, 50, true), DPoint(0, 0));
  // 125 pixels right of the middle make 1250 tenths, exactly half a step, and go up to 250 units;
  // one pixel less falls back to 0.
  EXPECT_EQ(v.ClientToWorld(225, 50, true), DPoint(250, 0));
  EXPECT_EQ(v.ClientToWorld(-25, 50, true), DPoint(-250, 0));
  EXPECT_EQ(v.ClientToWorld(224, 50, false), DPoint(124, 0));
  v.scale = 0.1;
  // Unsnapped, the -124.9 units lose their fraction towards zero and give -124.
  v.centre = DPoint(-100, 0);
  // (x - 100) * 10 * 0.1 + (-1000) = -1249 at x = -149
  EXPECT_EQ(v.ClientToWorld(-149, 50, false), DPoint(-124, 0));
  // Snapping has to work on the tenths. Rounded to -125 units first, the point would sit on the
  // half step and jump to -250 instead of 0.
  EXPECT_EQ(v.ClientToWorld(-149, 50, true), DPoint(0, 0));
  // y grows upwards.
  v.scale = 2.0;
  v.centre = DPoint(0, 0);
  // The top pixel row is 50 pixels above the middle, and at 2 units a pixel that is 100.
  EXPECT_EQ(v.ClientToWorld(100, 0, false), DPoint(0, 100));
  EXPECT_EQ(v.ClientToWorld(100, 100, false), DPoint(0, -100));
}

// The first check goes far out on screen at the coarsest scale, the loop far out in the world at
// the finest.
TEST(DViewTransform, ConversionsSaturate) {
  DViewTransform v;
  v.width = 800;
  v.height = 600;
  v.scale = 10000;
  v.centre = DPoint(1500000, -1500000);
  // Tenths beyond the 32-bit range stay exact.
  EXPECT_EQ(v.ClientToWorld(32767, -32768, false), DPoint(325170000, 329180000));
  // One unit now covers 10000 pixels, so the point one unit right of and below the centre lands at
  // 400 + 10000 and 300 + 10000. Pixel results stop at 32000 either way, even for a world
  // coordinate beyond 32 bits.
  v.scale = 0.0001;
  const struct {
    int64_t wx, wy;
    int x, y;
  } cases[] = {{1500000, -1500000, 400, 300},
               {1500001, -1500001, 10400, 10300},
               {1600000, -1600000, 32000, 32000},
               {-2000000000LL, 2000000000LL, -32000, -32000},
               {INT64_C(4000000000000), 0, 32000, -32000}};
  for (const auto& c : cases) {
    DClientPoint p = v.WorldToClient(c.wx, c.wy);
    EXPECT_EQ(p.x, c.x) << c.wx;
    EXPECT_EQ(p.y, c.y) << c.wy;
  }
}

// Thirteen steps in reach 1/8192, about 0.000122. Another halving would pass below 0.0001 and is
// held there, just as doubling 6000 is held at 10000.
TEST(DViewTransform, ZoomStopsAtItsLimits) {
  DViewTransform v;
  for (int i = 0; i < 13; ++i) v.Zoom(true);
  EXPECT_DOUBLE_EQ(v.scale, 1.0 / 8192);
  v.Zoom(true);
  EXPECT_DOUBLE_EQ(v.scale, 0.0001);
  v.scale = 6000;
  v.Zoom(false);
  EXPECT_DOUBLE_EQ(v.scale, 10000);
}

// Each side needs its length divided by the pixels on that axis, and the larger scale wins so that
// both fit: the wide one needs 10000/200 = 50 against 1000/100 = 10, the tall one 4000/100 = 40
// against 1000/200 = 5.
TEST(DViewTransform, FitTakesTheLongerSide) {
  DViewTransform v;
  v.width = 200;
  v.height = 100;
  DRect wide(0, 0, 10000, 1000), tall(-500, -3000, 500, 1000);
  v.Fit(&wide);
  EXPECT_EQ(v.centre, DPoint(5000, 500));
  EXPECT_DOUBLE_EQ(v.scale, 50.0);
  v.Fit(&tall);
  EXPECT_EQ(v.centre, DPoint(0, -1000));
  EXPECT_DOUBLE_EQ(v.scale, 40.0);
  // Nothing, a line, or no client area.
  DRect line(0, 0, 1000, 0);
  // The casts give the list one element type, without which the loop could not deduce it. The view
  // still holds the tall fit's centre, so the checks also show that it is reset.
  for (const DRect* r : {static_cast<const DRect*>(nullptr), static_cast<const DRect*>(&line)}) {
    v.Fit(r);
    EXPECT_EQ(v.centre, DPoint(0, 0));
    EXPECT_DOUBLE_EQ(v.scale, 0.5);
  }
  v.width = v.height = 0;
  // With no pixels to divide by, the scale ends at its upper limit.
  v.Fit(&wide);
  EXPECT_DOUBLE_EQ(v.scale, 10000.0);
}

TEST(DViewTransform, ScrollBarsFollowTheExtent) {
  DRect extent(0, 0, 10000, 5000);
  double sx = 0, sy = 0;
  DViewTransform::ScrollSteps(extent, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 100.0);
  EXPECT_DOUBLE_EQ(sy, 50.0);
  DViewTransform v;
  v.width = 500;
  v.height = 250;
  v.scale = 20;
  v.centre = DPoint(5000, 2500);
  // The view shows 500 * 20 = 10000 by 250 * 20 = 5000 units, the whole extent, so each page is
  // 100 steps. The position counts steps from the extent's left or top edge to the view's.
  DScrollBar h = v.HorizontalBar(extent, sx), vert = v.VerticalBar(extent, sy);
  EXPECT_EQ(std::vector<int>({h.minimum, h.maximum, h.page, h.position}), std::vector<int>({-50, 100, 100, 0}));
  EXPECT_EQ(std::vector<int>({vert.minimum, vert.maximum, vert.page, vert.position}),
            std::vector<int>({-50, 150, 100, 0}));
  // The view's left edge is now at -5000, 50 steps of 100 before the extent; its top edge is at
  // 7500, 50 steps of 50 above it.
  v.centre = DPoint(0, 5000);
  EXPECT_EQ(v.HorizontalBar(extent, sx).position, -50);
  EXPECT_EQ(v.VerticalBar(extent, sy).position, -50);
  // A zero side steps by one unit.
  DRect flat(0, 0, 0, 300);
  DViewTransform::ScrollSteps(flat, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 1.0);
  EXPECT_DOUBLE_EQ(sy, 3.0);
}

// The view covers 4000 by 2000 units. Codes 0 and 1 move by 250 on both axes, 2 and 3 by a whole
// view. For code 5 the centre is (thumb + 50) steps from the left or top edge: thumb 10 gives 5000
// - 60 * 50 = 2000.
TEST(DViewTransform, ScrollCodesMoveTheCentre) {
  DRect extent(0, 0, 10000, 5000);
  const struct {
    bool vertical;
    int code, thumb;
    DScrollEffect effect;
    int x, y;
  } cases[] = {
      {true, 0, 0, seMoved, 1000, 1250},        {true, 1, 0, seMoved, 1000, 750},
      {true, 2, 0, seMoved, 1000, 3000},        {true, 3, 0, seMoved, 1000, -1000},
      {true, 4, 0, seNone, 1000, 1000},         {true, 5, -50, seInvalidate, 1000, 5000},
      {true, 5, 10, seInvalidate, 1000, 2000},  {true, 6, 0, seMoved, 1000, 0},
      {true, 7, 0, seMoved, 1000, 0},           {true, 8, 0, seRedraw, 1000, 1000},
      {false, 0, 0, seMoved, 750, 1000},        {false, 1, 0, seMoved, 1250, 1000},
      {false, 2, 0, seMoved, -3000, 1000},      {false, 3, 0, seMoved, 5000, 1000},
      {false, 4, 0, seNone, 1000, 1000},        {false, 5, -50, seInvalidate, 0, 1000},
      {false, 5, 25, seInvalidate, 7500, 1000}, {false, 7, 0, seMoved, 0, 1000},
      {false, 9, 0, seNone, 1000, 1000},
  };
  for (const auto& c : cases) {
    // Scroll changes the centre, so each case needs a view of its own.
    DViewTransform v;
    v.width = 400;
    v.height = 200;
    v.scale = 10;
    v.centre = DPoint(1000, 1000);
    EXPECT_EQ(v.Scroll(c.vertical, c.code, c.thumb, extent, c.vertical ? 50.0 : 100.0), c.effect)
        << c.vertical << " " << c.code;
    EXPECT_EQ(v.centre, DPoint(c.x, c.y)) << c.vertical << " " << c.code;
  }
  DViewTransform v;
  v.height = 1000;
  v.scale = 10000;
  // A whole view is 1000 * 10000 units here, far past the limit at which the centre stops.
  v.Scroll(true, 3, 0, extent, 50.0);
  EXPECT_EQ(v.centre.y, -1500000);
}

// Keeps the dots in the order they are reported, so comparing the lists checks the order as well.
std::vector<std::pair<int, int>> Dots(const DViewTransform& v) {
  std::vector<std::pair<int, int>> dots;
  v.ForEachGridDot([&](int x, int y) { dots.emplace_back(x, y); });
  return dots;
}

TEST(DViewTransform, GridDotsAtTheirPitch) {
  DViewTransform v;
  v.width = 100;
  v.height = 60;
  v.scale = 10;  // 250 units: 25 pixels
  v.centre = DPoint(500, 300);
  EXPECT_TRUE(v.GridVisible(5));
  // Rows run from the bottom up: world y 0 is at pixel 60, 250 at 35 and 500 at 10. The dot at y
  // 60, equal to the height, is included, while x 100, equal to the width, is not.
  EXPECT_EQ(Dots(v), (std::vector<std::pair<int, int>>{{0, 60},
                                                       {25, 60},
                                                       {50, 60},
                                                       {75, 60},
                                                       {0, 35},
                                                       {25, 35},
                                                       {50, 35},
                                                       {75, 35},
                                                       {0, 10},
                                                       {25, 10},
                                                       {50, 10},
                                                       {75, 10}}));
  // The argument is the smallest pitch in pixels: 250/51 falls short of 5, and 250/50 just meets
  // it.
  v.scale = 51;  // 4.9 pixels
  EXPECT_FALSE(v.GridVisible(5));
  v.scale = 50;
  EXPECT_TRUE(v.GridVisible(5));
  // Zero pitch never draws, whatever the profile asks.
  v.scale = 1000;
  EXPECT_FALSE(v.GridVisible(0));
  v.grid = DPoint(0, 250);
  EXPECT_FALSE(v.GridVisible(5));
  // Asked directly, without GridVisible before it, the walk must still report nothing; advancing
  // by a pitch of 0 would never reach the edge.
  EXPECT_TRUE(Dots(v).empty());
}

}  // namespace
