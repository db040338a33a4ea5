// Copper polygons and their cut-outs: the inside tests, corner picking and
// drags, the record form, journal states and containment of cut-outs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KovObj.h"
#include "boardwriter.h"
#include "kovtest.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;

// An index into the default layer table, so it holds only after SetDefaults has filled that table.
enum { topLayer = 11 };

class Polygons : public ::testing::Test {
 protected:
  // The layer table is one object shared by the whole program, and a test below changes a layer's
  // state in it. Resetting on both sides keeps that change from reaching the next test.
  void SetUp() override { DLayerManager::man.SetDefaults(); }
  void TearDown() override { DLayerManager::man.SetDefaults(); }
};

NCommon::NVector<DPoint> Points(std::initializer_list<DPoint> ps) {
  NCommon::NVector<DPoint> v(0, 5);
  for (DPoint p : ps) v.Add(p);
  return v;
}

// Copies the selected corner indices out in stored order, so the comparisons below check order and
// duplicates as well as membership.
std::vector<int> Selected(DPolygonPic& p) { return std::vector<int>(p.selected.begin(), p.selected.end()); }

// A square 0..100 on the top trace layer.
std::unique_ptr<DPolygonPic> Square() {
  // Corners are numbered in this order, and side i runs from corner i to i+1. The fourth side, x =
  // 0 from corner 3 back to corner 0, is implied by the outline and has no entry of its own.
  auto pts = Points({DPoint(0, 0), DPoint(100, 0), DPoint(100, 100), DPoint(0, 100)});
  DRoadProp prop(20, topLayer);
  return std::unique_ptr<DPolygonPic>(new DPolygonPic(pts, prop));
}

TEST_F(Polygons, CutOutsDoNotMakeAPointOutside) {
  auto p = Square();
  p->windows.Add(DPolyWindow::Circle(DPoint(50, 50), 10));
  EXPECT_EQ(p->GetOverRect(), DRect(0, 0, 100, 100));
  // The probe is the centre of the cut-out, the point most clearly in the hole, and it still
  // counts as inside.
  EXPECT_TRUE(p->IsPointInside(DPoint(50, 50)));
  EXPECT_TRUE(p->IsPointOnRoad(DPoint(50, 50), topLayer));
  EXPECT_FALSE(p->IsPointOnRoad(DPoint(50, 50), topLayer + 1));
  // The pin test matches on 1 where the road test needs layer 11, so its second argument is not
  // compared as a layer number.
  EXPECT_TRUE(p->IsPinOnRoad(DPoint(50, 50), 1));
  EXPECT_FALSE(p->IsPinOnRoad(DPoint(50, 50), 2));
  EXPECT_FALSE(p->IsPointInside(DPoint(150, 50)));
  // BehindCursor gives 1 for a hit on an unselected polygon, 2 once it is selected, and 0 when its
  // layer is not editable; the tests below show the other two.
  EXPECT_EQ(p->BehindCursor(DPoint(50, 50)), 1);
}

TEST_F(Polygons, SelectedWholeMovesEveryCornerButNoCutOut) {
  auto p = Square();
  p->windows.Add(DPolyWindow::Rect(DPoint(10, 10), DPoint(20, 20)));
  DSelectorPic set;
  p->Select(set);
  EXPECT_EQ(Selected(*p), (std::vector<int>{0, 1, 2, 3}));
  // Move shifts just the corners listed in selected, here all four, and the bounding box follows:
  // 0..100 becomes 1000..1100.
  p->Move(DPoint(1000, 0));
  EXPECT_EQ(p->GetOverRect(), DRect(1000, 0, 1100, 100));
  EXPECT_TRUE(p->IsPointInside(DPoint(1050, 50)));
  EXPECT_FALSE(p->IsPointInside(DPoint(50, 50)));
  // The cut-out's first coordinate is still 10 although the outline went 1000 to the right.
  EXPECT_EQ(int(p->windows[0].data[0]), 10);  // packed: copied out
  EXPECT_EQ(p->BehindCursor(DPoint(1050, 50)), 2);
}

