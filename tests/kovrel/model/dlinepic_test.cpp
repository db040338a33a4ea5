// Line-drawn primitives: records, drawing, exact hit tests, drags, snap points,
// journal states and copies of segments, rectangles, circles and arcs.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "primitivetest.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;
using kovtest::PutInt;
using primtest::LineBytes;
using primtest::ReadBody;
using primtest::Written;

// The tests build primitives on the stack or on a small sheet and drive them through their own
// methods; the state they share is the layer table in DLayerManager::man. Selection, hit tests and
// snapping respond only when the object's layer is editable there, so the geometry tests use layer
// 0, while the tests of inactive layers call the helper below first and then put their objects on
// layer 5.
class Primitives : public primtest::LayerFixture {
 protected:
  // Layer 5 shown but not editable.
  static void DeactivateLayer5() { DLayerManager::man.GetLayer(5)->state = DLayer::shown; }
};

// A version 11 record is the line properties in 7 bytes, then 4-byte integers. The circle puts its
// radius before the centre: 3 integers, 7 + 12 = 19 bytes. The arc stores centre, radius, start
// and end: 7 integers, 7 + 28 = 35 bytes.
TEST_F(Primitives, Version11RecordsAndTheirRoundTrip) {
  DLineProp lp(300, 1, 4);
  DLinePic line(DPoint(1, 2), DPoint(3, -4), lp);
  DRectPic rect(DPoint(10, 20), DPoint(-30, 40), lp);
  DFillRectPic fill(DPoint(5, 6), DPoint(7, 8), lp);
  DCirclePic circle(DPoint(-7, 9), 55, lp);
  // The start lies 100 from the centre and the end 90. The radius is taken from the start, and the
  // end is kept as given, not pulled onto the circle.
  DArcPic arc(DPoint(0, 0), DPoint(100, 0), DPoint(0, 90), lp);

  struct Case {
    DBasePic* object;
    std::vector<int32_t> ints;
  } cases[] = {
      {&line, {1, 2, 3, -4}}, {&rect, {10, 20, -30, 40}},         {&fill, {5, 6, 7, 8}},
      {&circle, {55, -7, 9}}, {&arc, {0, 0, 100, 100, 0, 0, 90}},
  };
  for (const Case& c : cases) {
    Bytes want = LineBytes(300, 1, 4);
    for (int32_t v : c.ints) PutInt(want, v);
    Bytes got = Written(*c.object);
    EXPECT_EQ(Hex(got), Hex(want)) << c.object->GetObjType();
    EXPECT_EQ(got.size(), 7 + 4 * c.ints.size());
  }
  EXPECT_EQ(Written(arc).size(), 35u);
  EXPECT_EQ(Written(circle).size(), 19u);

  // The end off the circle must survive a load as well, so reading may not recompute it from the
  // radius.
  auto arc2 = ReadBody<DArcPic>(Written(arc), 11);
  EXPECT_EQ(arc2->centre, DPoint(0, 0));
  EXPECT_EQ(arc2->radius, 100);
  EXPECT_EQ(arc2->end, DPoint(0, 90));
  EXPECT_EQ(Hex(Written(*arc2)), Hex(Written(arc)));
  auto rect2 = ReadBody<DRectPic>(Written(rect), 11);
  EXPECT_EQ(Hex(Written(*rect2)), Hex(Written(rect)));
}

