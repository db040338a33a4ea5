// The clearance windows of a copper polygon: what each kind of object on the
// board cuts, as a table of scenes; the turn of a trace's quadrilateral; the
// windows that hold or lie in others; the index against the plain walk.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "KovObj.h"
#include "dpolygonwindowcreator.h"
#include "modeltest.h"
#include "recordingcontext.h"

namespace {

// The tests cut windows into a copper polygon on a board built in memory and compare them as text.
// Scene builds the board, its Cut turns a list of layers into one flag per layer number and runs
// DPolygonWindowCreator::Cut, and Describe writes the windows down in their order, so a changed
// order fails as well as a changed number. One test drives LContext directly instead, with and
// without its index. Clearances passed to Cut are a thousandth of the board's units: 0.25 widens a
// shape by 250.
enum { topLayer = 11, bottomLayer = 12 };

// Writes a letter for the kind and then the numbers, such as "C 30000,30000 650" for a circle's
// centre and radius. A rectangle has two corners, a quadrilateral four.
std::string Describe(const NCommon::NVector<DPolyWindow>& windows) {
  std::ostringstream out;
  for (const DPolyWindow& w : windows) {
    // Nothing is written yet for the first window, so it gets no separator. The letter is picked
    // by the kind's value, so the string must follow the order of the kinds.
    out << (out.tellp() ? "; " : "") << "CRQ"[w.kind];
    int n = w.kind == DPolyWindow::wkCircle ? 3 : w.kind == DPolyWindow::wkRect ? 4 : 8;
    for (int i = 0; i < n; ++i) out << (i % 2 ? "," : " ") << w.data[i];
  }
  return out.str();
}

// A board with a round pad stack of radius 400 (pin type 3), nets "P" and "S",
// and a copper polygon of "P" over the square (20000, 20000)-(40000, 40000).
struct Scene {
  Scene() : project("u", false) {
    pad = new DPrtPic("PAD", "");
    project.Insert(pad);
    DLineProp round(0, 0, topLayer);
    pad->Insert(new DCirclePic(DPoint(0, 0), 400, round));
    package = new DPrtPic("ONE", "");
    project.Insert(package);
    modeltest::AddPads(*package, 1);
    board = new DPlatePic("Плата", "");
    project.Insert(board);
    DPadAssotiation entry;
    entry.pinType = 3;
    entry.pad = pad;
    // The entry goes straight into the board's table, so the use it holds has to be counted by
    // hand.
    ++pad->useCount;
    board->padTable.Add(entry);
    board->padsEnabled = 1;
    own = new DPlateNetPic("P");
    board->Insert(own);
    other = new DPlateNetPic("S");
    board->Insert(other);
    NCommon::NVector<DPoint> square(0, 5);
    for (DPoint p : {DPoint(20000, 20000), DPoint(40000, 20000), DPoint(40000, 40000), DPoint(20000, 40000)})
      square.Add(p);
    DRoadProp road(0, topLayer);
    polygon = new DPolygonPic(square, road);
    // The polygon must belong to a net of the board: the cut tells its own copper from the others
    // by that net, and fails without one.
    own->Insert(polygon);
  }
  // The angle is in thousandths of a degree. Without a net name the pad stays unconnected and is
  // cut around like a pad of another net.
  DPrtImpPic* Place(DPoint at, int angle = 0, int mirror = 0, const char* net = nullptr) {
    DPrtImpProp placement;
    placement.angle = DAngle(angle);
    placement.mirror = static_cast<char>(mirror);
    placement.side = 1;
    auto* part = new DPrtImpPic(at, placement, package, 0);
    board->Insert(part);
    if (net) part->PinConnect(0, net);
    return part;
  }
  void Trace(DPlateNetPic* net, DPoint a, DPoint b, int width = 100, int layer = topLayer) {
    DRoadProp road(width, layer);
    net->Insert(new DTrasePic(a, b, road));
  }
  void Graphic(DGraphObjectPic* g) { board->Insert(g); }
  std::string Cut(std::vector<int> layers = {topLayer}, double clearance = 0.25) {
    // All flags start at 0, so an empty list of layers cuts nothing.
    std::vector<uint8_t> selection(DLayerManager::man.Count(), 0);
    for (int l : layers) selection[l] = 1;
    DPolygonWindowCreator::Cut(polygon, selection, clearance);
    return Describe(polygon->windows);
  }

