// The drawn extent a fit shows: line and trace widths reach beyond the
// objects' points, and a fit with its margin keeps all of it in the client.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KovObj.h"
#include "dextentdevice.h"
#include "dviewtransform.h"

namespace {

struct Case {
  const char* name;
  std::function<DGraphTopPic*(DProjectPic&)> build;
  DRect drawn;  // what the screen shows of it, in world units
};

DRect Extent(DGraphTopPic* document) {
  DRect r;
  EXPECT_TRUE(DrawnExtent(document, nullptr, false, r));
  return r;
}

TEST(DrawnExtent, WidthsReachBeyondThePointsAndTheFitKeepsThem) {
  const Case cases[] = {
      {"line 1000 wide",
       [](DProjectPic& p) {
         auto* sheet = new DSheetPic("S", "");
         p.Insert(sheet);
         DLineProp prop(1000, 0, 0);
         sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(10000, 0), prop));
         return sheet;
       },
       DRect(-500, -500, 10500, 500)},
      {"circle of a 400 wide line",
       [](DProjectPic& p) {
         auto* sheet = new DSheetPic("S", "");
         p.Insert(sheet);
         DLineProp prop(400, 0, 0);
         sheet->Insert(new DCirclePic(DPoint(0, 0), 2000, prop));
         return sheet;
       },
       DRect(-2200, -2200, 2200, 2200)},
      {"trace 2000 wide",
       [](DProjectPic& p) {
         auto* board = new DPlatePic("B", "");
         p.Insert(board);
         auto* net = new DPlateNetPic("N1");
         board->Insert(net);
         DRoadProp road(2000, 11);
         net->Insert(new DTrasePic(DPoint(0, 0), DPoint(20000, 5000), road));
         return board;
       },
       DRect(-1000, -1000, 21000, 6000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DProjectPic project("u", false);
    DGraphTopPic* document = c.build(project);
    DRect points;
    ASSERT_TRUE(document->GetAllOverRect(points));
    DRect r = Extent(document);
    // The objects' points alone would cut the drawing.
    EXPECT_FALSE(points.x1 <= c.drawn.x1 && points.y1 <= c.drawn.y1 && points.x2 >= c.drawn.x2 &&
                 points.y2 >= c.drawn.y2);
    // All of it, and not much more (a pixel of the measuring view).
    int slack = (c.drawn.x2 - c.drawn.x1) / 1000 + 2;
    EXPECT_LE(r.x1, c.drawn.x1);
    EXPECT_LE(r.y1, c.drawn.y1);
    EXPECT_GE(r.x2, c.drawn.x2);
    EXPECT_GE(r.y2, c.drawn.y2);
    EXPECT_GE(r.x1, c.drawn.x1 - slack);
    EXPECT_GE(r.y1, c.drawn.y1 - slack);
    EXPECT_LE(r.x2, c.drawn.x2 + slack);
    EXPECT_LE(r.y2, c.drawn.y2 + slack);
    // Fitted with the margin, every corner lands inside the client.
    DViewTransform v;
    v.width = 640;
    v.height = 480;
    v.Fit(&r, 4);
    for (DPoint corner : {DPoint(r.x1, r.y1), DPoint(r.x2, r.y2)}) {
      DClientPoint p = v.WorldToClient(corner.x, corner.y);
      EXPECT_GE(p.x, 4 - 1);
      EXPECT_LE(p.x, 640 - 4 + 1);
      EXPECT_GE(p.y, 4 - 1);
      EXPECT_LE(p.y, 480 - 4 + 1);
    }
  }
  DProjectPic project("u", false);
  auto* empty = new DSheetPic("E", "");
  project.Insert(empty);
  DRect none;
  EXPECT_FALSE(DrawnExtent(empty, nullptr, false, none));
}

}  // namespace