TEST_F(Polygons, ClicksPickCornersAndSidesButNotTheClosingSide) {
  struct Case {
    DPoint click;
    std::vector<int> corners;
  } cases[] = {
      {DPoint(100, 0), {1}},    // a corner shared by two sides, once
      {DPoint(50, 0), {0, 1}},  // a side: both its corners
      {DPoint(100, 50), {1, 2}},
      {DPoint(0, 50), {}},  // the closing side is never offered
  };
  // Each click gets a fresh square, because a selection left from the previous case would mix into
  // the next one.
  for (const Case& c : cases) {
    auto p = Square();
    DSelectorPic set;
    p->SelectByPoint(c.click, set);
    EXPECT_EQ(Selected(*p), c.corners);
    // A click that picks nothing must also leave the polygon unattached to the selection set.
    EXPECT_EQ(p->selector, c.corners.empty() ? nullptr : &set);
  }
  auto p = Square();
  DSelectorPic set;
  p->SelectByPoint(DPoint(100, 100), set);
  // With corner 2 alone selected, (100, 100) goes to (110, 110) and the others stay, so the box
  // grows on two sides and keeps its origin.
  p->Move(DPoint(10, 10));
  EXPECT_EQ(p->outline[2], DPoint(110, 110));
  EXPECT_EQ(p->GetOverRect(), DRect(0, 0, 110, 110));
  // A rectangle across sides adds their corners.
  auto q = Square();
  DSelectorPic set2;
  // The rectangle holds corner 1 only, but crosses side 0-1 and side 1-2, so corners 0 and 2 come
  // in as the far ends of those sides.
  q->SelectByRect(DRect(90, -10, 110, 10), set2);
  EXPECT_EQ(Selected(*q), (std::vector<int>{0, 1, 2}));
  // Not editable: nothing.
  DLayerManager::man.GetLayer(topLayer)->state = 0x11;
  auto r = Square();
  DSelectorPic set3;
  // The same click picked corners 0 and 1 above; only the layer's state differs now.
  r->SelectByPoint(DPoint(50, 0), set3);
  EXPECT_EQ(r->selector, nullptr);
  EXPECT_EQ(r->BehindCursor(DPoint(50, 50)), 0);
}

TEST_F(Polygons, RecordRoundTripsInBothVersionsUnscaled) {
  Bytes body =
      kovtest::Polygon(20, topLayer, {0, 0, 100, 100}, {{0, 0}, {100, 0}, {100, 100}},
                       {kovtest::PolyWindow(0, {50, 40, 5}), kovtest::PolyWindow(2, {1, 2, 3, 4, 5, 6, 7, 8})});
  // One body serves both versions, so a version 10 read must not scale coordinates: (100, 0) has
  // to come back as (100, 0).
  for (int version : {10, 11}) {
    NCommon::NMemoryFile f(0, 64);
    kovtest::Fill(f, body);
    DStream s(f);
    s.version = version;
    DPolygonPic p(nullptr);
    p.Read(s);
    // Nothing left over shows that both cut-outs, with their different numbers of values, were
    // consumed exactly.
    EXPECT_EQ(s.BytesLeft(), 0);
    ASSERT_EQ(p.outline.Count(), 3);
    EXPECT_EQ(p.outline[1], DPoint(100, 0));
    ASSERT_EQ(p.windows.Count(), 2);
    EXPECT_EQ(int(p.windows[0].data[2]), 5);
    NCommon::NMemoryFile out(0, 64);
    DStream w(out);
    p.Write(w);
    EXPECT_EQ(Hex(kovtest::Content(out)), Hex(body));
  }
  // A count larger than the bytes left is damage, not an allocation.
  Bytes damaged = kovtest::Polygon(20, topLayer, {0, 0, 1, 1}, {{0, 0}}, {});
  // The outline count follows 6 bytes of width and layer and 16 of bounding box. Setting its two
  // low bytes turns the stored 1 into 65535, with just one point behind it.
  damaged[6 + 16] = 0xff;
  damaged[6 + 16 + 1] = 0xff;
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, damaged);
  DStream s(f);
  DPolygonPic p(nullptr);
  EXPECT_THROW(p.Read(s), NCommon::NError);
}

TEST_F(Polygons, CopyTakesOutlineAndCutOutsAndDrawsThemAll) {
  auto p = Square();
  p->windows.Add(DPolyWindow::Circle(DPoint(50, 50), 10));
  DSelectorPic set;
  // Selecting the source first shows that Copy leaves the selection behind: the copy's selected
  // list is empty.
  p->Select(set);
  std::unique_ptr<DBasePic> copy(p->Copy());
  auto* c = dynamic_cast<DPolygonPic*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->outline.Count(), 4);
  EXPECT_EQ(c->windows.Count(), 1);
  EXPECT_EQ(c->selected.Count(), 0);
  EXPECT_EQ(c->GetOverRect(), DRect(0, 0, 100, 100));
  EXPECT_EQ(c->roadProp.width, 20);

  kovtest::RecordingContext rc;
  c->Draw(rc);
  auto polys = rc.Of("DrawPolygon");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0]->points.size(), 4u);
  EXPECT_EQ(polys[0]->width, 20);
  EXPECT_EQ(polys[0]->layer, topLayer);
}

TEST_F(Polygons, JournalStateBringsBackOutlineAndCutOuts) {
  DProjectPic project("u", true);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  auto pts = Points({DPoint(0, 0), DPoint(10, 0), DPoint(10, 10)});
  DRoadProp prop(5, topLayer);
  auto* p = new DPolygonPic(pts, prop);
  p->windows.Add(DPolyWindow::Circle(DPoint(5, 5), 1));
  net->Insert(p);
  project.undo->BeginAction();
  // The state has to be saved inside the action and before the first change, since Undo brings
  // back what was saved here.
  p->SaveState();
  DSelectorPic set;
  p->Select(set);
  // Three kinds of edit follow: moved corners, a fourth corner and no cut-outs. Undo must reverse
  // them all in the same object, as p is still used afterwards.
  p->Move(DPoint(7, 7));
  p->outline.Add(DPoint(99, 99));
  p->windows.Flush();
  project.undo->EndAction("edit");
  project.undo->Undo();
  ASSERT_EQ(p->outline.Count(), 3);
  EXPECT_EQ(p->outline[2], DPoint(10, 10));
  EXPECT_EQ(p->windows.Count(), 1);
  EXPECT_EQ(p->GetOverRect(), DRect(0, 0, 10, 10));
}