  DProjectPic project;
  DPrtPic* pad;
  DPrtPic* package;
  DPlatePic* board;
  DPlateNetPic* own;
  DPlateNetPic* other;
  DPolygonPic* polygon;
};

class PolygonWindows : public modeltest::DefaultTables {};

DLineProp Line(int layer = topLayer) { return DLineProp(0, 0, layer); }

// A pad of radius 400 with clearance 250 gives 650; a negative clearance counts as none and leaves
// 400. A trace is widened by half its width plus the clearance, 50 + 250 = 300, and gets a circle
// of that radius at each end. It must have an end inside the polygon: the one running from x 10000
// to 50000 right across leaves no window.
TEST_F(PolygonWindows, WhatEachObjectCuts) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> build;
    std::vector<int> layers;
    double clearance;
    const char* windows;
  } cases[] = {
      {"a round pad inside", [](Scene& s) { s.Place(DPoint(30000, 30000)); }, {topLayer}, 0.25, "C 30000,30000 650"},
      {"a pad of another net",
       [](Scene& s) { s.Place(DPoint(30000, 30000), 0, 0, "S"); },
       {topLayer},
       0.25,
       "C 30000,30000 650"},
      {"a pad of the polygon's net", [](Scene& s) { s.Place(DPoint(30000, 30000), 0, 0, "P"); }, {topLayer}, 0.25, ""},
      {"a pad outside", [](Scene& s) { s.Place(DPoint(50000, 30000)); }, {topLayer}, 0.25, ""},
      {"no layer selected", [](Scene& s) { s.Place(DPoint(30000, 30000)); }, {}, 0.25, ""},
      {"a negative clearance", [](Scene& s) { s.Place(DPoint(30000, 30000)); }, {topLayer}, -0.5, "C 30000,30000 400"},
      {"a trace with one end inside",
       [](Scene& s) { s.Trace(s.other, DPoint(30000, 30000), DPoint(50000, 30000)); },
       {topLayer},
       0.25,
       "Q 30000,29700 30000,30300 50000,30300 50000,29700; C 30000,30000 300; C 50000,30000 300"},
      {"a trace across with both ends outside",
       [](Scene& s) { s.Trace(s.other, DPoint(10000, 30000), DPoint(50000, 30000)); },
       {topLayer},
       0.25,
       ""},
      {"a trace of the polygon's net",
       [](Scene& s) { s.Trace(s.own, DPoint(30000, 30000), DPoint(50000, 30000)); },
       {topLayer},
       0.25,
       ""},
      {"a trace on an unselected layer",
       [](Scene& s) { s.Trace(s.other, DPoint(30000, 30000), DPoint(30000, 31000), 100, bottomLayer); },
       {topLayer},
       0.25,
       ""},
      {"the same layer selected",
       [](Scene& s) { s.Trace(s.other, DPoint(30000, 30000), DPoint(30000, 31000), 100, bottomLayer); },
       {topLayer, bottomLayer},
       0,
       "Q 30050,30000 29950,30000 29950,31000 30050,31000; C 30000,30000 50; C 30000,31000 50"},
      {"a filled rectangle grows by the clearance",
       [](Scene& s) {
         // The corners come in mixed order and are sorted before growing: x from 38000 to 39000
         // becomes 37000 to 40000, y from 39500 to 41000 becomes 38500 to 42000. The window may
         // reach past the polygon's edge at 40000.
         DLineProp l = Line();
         s.Graphic(new DFillRectPic(DPoint(39000, 39500), DPoint(38000, 41000), l));
       },
       {topLayer},
       1,
       "R 37000,38500 40000,42000"},
      {"a smaller circle after a larger one is dropped",
       [](Scene& s) {
         // With the clearance the radii are 1250 and 450. The centres are 100 apart and 100 + 450
         // is below 1250, so the second circle lies wholly in the first.
         DLineProp l = Line();
         s.Graphic(new DCirclePic(DPoint(30000, 30000), 1000, l));
         s.Graphic(new DCirclePic(DPoint(30100, 30000), 200, l));
       },
       {topLayer},
       0.25,
       "C 30000,30000 1250"},
      {"a larger circle replaces those it holds, others stay in order",
       [](Scene& s) {
         // The last circle holds the first and the third, as 200 + 100 is below 1000, and both go.
         // The second is about 7071 away and keeps its place ahead of the new one.
         DLineProp l = Line();
         s.Graphic(new DCirclePic(DPoint(30000, 30000), 100, l));
         s.Graphic(new DCirclePic(DPoint(25000, 25000), 100, l));
         s.Graphic(new DCirclePic(DPoint(30200, 30000), 100, l));
         s.Graphic(new DCirclePic(DPoint(30000, 30000), 1000, l));
       },
       {topLayer},
       0,
       "C 25000,25000 100; C 30000,30000 1000"},
      {"a rectangle outline is four lines",
       [](Scene& s) {
         // Four lines have eight ends, but neighbours share a corner. The second circle at a
         // corner lies in the first and is dropped, which leaves four. With no width and no
         // clearance the quadrilaterals are flat.
         DLineProp l = Line();
         s.Graphic(new DRectPic(DPoint(30000, 30000), DPoint(31000, 32000), l));
       },
       {topLayer},
       0,
       "Q 30000,30000 30000,30000 30000,32000 30000,32000; C 30000,30000 0; C 30000,32000 0; "
       "Q 30000,32000 30000,32000 31000,32000 31000,32000; C 31000,32000 0; "
       "Q 31000,32000 31000,32000 31000,30000 31000,30000; C 31000,30000 0; "
       "Q 31000,30000 31000,30000 30000,30000 30000,30000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so no object or window carries over to the next.
    Scene s;
    c.build(s);
    EXPECT_EQ(s.Cut(c.layers, c.clearance), c.windows);
  }
}