// Version 10 stores geometry first and line properties last, in units 25 times coarser.
// Coordinates, radius and line width are multiplied by 25, while style and layer are taken as they
// stand: here width 2 becomes 50, and style 1 and layer 3 stay.
TEST_F(Primitives, Version10RecordsAreScaled) {
  Bytes b;
  for (int32_t v : {1, 2, 3, 4, 2, 1, 3}) PutInt(b, v);
  int left = -1;
  auto line = ReadBody<DLinePic>(b, 10, &left);
  // Nothing may be left over: a reader that stops early would make the next object of a real file
  // start at the wrong byte.
  EXPECT_EQ(left, 0);
  EXPECT_EQ(line->a, DPoint(25, 50));
  EXPECT_EQ(line->b, DPoint(75, 100));
  EXPECT_EQ(line->lineProp.width, 50);
  EXPECT_EQ(line->lineProp.style, 1);
  EXPECT_EQ(line->lineProp.layer, 3);

  // -1 and -2 as stored keep the constructed zeros.
  Bytes c;
  // The circle's radius comes first here too: 4 gives 100, then (2, 3) gives (50, 75). The last
  // three integers are width, style and layer.
  for (int32_t v : {4, 2, 3, -1, -2, -1}) PutInt(c, v);
  auto circle = ReadBody<DCirclePic>(c, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(circle->radius, 100);
  EXPECT_EQ(circle->centre, DPoint(50, 75));
  EXPECT_EQ(circle->lineProp.width, 0);
  EXPECT_EQ(circle->lineProp.style, 0);
  EXPECT_EQ(circle->lineProp.layer, 0);

  Bytes a;
  // The old arc holds a bounding box, then start and end, then the line properties. The box 0..3
  // is halved before scaling: 3 / 2 = 1, times 25 is 25. Scaling first would give 75 / 2 = 37.
  for (int32_t v : {0, 0, 3, 3, 4, 1, 1, 4, 1, 0, 2}) PutInt(a, v);
  auto arc = ReadBody<DArcPic>(a, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(arc->centre, DPoint(25, 25));
  // The radius comes from the box and not from the start point, which lies 75 away from this
  // centre.
  EXPECT_EQ(arc->radius, 25);
  EXPECT_EQ(arc->start, DPoint(100, 25));
  EXPECT_EQ(arc->end, DPoint(25, 100));
  EXPECT_EQ(arc->lineProp.layer, 2);

  // A negative box halves toward zero.
  Bytes n;
  // -3 / 2 is -1 in integer division, so the centre is -25; rounding down would give -2 and -50.
  for (int32_t v : {-3, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0}) PutInt(n, v);
  EXPECT_EQ(ReadBody<DArcPic>(n, 10)->centre, DPoint(-25, -25));

  // A filled rectangle has the same old layout as a segment, so the segment's record serves again.
  auto rect = ReadBody<DFillRectPic>(b, 10);
  EXPECT_EQ(rect->p2, DPoint(75, 100));
  // A short record fails with a file error, not a crash.
  Bytes shortRecord(b.begin(), b.end() - 2);
  // The last integer, the layer, has lost two of its four bytes.
  EXPECT_THROW(ReadBody<DLinePic>(shortRecord, 10), NCommon::NError);
}

// Each primitive makes exactly one call on the context and passes its own line properties with it;
// the recorder keeps the calls in drawing order, so the index in calls is the place in the list.
TEST_F(Primitives, DrawingCalls) {
  DLineProp lp(10, 2, 3);
  DLinePic line(DPoint(1, 2), DPoint(3, 4), lp);
  DRectPic rect(DPoint(0, 0), DPoint(5, 5), lp);
  DFillRectPic fill(DPoint(1, 1), DPoint(2, 2), lp);
  DCirclePic circle(DPoint(7, 8), 9, lp);
  DArcPic arc(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  kovtest::RecordingContext c;
  // The element type is spelled out because pointers to five different classes give no common type
  // to deduce.
  for (DGraphObjectPic* o : std::initializer_list<DGraphObjectPic*>{&line, &rect, &fill, &circle, &arc}) o->Draw(c);
  ASSERT_EQ(c.calls.size(), 5u);
  EXPECT_EQ(c.calls[0].op, "DrawLine");
  EXPECT_EQ(c.calls[0].points, (std::vector<DPoint>{DPoint(1, 2), DPoint(3, 4)}));
  EXPECT_EQ(c.calls[0].width, 10);
  EXPECT_EQ(c.calls[0].style, 2);
  EXPECT_EQ(c.calls[0].layer, 3);
  EXPECT_EQ(c.calls[1].op, "DrawRect");
  EXPECT_EQ(c.calls[2].op, "DrawFillRect");
  EXPECT_EQ(c.calls[2].points, (std::vector<DPoint>{DPoint(1, 1), DPoint(2, 2)}));
  EXPECT_EQ(c.calls[3].op, "DrawCircle");
  EXPECT_EQ(c.calls[3].points[0], DPoint(7, 8));
  EXPECT_EQ(c.calls[3].values, std::vector<int>{9});
  EXPECT_EQ(c.calls[4].op, "DrawAngleArc");
  EXPECT_EQ(c.calls[4].values, std::vector<int>{100});
  // Angles count thousandths of a degree: the start on the positive x axis is 0, the quarter turn
  // 90000.
  EXPECT_EQ(c.calls[4].angles, (std::vector<DAngle>{DAngle(0), DAngle(90000)}));
}

// BehindCursor gives 0 for a miss, 1 for a hit and 2 for a hit on an object already selected. The
// point of selection decides what a drag takes: an end moves alone, any point between them moves
// both, as moveA and moveB record.
TEST_F(Primitives, SegmentEndsAndDrags) {
  DLineProp lp(1, 0, 0);
  DLinePic line(DPoint(0, 0), DPoint(100, 0), lp);
  DSelectorPic set;
  line.SelectByPoint(DPoint(50, 1), set);
  EXPECT_EQ(line.selector, nullptr);
  EXPECT_EQ(line.BehindCursor(DPoint(50, 1)), 0);
  EXPECT_EQ(line.BehindCursor(DPoint(50, 0)), 1);
  line.SelectByPoint(DPoint(50, 0), set);
  EXPECT_EQ(line.selector, &set);
  EXPECT_TRUE(line.moveA && line.moveB);
  EXPECT_EQ(line.BehindCursor(DPoint(100, 0)), 2);

  // The selection has to be dropped first, since a selected segment ignores further clicks and
  // would keep both flags set.
  set.RemoveAll();
  line.SelectByPoint(DPoint(0, 0), set);
  EXPECT_TRUE(line.moveA);
  EXPECT_FALSE(line.moveB);
  line.Move(DPoint(10, 10));
  EXPECT_EQ(line.a, DPoint(10, 10));
  EXPECT_EQ(line.b, DPoint(100, 0));
  // Rotation heeds the flags like Move: (10, 10) turns counterclockwise to (-10, 10), while b, not
  // grabbed, stays.
  line.Rotate(DPoint(0, 0), DAngle(90000));
  EXPECT_EQ(line.a, DPoint(-10, 10));
  EXPECT_EQ(line.b, DPoint(100, 0));

  set.RemoveAll();
  line.SelectByPoint(DPoint(100, 0), set);
  EXPECT_FALSE(line.moveA);
  EXPECT_TRUE(line.moveB);
  // Already selected: another click changes nothing.
  line.SelectByPoint(DPoint(-10, 10), set);
  EXPECT_FALSE(line.moveA);
  // Mirror does not heed them: a is reflected although moveA is false. b lies on the axis, so it
  // would read the same either way.
  line.Mirror(DPoint(0, 0), DPoint(1, 0));
  EXPECT_EQ(line.a, DPoint(-10, -10));
  EXPECT_EQ(line.b, DPoint(100, 0));

  set.RemoveAll();
  // The rectangle spans x from 40 to 60 and holds neither end; crossing the segment is enough, and
  // both ends are then taken.
  line.SelectByRect(DRect(40, -50, 60, 50), set);
  EXPECT_EQ(line.selector, &set);
  EXPECT_TRUE(line.moveA && line.moveB);
}

// Clicking a corner renames the corners: the one clicked becomes p1 and the opposite one p2, so a
// corner drag has to move p1 alone. cornerOnly tells Move which of the two drags it is.
TEST_F(Primitives, RectangleCornerDrag) {
  DLineProp lp(1, 0, 0);
  DRectPic rect(DPoint(100, 100), DPoint(0, 0), lp);
  DSelectorPic set;
  rect.SelectByPoint(DPoint(0, 0), set);
  EXPECT_EQ(rect.selector, &set);
  EXPECT_EQ(rect.p1, DPoint(0, 0));
  EXPECT_EQ(rect.p2, DPoint(100, 100));
  EXPECT_TRUE(rect.cornerOnly);
  rect.Move(DPoint(-5, -5));
  EXPECT_EQ(rect.p1, DPoint(-5, -5));
  EXPECT_EQ(rect.p2, DPoint(100, 100));

  DRectPic other(DPoint(0, 0), DPoint(100, 100), lp);
  // (100, 0) is neither stored corner. It is made up from the x of one and the y of the other, and
  // p2 becomes the remaining pair, (0, 100).
  other.SelectByPoint(DPoint(100, 0), set);
  EXPECT_EQ(other.p1, DPoint(100, 0));
  EXPECT_EQ(other.p2, DPoint(0, 100));
  set.RemoveAll();
  // A click on an edge away from the corners takes the whole rectangle. The corners keep the order
  // left by the earlier click, so p1 goes from (100, 0) to (101, 1).
  other.SelectByPoint(DPoint(50, 100), set);
  EXPECT_EQ(other.selector, &set);
  EXPECT_FALSE(other.cornerOnly);
  other.Move(DPoint(1, 1));
  EXPECT_EQ(other.p1, DPoint(101, 1));
  EXPECT_EQ(other.p2, DPoint(1, 101));
  // The inside is no hit, only the outline; after the move the left edge stands at x = 1.
  EXPECT_EQ(other.BehindCursor(DPoint(50, 50)), 0);
  EXPECT_EQ(other.BehindCursor(DPoint(1, 50)), 2);
}

TEST_F(Primitives, CircleAndArcHitsAreExact) {
  DLineProp lp(1, 0, 0);
  DCirclePic circle(DPoint(0, 0), 5, lp);
  // The hit is decided without tolerance: 9 + 16 = 25 is the radius squared, whereas (3, 5) gives
  // 34 and misses.
  EXPECT_EQ(circle.BehindCursor(DPoint(3, 4)), 1);
  EXPECT_EQ(circle.BehindCursor(DPoint(5, 0)), 1);
  EXPECT_EQ(circle.BehindCursor(DPoint(3, 5)), 0);
  DSelectorPic set;
  circle.SelectByPoint(DPoint(3, 5), set);
  EXPECT_EQ(circle.selector, nullptr);
  circle.SelectByPoint(DPoint(-3, -4), set);
  EXPECT_EQ(circle.selector, &set);

  DArcPic arc(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  for (DPoint p : {DPoint(80, 60), DPoint(100, 0)}) EXPECT_EQ(arc.BehindCursor(p), 1) << p.x << "," << p.y;
  // The end point itself is not part of the arc, though the start is. (60, -80) lies on the circle
  // but outside the quarter, and (71, 70) misses the circle: 5041 + 4900 = 9941, not 10000.
  for (DPoint p : {DPoint(0, 100), DPoint(60, -80), DPoint(71, 70)}) EXPECT_EQ(arc.BehindCursor(p), 0) << p.x;
  EXPECT_EQ(arc.GetOverRect(), DRect(0, 0, 100, 100));
  arc.SelectByRect(DRect(90, -10, 110, 10), set);  // around the start of the chord
  EXPECT_EQ(arc.selector, &set);
}

TEST_F(Primitives, TransformsOfCirclesAndArcs) {
  DLineProp lp(1, 0, 0);
  DCirclePic circle(DPoint(10, 0), 5, lp);
  circle.Rotate(DPoint(0, 0), DAngle(90000));
  EXPECT_EQ(circle.centre, DPoint(0, 10));
  circle.Mirror(DPoint(0, 0), DPoint(1, 0));
  EXPECT_EQ(circle.centre, DPoint(0, -10));
  EXPECT_EQ(circle.radius, 5);

  DArcPic arc(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  arc.Move(DPoint(1, 2));
  EXPECT_EQ(arc.start, DPoint(101, 2));
  // Mirrored in the x axis the quarter lies below it, still counterclockwise.
  DArcPic m(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  m.Mirror(DPoint(0, 0), DPoint(1, 0));
  // A reflection reverses the sense of turning, so the ends change places: the old end (0, 100)
  // becomes the start (0, -100), and the old start (100, 0) becomes the end.
  EXPECT_EQ(m.start, DPoint(0, -100));
  EXPECT_EQ(m.end, DPoint(100, 0));
  EXPECT_EQ(m.BehindCursor(DPoint(80, -60)), 1);
  EXPECT_EQ(m.BehindCursor(DPoint(80, 60)), 0);
}

TEST_F(Primitives, InactiveLayersAreNotTouched) {
  DeactivateLayer5();
  DLineProp lp(1, 0, 5);
  DLinePic line(DPoint(0, 0), DPoint(100, 0), lp);
  DRectPic rect(DPoint(0, 0), DPoint(10, 10), lp);
  DCirclePic circle(DPoint(0, 0), 5, lp);
  DArcPic arc(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  DSelectorPic set;
  struct Case {
    DGraphObjectPic* o;
    DPoint on;
  } cases[] = {{&line, DPoint(0, 0)}, {&rect, DPoint(0, 0)}, {&circle, DPoint(5, 0)}, {&arc, DPoint(100, 0)}};
  // Each point lies on its object's outline and the rectangle covers all four objects, so the
  // layer alone is what makes every call come to nothing.
  for (const Case& c : cases) {
    EXPECT_FALSE(c.o->IsEditable());
    c.o->SelectByPoint(c.on, set);
    c.o->SelectByRect(DRect(-200, -200, 200, 200), set);
    EXPECT_EQ(c.o->selector, nullptr);
    EXPECT_EQ(c.o->BehindCursor(c.on), 0);
    DSnapInfo snap;
    // All bits set, so any kind of snap point would be accepted.
    snap.mask = -1;
    EXPECT_FALSE(c.o->SnapPoint(snap));
    EXPECT_EQ(snap.kind, 0);
  }
  // A layer outside the table is not editable either.
  DLineProp far(1, 0, 300);
  DLinePic lost(DPoint(0, 0), DPoint(1, 0), far);
  EXPECT_EQ(lost.BehindCursor(DPoint(0, 0)), 0);
  EXPECT_FALSE(line.CanDelLayer(5));
  EXPECT_TRUE(line.CanDelLayer(4));
}

// The best point a lone object offers for the mask.
std::pair<DPoint, int> Snap(DGraphObjectPic& o, DPoint cursor, int mask) {
  DSnapInfo s;
  s.cursor = cursor;
  s.mask = mask;
  // When nothing is offered the structure keeps its initial values, so a result of (0, 0) with
  // kind 0 means no point; kind tells it from a real point at the origin.
  o.SnapPoint(s);
  return {s.found, s.kind};
}

// By these cases bit 1 asks for ends and corners, 2 for middles of segments and edges, 0x20 for
// centres and 0x40 for the circle's points on its axes. Of the kinds allowed, the point nearest
// the cursor wins.
TEST_F(Primitives, SnapPointsByKind) {
  DLineProp lp(1, 0, 0);
  DLinePic line(DPoint(0, 0), DPoint(100, 0), lp);
  DRectPic rect(DPoint(100, 100), DPoint(0, 0), lp);
  DCirclePic circle(DPoint(0, 0), 10, lp);
  DArcPic arc(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  using R = std::pair<DPoint, int>;
  EXPECT_EQ(Snap(line, DPoint(40, 5), 1), R(DPoint(0, 0), 1));
  // Squared distances from (40, 5): the end gives 1600 + 25 = 1625, the middle 100 + 25 = 125, so
  // the middle wins.
  EXPECT_EQ(Snap(line, DPoint(40, 5), 3), R(DPoint(50, 0), 2));
  EXPECT_EQ(Snap(line, DPoint(40, 5), 0x60), R(DPoint(0, 0), 0));
  EXPECT_EQ(Snap(rect, DPoint(90, 10), 1), R(DPoint(100, 0), 1));
  EXPECT_EQ(Snap(rect, DPoint(90, 40), 2), R(DPoint(100, 50), 2));
  EXPECT_EQ(Snap(circle, DPoint(1, 1), 1 | 2), R(DPoint(0, 0), 0));
  EXPECT_EQ(Snap(circle, DPoint(1, 1), 0x20), R(DPoint(0, 0), 0x20));
  EXPECT_EQ(Snap(circle, DPoint(1, -8), 0x40), R(DPoint(0, -10), 0x40));
  EXPECT_EQ(Snap(arc, DPoint(10, 80), 1), R(DPoint(0, 100), 1));
  EXPECT_EQ(Snap(arc, DPoint(10, 80), 0x20), R(DPoint(0, 0), 0x20));
  EXPECT_EQ(Snap(arc, DPoint(10, 80), 0x40), R(DPoint(0, 0), 0));

  DSheetPic sheet;
  sheet.Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), lp));
  sheet.Insert(new DCirclePic(DPoint(500, 500), 10, lp));
  DSnapInfo s;
  s.cursor = DPoint(0, 0);
  // The cursor stands right on the segment's end, but the mask admits centres alone, so the
  // distant circle is chosen.
  s.mask = 0x20;
  GetSnap(s, &sheet);
  EXPECT_EQ(s.found, DPoint(500, 500));
  EXPECT_EQ(s.kind, 0x20);
}

TEST_F(Primitives, GetSnapOverInactiveLayersFindsNothing) {
  DeactivateLayer5();
  DLineProp lp(1, 0, 5);
  DSheetPic sheet;
  sheet.Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), lp));
  sheet.Insert(new DArcPic(DPoint(0, 0), DPoint(10, 0), DPoint(0, 10), lp));
  DSnapInfo s;
  // A value no object could offer, to show that a search without a result leaves found alone.
  s.found = DPoint(7, 7);
  s.mask = -1;
  GetSnap(s, &sheet);
  EXPECT_EQ(s.found, DPoint(7, 7));
  EXPECT_EQ(s.distance, DBL_MAX);
}

TEST_F(Primitives, PropertiesThroughTheBundle) {
  DLineProp lp(10, 1, 2);
  DLinePic a(DPoint(0, 0), DPoint(1, 1), lp);
  DLineProp lp2(20, 1, 3);
  DCirclePic b(DPoint(0, 0), 4, lp2);
  DProp bundle;
  bundle.Clear();
  a.GetPProp(bundle);
  b.GetPProp(bundle);
  // -2 marks a property on which the objects differ: widths 10 and 20, layers 2 and 3. The common
  // style 1 stays readable.
  EXPECT_EQ(bundle.lineProp.width, -2);
  EXPECT_EQ(bundle.lineProp.style, 1);
  EXPECT_EQ(bundle.lineProp.layer, -2);
  DProp set;
  set.Clear();
  set.lineProp.width = 77;
  // Fields left as Clear set them do not touch the object, so style and layer survive.
  a.SetPProp(set);
  EXPECT_EQ(a.lineProp.width, 77);
  EXPECT_EQ(a.lineProp.style, 1);
  EXPECT_EQ(a.lineProp.layer, 2);
}

// A project with a journal holding one sheet.
struct Journal {
  Journal() : project("test", true), sheet(new DSheetPic(nullptr)) { project.Insert(sheet); }
  // One action: the object's state, then the change; Undo brings the state back.
  void Act(DGraphObjectPic& o, const std::function<void()>& change) {
    project.undo->BeginAction();
    // SaveState must run inside the action and before the change; afterwards it would record the
    // changed state, and Undo would have nothing to bring back.
    o.SaveState();
    change();
    project.undo->EndAction("change");
  }
  DProjectPic project;
  DSheetPic* sheet;
};

TEST_F(Primitives, JournalUndoesMovesAndPropertyChanges) {
  Journal j;
  ASSERT_GT(j.project.undo->Size(), 0);
  DLineProp lp(10, 1, 2);
  auto* line = new DLinePic(DPoint(0, 0), DPoint(100, 0), lp);
  auto* rect = new DRectPic(DPoint(0, 0), DPoint(5, 5), lp);
  auto* circle = new DCirclePic(DPoint(3, 3), 7, lp);
  auto* arc = new DArcPic(DPoint(0, 0), DPoint(100, 0), DPoint(0, 100), lp);
  auto* fill = new DFillRectPic(DPoint(1, 1), DPoint(9, 9), lp);
  DLinearPic* all[] = {line, rect, circle, arc, fill};
  for (DLinearPic* o : all) j.sheet->Insert(o);
  DProp wide;
  wide.Clear();
  wide.lineProp.width = 999;
  wide.lineProp.layer = 7;
  DSelectorPic set;
  for (DLinearPic* o : all) {
    Bytes before = Written(*o);
    // Selecting the object as a whole makes Move shift all of it.
    o->Select(set);
    j.Act(*o, [&] { o->Move(DPoint(13, -4)); });
    EXPECT_NE(Hex(Written(*o)), Hex(before));
    j.project.undo->Undo();
    EXPECT_EQ(Hex(Written(*o)), Hex(before)) << o->GetObjType();
    j.Act(*o, [&] { o->SetPProp(wide); });
    EXPECT_EQ(o->lineProp.width, 999);
    j.project.undo->Undo();
    // The whole record is compared, so a field that was changed but not journalled shows up, the
    // layer as well as the width.
    EXPECT_EQ(Hex(Written(*o)), Hex(before)) << o->GetObjType();
  }
  // Outside a project nothing is journalled and nothing fails.
  DLinePic loose(DPoint(0, 0), DPoint(1, 1), lp);
  loose.SaveState();
}

TEST_F(Primitives, CopiesAreFreeAndUnselected) {
  DLineProp lp(10, 1, 2);
  DSheetPic sheet;
  auto* arc = new DArcPic(DPoint(0, 0), DPoint(3, 4), DPoint(0, 9), lp);
  sheet.Insert(arc);
  DSelectorPic set;
  arc->Select(set);
  std::unique_ptr<DBasePic> copy(arc->Copy());
  auto* c = dynamic_cast<DArcPic*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->owner, nullptr);
  EXPECT_EQ(c->selector, nullptr);
  // The start (3, 4) gives radius 5. The end (0, 9) lies off that circle and is copied unchanged.
  EXPECT_EQ(c->radius, 5);
  EXPECT_EQ(Hex(Written(*c)), Hex(Written(*arc)));
  DFillRectPic fill(DPoint(1, 1), DPoint(2, 2), lp);
  std::unique_ptr<DBasePic> f(fill.Copy());
  // Both kinds of rectangle write records of the same layout, so equal bytes would not reveal a
  // copy of the wrong class; the type code does.
  EXPECT_EQ(f->GetObjType(), otFillRect);
  EXPECT_EQ(Hex(Written(*f)), Hex(Written(fill)));
}

// Every factory-built class of the drawn primitives comes back whole from a stream.
TEST_F(Primitives, StreamRoundTripThroughTheFactory) {
  DLineProp lp(12, 2, 3);
  DTextProp tp;
  tp.height = 40;
  tp.position = DPoint(-5, 6);
  auto v = NCommon::NVector<DPoint>(0, 5);
  v.Add(DPoint(1, 1));
  v.Add(DPoint(9, 1));
  v.Add(DPoint(5, 7));
  std::unique_ptr<DBasePic> objects[] = {
      std::unique_ptr<DBasePic>(new DLinePic(DPoint(1, 2), DPoint(3, 4), lp)),
      std::unique_ptr<DBasePic>(new DRectPic(DPoint(1, 2), DPoint(3, 4), lp)),
      std::unique_ptr<DBasePic>(new DFillRectPic(DPoint(1, 2), DPoint(3, 4), lp)),
      std::unique_ptr<DBasePic>(new DCirclePic(DPoint(1, 2), 30, lp)),
      std::unique_ptr<DBasePic>(new DArcPic(DPoint(0, 0), DPoint(0, 5), DPoint(-5, 0), lp)),
      std::unique_ptr<DBasePic>(new DTextPic("text'", tp)),
      std::unique_ptr<DBasePic>(new DRegionPic(v, lp)),
      std::unique_ptr<DBasePic>(new DLineSizePic(DPoint(1, 2), DPoint(3, 4), DPoint(5, 6), lp)),
      std::unique_ptr<DBasePic>(new DCircleSizePic(DPoint(1, 2), 3, DPoint(5, 6), lp)),
  };
  NCommon::NMemoryFile f(0, 256);
  {
    // The inner block ends the writing stream before the file is rewound and read.
    DStream out(f);
    for (auto& o : objects) out.WriteObject(o.get());
  }
  f.Seek(0, 0);
  DStream in(f);
  for (auto& o : objects) {
    std::unique_ptr<DBasePic> back(in.ReadObject(nullptr));
    // Objects must come back in the order written; the type is asserted before the record, because
    // the comparisons below mean nothing between two classes.
    ASSERT_EQ(back->GetObjType(), o->GetObjType());
    EXPECT_EQ(Hex(Written(*back)), Hex(Written(*o))) << o->GetObjType();
    auto* g = dynamic_cast<DGraphObjectPic*>(back.get());
    EXPECT_EQ(g->GetOverRect(), static_cast<DGraphObjectPic*>(o.get())->GetOverRect());
  }
  // Objects follow one another without gaps, so one class reading a byte too many or too few would
  // upset all that follow.
  EXPECT_EQ(in.BytesLeft(), 0);
}

}  // namespace