TEST(PolyWindows, PointsInsideByKind) {
  DPolyWindow circle = DPolyWindow::Circle(DPoint(0, 0), 10);
  // The rim counts as inside: 6*6 + 8*8 = 100 = 10*10, while 7*7 + 8*8 = 113 is beyond it.
  EXPECT_TRUE(circle.IsPointInside(DPoint(6, 8)));
  EXPECT_FALSE(circle.IsPointInside(DPoint(7, 8)));
  // The corners are given in reverse, so the test must not rely on the first being the smaller.
  // The edges belong to the rectangle.
  DPolyWindow rect = DPolyWindow::Rect(DPoint(10, 10), DPoint(0, 0));
  EXPECT_TRUE(rect.IsPointInside(DPoint(10, 0)));
  EXPECT_FALSE(rect.IsPointInside(DPoint(11, 0)));
  DPolyWindow quad = DPolyWindow::Quad(DPoint(0, 0), DPoint(10, 0), DPoint(10, 10), DPoint(0, 10));
  // A quadrilateral reports even its own middle as not inside.
  EXPECT_FALSE(quad.IsPointInside(DPoint(5, 5)));
  DPolyWindow bad;
  bad.kind = 3;
  EXPECT_NERROR(bad.IsPointInside(DPoint(0, 0)), 0, "DPolyWindow::IsPointInside");
}

TEST(PolyWindows, ContainmentOfCutOuts) {
  DPolyWindow big = DPolyWindow::Circle(DPoint(0, 0), 10);
  // Centre distance plus inner radius may equal the outer radius: 6 + 4 = 10 fits, 6 + 5 = 11 does
  // not.
  EXPECT_TRUE(big.IsInside(DPolyWindow::Circle(DPoint(6, 0), 4)));
  EXPECT_FALSE(big.IsInside(DPolyWindow::Circle(DPoint(6, 0), 5)));
  EXPECT_TRUE(big.IsInside(DPolyWindow::Rect(DPoint(-3, -3), DPoint(3, 3))));
  EXPECT_TRUE(big.IsInside(DPolyWindow::Quad(DPoint(0, 0), DPoint(5, 0), DPoint(5, 5), DPoint(0, 5))));
  // One corner too far is enough to fail: (9, 0) lies within radius 10, but (9, 9) is about 12.7
  // away. In the square before, the farthest corner is about 7.1 away.
  EXPECT_FALSE(big.IsInside(DPolyWindow::Quad(DPoint(0, 0), DPoint(9, 0), DPoint(9, 9), DPoint(0, 9))));

  DPolyWindow quad = DPolyWindow::Quad(DPoint(1, 1), DPoint(2, 1), DPoint(2, 2), DPoint(1, 2));
  DPolyWindow rect = DPolyWindow::Rect(DPoint(10, 10), DPoint(0, 0));
  EXPECT_TRUE(rect.IsInside(quad));
  // The static form takes the outer window first and the inner one second.
  EXPECT_TRUE(DPolyWindow::IsWindowInside(rect, quad));
  EXPECT_TRUE(rect.IsInside(DPolyWindow::Rect(DPoint(1, 1), DPoint(9, 9))));
  EXPECT_FALSE(rect.IsInside(DPolyWindow::Rect(DPoint(1, 1), DPoint(11, 9))));
  // The circle's extent is compared with the sides: 5 + 4 = 9 stays within 0..10, while 5 + 6 = 11
  // passes the edge.
  EXPECT_TRUE(rect.IsInside(DPolyWindow::Circle(DPoint(5, 5), 4)));
  EXPECT_FALSE(rect.IsInside(DPolyWindow::Circle(DPoint(5, 5), 6)));
  // A quadrilateral holds nothing, not even a smaller one.
  DPolyWindow wide = DPolyWindow::Quad(DPoint(0, 0), DPoint(100, 0), DPoint(100, 100), DPoint(0, 100));
  EXPECT_FALSE(wide.IsInside(quad));
  EXPECT_FALSE(wide.IsInside(DPolyWindow::Circle(DPoint(50, 50), 1)));

  DPolyWindow bad;
  bad.kind = 9;
  // The number in the message tells the outer kind when the inner one is unknown: 1 circle, 2
  // rectangle, 3 quadrilateral. 4 means the outer kind itself is unknown. A quadrilateral holds
  // nothing, yet still reports a bad inner kind instead of answering false.
  EXPECT_NERROR(big.IsInside(bad), 0, "DPolyWindow::IsInside 1");
  EXPECT_NERROR(rect.IsInside(bad), 0, "DPolyWindow::IsInside 2");
  EXPECT_NERROR(quad.IsInside(bad), 0, "DPolyWindow::IsInside 3");
  EXPECT_NERROR(bad.IsInside(big), 0, "DPolyWindow::IsInside 4");
}

}  // namespace