TEST_F(PolygonWindows, ATurnedMirroredPartCutsWhereItLiesOnTheBoard) {
  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror);
    Scene s;
    DLineProp l = Line();
    // The rectangle lies off the package's origin and is longer than it is high, so a missed turn
    // or mirror would move it.
    s.package->Insert(new DFillRectPic(DPoint(500, 100), DPoint(900, 300), l));
    DPrtImpPic* part = s.Place(DPoint(30000, 30000), 90000, mirror, nullptr);
    // Where the part itself puts its pad and its rectangle.
    kovtest::RecordingContext drawn;
    // The expected place is taken from the part's own drawing, so the cut is held to what the user
    // sees and not to numbers worked out here.
    part->Draw(drawn);
    ASSERT_EQ(drawn.Count("DrawFillRect"), 1);
    ASSERT_EQ(drawn.Count("DrawCircle"), 1);
    const kovtest::DrawCall& rect = *drawn.Of("DrawFillRect")[0];
    const kovtest::DrawCall& pad = *drawn.Of("DrawCircle")[0];
    DRect r(rect.converted[0], rect.converted[1]);
    // A turn or mirror can swap the corners, and growing by 250 needs the smaller ones first.
    r.Norm();
    std::ostringstream want;
    want << "C " << pad.converted[0].x << "," << pad.converted[0].y << " 650; R " << r.x1 - 250 << "," << r.y1 - 250
         << " " << r.x2 + 250 << "," << r.y2 + 250;
    // Unturned, the rectangle would begin at 30000 + 500. This guards against a drawing and a cut
    // that both ignore the turn.
    EXPECT_NE(r.x1, 30500);  // turned away from where it would lie unturned
    EXPECT_EQ(s.Cut(), want.str());
  }
}

