// The printout's arithmetic: fitting scale, orientation, bitmap size and tiles.
#include "dprintlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "NDef.h"

namespace {

using namespace DPrintLayout;

int ErrorCode(void (*f)()) {
  try {
    f();
  } catch (const NCommon::NError& e) {
    return e.code;
  }
  return -1;
}

TEST(DPrintLayout, FitScaleLeavesOneMillimetreOfThePage) {
  EXPECT_DOUBLE_EQ(FitScale(0, 0, 180, 120, 200, 287), 1 / std::max(180.0 / 199, 120.0 / 286));
  EXPECT_DOUBLE_EQ(FitScale(180, 120, 0, 0, 200, 287), 1 / std::max(180.0 / 199, 120.0 / 286));
  // A tall area is bound by its height.
  EXPECT_DOUBLE_EQ(FitScale(0, 0, 10, 572, 200, 287), 0.5);
}

TEST(DPrintLayout, FitScaleZeroExtentsAndPages) {
  // A side of 0 counts a ratio of 1, never an infinite scale.
  EXPECT_DOUBLE_EQ(FitScale(5, 5, 5, 5, 200, 287), 1);
  EXPECT_DOUBLE_EQ(FitScale(0, 0, 0, 143, 200, 287), 1);
  EXPECT_DOUBLE_EQ(FitScale(0, 0, 0, 572, 200, 287), 0.5);
  // A page of 1 mm: W - 1 counts as 1.
  EXPECT_DOUBLE_EQ(FitScale(0, 0, 4, 2, 1, 1), 0.25);
  EXPECT_EQ(ErrorCode([] { FitScale(0, 0, 10, 10, 0, 287); }), 166);
  EXPECT_EQ(ErrorCode([] { FitScale(0, 0, 10, 10, 200, 0); }), 166);
}

TEST(DPrintLayout, OrientationFollowsTheArea) {
  struct Case {
    double x1, y1, x2, y2;
    bool landscape;
  } cases[] = {{0, 0, 300, 100, true}, {0, 0, 100, 300, false}, {-50, -20, 250, 80, true},
               {0, 0, 100, 0, true},   {0, 0, 0, 100, false},   {7, 7, 7, 7, true}};
  for (const Case& c : cases)
    EXPECT_EQ(SuggestLandscape(c.x1, c.y1, c.x2, c.y2, 200, 287), c.landscape) << c.x2 << " " << c.y2;
}

std::vector<Tile> Tiles(int bw, int bh, int tw, int th) {
  std::vector<Tile> out;
  ForEachTile(bw, bh, tw, th, [&](const Tile& t) {
    out.push_back(t);
    return true;
  });
  return out;
}

TEST(DPrintLayout, TilesOverlapByTwentyPixels) {
  std::vector<Tile> row = Tiles(2 * 2480, 3000, 2480, 3508);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[0].x, 0);
  EXPECT_EQ(row[1].x, 2480 - 20);
  EXPECT_EQ(row[2].x, 2 * (2480 - 20));
  EXPECT_EQ(row[0].w, 2480);
  EXPECT_EQ(row[2].w, 2 * 2480 - 2 * (2480 - 20));
  EXPECT_EQ(row[2].h, 3000);
  // Row by row from the top left.
  std::vector<Tile> grid = Tiles(150, 150, 100, 100);
  ASSERT_EQ(grid.size(), 4u);
  EXPECT_EQ(grid[1].x, 80);
  EXPECT_EQ(grid[1].y, 0);
  EXPECT_EQ(grid[2].x, 0);
  EXPECT_EQ(grid[2].y, 80);
  EXPECT_EQ(grid[3].w, 70);
}

TEST(DPrintLayout, SmallAreasAndTilesGiveNoPage) {
  EXPECT_EQ(Tiles(20, 500, 2480, 3508).size(), 0u);
  EXPECT_EQ(Tiles(500, 20, 2480, 3508).size(), 0u);
  EXPECT_EQ(Tiles(21, 21, 2480, 3508).size(), 1u);
  // A tile no larger than the overlap would never advance.
  EXPECT_EQ(Tiles(500, 500, 20, 3508).size(), 0u);
  // Stopping ends the walk.
  int seen = 0;
  EXPECT_EQ(ForEachTile(1000, 1000, 100, 100, [&](const Tile&) { return ++seen < 2; }), 2);
}

TEST(DPrintLayout, MeasureFitsTheBitmapInOnePage) {
  Device a4 = {2480, 3508, 0, 0, 300, 300};
  double area[4] = {0, 0, 180, 120};
  double scale = FitScale(0, 0, 180, 120, 210, 297);
  Geometry g;
  ASSERT_TRUE(Measure(a4, area, scale, 210, 297, 100, g));
  EXPECT_EQ(g.tileW, 2480);
  EXPECT_EQ(g.tileH, 3508);
  EXPECT_LE(g.bitmapW, 2480);
  EXPECT_LE(g.bitmapH, 3508);
  EXPECT_EQ(g.world.x1, -10);
  EXPECT_EQ(g.world.y2, 12010);
  EXPECT_GT(g.unitsPerPixel, 0);
  // Twice the page width at an exact scale.
  double wide[4] = {0, 0, 420, 100};
  ASSERT_TRUE(Measure(a4, wide, 1, 210, 297, 100, g));
  EXPECT_EQ(g.bitmapW, 2 * 2480);
  // Unequal aspects stretch the short side of the tile.
  Device tall = {1000, 2000, 10, 20, 1, 2};
  ASSERT_TRUE(Measure(tall, area, 1, 210, 297, 100, g));
  EXPECT_EQ(g.printW, 980);
  EXPECT_EQ(g.tileW, 980);
  EXPECT_EQ(g.tileH, 1960 * 2);
  Device none = {0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(Measure(none, area, 1, 210, 297, 100, g));
}

}  // namespace