TEST_F(PolygonWindows, ATraceAtThirtyDegreesTurnsItsQuadrilateralByItsAngle) {
  Scene s;
  DPoint p1(30000, 30000), p2(38660, 35000);  // 10000 long at 30 degrees
  // With no width of its own the trace is widened by the clearance alone: 1000 to each side.
  s.Trace(s.other, p1, p2, 0);
  s.Cut({topLayer}, 1);
  // The quadrilateral comes first, then a circle for each end.
  ASSERT_EQ(s.polygon->windows.Count(), 3);
  const DPolyWindow& q = s.polygon->windows[0];
  ASSERT_EQ(q.kind, DPolyWindow::wkQuad);
  const double d = 1000, cs = std::sqrt(3.0) / 2, sn = 0.5;  // 30 degrees
  // The corners in the trace's own frame, along it and across it. Corner 0 is (0, -1000), which
  // the turn takes to (30000 + 500, 30000 - 866) = (30500, 29134).
  const double along[4] = {0, 0, 10000, 10000}, across[4] = {-d, d, d, -d};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The end point is rounded to whole units, so the true angle is not quite 30 degrees and the
    // corners may be off by about one unit.
    EXPECT_NEAR(q.Corner(i).x, p1.x + along[i] * cs - across[i] * sn, 1.5);
    EXPECT_NEAR(q.Corner(i).y, p1.y + along[i] * sn + across[i] * cs, 1.5);
  }
  // The first corner is also held to its exact value, since the tolerance above would let a change
  // of rounding through.
  EXPECT_EQ(Describe(s.polygon->windows).substr(0, 16), "Q 30500,29134 29");
}

TEST_F(PolygonWindows, TheIndexKeepsThePlainWalksWindowsInItsOrder) {
  for (int size : {50, 400, 3000}) {
    SCOPED_TRACE(size);
    Scene s;
    // The seed depends on the size alone, so a failing run can be repeated. The sum is unsigned,
    // so its overflow wraps in a defined way.
    uint32_t seed = 12345u + size;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      // The low bits of such a generator repeat after short periods, so they are shifted out
      // before the remainder.
      return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    struct Shape {
      int kind, x, y, r;
    };
    std::vector<Shape> shapes;
    // The centres reach from 15000 to 44999, past the polygon's square on all sides, so some
    // shapes fall outside. A braced list is evaluated from left to right, which fixes the order of
    // the draws.
    for (int i = 0; i < size; ++i) shapes.push_back({next(3), 15000 + next(30000), 15000 + next(30000), next(3000)});
    std::vector<uint8_t> selection(DLayerManager::man.Count(), 1);
    std::string described[2];
    for (int indexed = 0; indexed < 2; ++indexed) {
      NCommon::NVector<DPolyWindow> windows(0, 16);
      // The context takes the clearance in board units, 250 rather than 0.25. The last argument
      // switches the index on for the second round; both rounds get the same shapes in the same
      // order.
      LContext c(*s.polygon, windows, selection, 250, indexed == 1);
      DLineProp l = Line();
      for (const Shape& sh : shapes) {
        DPoint a(sh.x, sh.y), b(sh.x + sh.r, sh.y + sh.r / 2);
        if (sh.kind == 0)
          c.DrawCircle(sh.r, a, l);
        else if (sh.kind == 1)
          c.DrawFillRect(a, b, l);
        else
          c.DrawLine(a, b, DLineProp(sh.r / 10, 0, topLayer));
      }
      // Flushed before the windows are read, so that both descriptions are of the finished list.
      c.Flush();
      described[indexed] = Describe(windows);
      // Without this the comparison below would also pass if both ways had found nothing.
      EXPECT_GT(windows.Count(), size / 10);
    }
    EXPECT_EQ(described[1], described[0]);
  }
}

TEST_F(PolygonWindows, APolygonOutsideABoardNetFails) {
  Scene s;
  std::vector<uint8_t> selection(DLayerManager::man.Count(), 1);
  try {
    // A null polygon and a polygon in no net fail with codes of their own, 270 and 280.
    DPolygonWindowCreator::Cut(nullptr, selection, 0);
    FAIL();
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 270);
    EXPECT_STREQ(e.text, "wpolygonwincreator");
  }
  NCommon::NVector<DPoint> pts(0, 5);
  pts.Add(DPoint(0, 0));
  DRoadProp road(0, topLayer);
  // Never inserted anywhere, so it has no net. It lives on the stack and needs no project.
  DPolygonPic loose(pts, road);
  try {
    DPolygonWindowCreator::Cut(&loose, selection, 0);
    FAIL();
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 280);
  }
}

}  // namespace
