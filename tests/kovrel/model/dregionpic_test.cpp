// Regions and dimensions: vertex selection and drags, records, the dimension
// pictures and journal states.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "primitivetest.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;
using kovtest::PutInt;
using primtest::Written;

// Checks outlines made of vertices and the two dimension pictures, for a line and for a circle.
// Clicks and rectangles mark single vertices or handles, and a later Move shifts only the marked
// ones. Records are built by hand from LineBytes and a row of integers, then compared with what
// the object writes. The same written bytes serve as a snapshot in the undo tests, where SaveState
// must come before the change and inside an action. Drawing is checked call by call on a recording
// context.
class Regions : public primtest::LayerFixture {};

// A body that must be read to its end.
template <class T>
std::unique_ptr<T> ReadBody(const Bytes& body, int version = 11) {
  // Set to a value no finished read can leave, so the check for 0 cannot pass by accident.
  int left = -1;
  auto object = primtest::ReadBody<T>(body, version, &left);
  EXPECT_EQ(left, 0);
  return object;
}

NCommon::NVector<DPoint> Points(std::initializer_list<DPoint> ps) {
  NCommon::NVector<DPoint> v(0, 5);
  for (DPoint p : ps) v.Add(p);
  return v;
}

// Copied into a std::vector so that the marked indices can be compared in one step, order
// included.
std::vector<int> Selected(DRegionPic& r) { return std::vector<int>(r.selected.begin(), r.selected.end()); }

Bytes LineBytes() { return primtest::LineBytes(30, 1, 2); }

TEST_F(Regions, EdgeClicksMarkVertices) {
  DLineProp lp(30, 1, 2);
  auto v = Points({DPoint(0, 0), DPoint(100, 0), DPoint(100, 100)});
  DRegionPic r(v, lp);
  EXPECT_EQ(r.GetOverRect(), DRect(0, 0, 100, 100));
  DSelectorPic set;
  // The point lies on the edge from vertex 0 to vertex 1, away from both ends, so both ends are
  // marked.
  r.SelectByPoint(DPoint(50, 0), set);
  EXPECT_EQ(r.selector, &set);
  EXPECT_EQ(Selected(r), (std::vector<int>{0, 1}));

  set.RemoveAll();
  // A click right on a corner marks that vertex alone, although two edges meet there.
  r.SelectByPoint(DPoint(100, 0), set);
  EXPECT_EQ(Selected(r), (std::vector<int>{1}));
  // Only vertex 1 moves, from (100, 0) to (110, 5), and the bounding rectangle widens with it to x
  // 110.
  r.Move(DPoint(10, 5));
  EXPECT_EQ(r.vertices[1], DPoint(110, 5));
  EXPECT_EQ(r.vertices[0], DPoint(0, 0));
  EXPECT_EQ(r.GetOverRect(), DRect(0, 0, 110, 100));

  // The closing edge answers the cursor but is not selected by a click.
  DRegionPic c(v, lp);
  EXPECT_EQ(c.BehindCursor(DPoint(50, 50)), 1);
  c.SelectByPoint(DPoint(50, 50), set);
  EXPECT_EQ(c.selector, nullptr);
  // One unit below the diagonal is already a miss.
  EXPECT_EQ(c.BehindCursor(DPoint(50, 49)), 0);
  // The diagonal from (100, 100) back to (0, 0) closes the triangle: (90, 10) lies below it and
  // inside, (10, 90) above it and outside.
  EXPECT_TRUE(c.IsPointInside(DPoint(90, 10)));
  EXPECT_FALSE(c.IsPointInside(DPoint(10, 90)));

  DRegionPic rr(v, lp);
  // Crosses the edge at x 100 between y 40 and 60 without holding either end; both ends are marked
  // all the same.
  rr.SelectByRect(DRect(90, 40, 110, 60), set);
  EXPECT_EQ(Selected(rr), (std::vector<int>{1, 2}));
  rr.Select(set);
  EXPECT_EQ(Selected(rr), (std::vector<int>{0, 1, 2}));
  // Vertex 1 is marked already, and an index is not entered twice.
  rr.AddSelIndex(1);
  EXPECT_EQ(rr.selected.Count(), 3);

  // A region without vertices must answer too: no segment is hit, and the rectangle falls back to
  // the start value for unions.
  DRegionPic empty(nullptr);
  EXPECT_FALSE(empty.IsPointOnSegment(DPoint(0, 0)));
  empty.CorrectOverRect();
  EXPECT_EQ(empty.GetOverRect(), DRect::UnionStart());
}

TEST_F(Regions, InactiveRegionIsLeftAlone) {
  // Layer 2 is the one named in the line properties below. The point (0, 0) is a vertex or handle
  // of all three objects, so only the layer can make them refuse.
  DLayerManager::man.GetLayer(2)->state = DLayer::hidden;
  DLineProp lp(30, 1, 2);
  auto v = Points({DPoint(0, 0), DPoint(100, 0), DPoint(100, 100)});
  DRegionPic r(v, lp);
  DLineSizePic d(DPoint(0, 0), DPoint(100, 0), DPoint(50, 50), lp);
  DCircleSizePic cs(DPoint(0, 0), 10, DPoint(50, 50), lp);
  DSelectorPic set;
  for (DGraphObjectPic* o : std::initializer_list<DGraphObjectPic*>{&r, &d, &cs}) {
    o->SelectByPoint(DPoint(0, 0), set);
    o->SelectByRect(DRect(-10, -10, 200, 200), set);
    EXPECT_EQ(o->selector, nullptr);
    EXPECT_EQ(o->BehindCursor(DPoint(0, 0)), 0);
  }
  DLayerManager::man.GetLayer(2)->state = DLayer::active;
  DSnapInfo snap;
  // All mask bits are set and the layer is active again, yet these kinds offer no snap point and
  // leave the distance untouched.
  snap.mask = -1;
  for (DGraphObjectPic* o : std::initializer_list<DGraphObjectPic*>{&r, &d, &cs}) EXPECT_FALSE(o->SnapPoint(snap));
  EXPECT_EQ(snap.distance, DBL_MAX);
}

TEST_F(Regions, RegionRecordAndDamage) {
  DLineProp lp(30, 1, 2);
  auto v = Points({DPoint(1, 2), DPoint(-3, 4)});
  DRegionPic r(v, lp);
  Bytes want = LineBytes();
  // The bounding rectangle -3, 2, 1, 4 comes first, then the count 2 and the value 5, then the
  // points (1, 2) and (-3, 4).
  for (int32_t x : {-3, 2, 1, 4, 2, 5, 1, 2, -3, 4}) PutInt(want, x);
  EXPECT_EQ(Hex(Written(r)), Hex(want));
  auto back = ReadBody<DRegionPic>(want);
  EXPECT_EQ(back->vertices.Count(), 2);
  EXPECT_EQ(back->vertices[1], DPoint(-3, 4));
  EXPECT_EQ(Hex(Written(*back)), Hex(want));

  Bytes bad = LineBytes();
  // The count claims a million vertices but the data ends right after the header, so the read must
  // stop with an error.
  for (int32_t x : {0, 0, 0, 0, 1000000, 5}) PutInt(bad, x);
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, bad);
  DStream s(f);
  DRegionPic victim(nullptr);
  EXPECT_NERROR_AS(NCommon::ReadFileError, victim.Read(s), 160, "NVector");
}

TEST_F(Regions, JournalUndoesAVertexDrag) {
  DProjectPic project("test", true);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  DLineProp lp(30, 1, 2);
  auto v = Points({DPoint(0, 0), DPoint(100, 0), DPoint(100, 100)});
  auto* r = new DRegionPic(v, lp);
  sheet->Insert(r);
  DSelectorPic set;
  r->SelectByPoint(DPoint(100, 100), set);
  // Taken after the click and before the action, as the state both undos must bring back.
  Bytes before = Written(*r);
  project.undo->BeginAction();
  r->SaveState();
  r->Move(DPoint(50, 50));
  project.undo->EndAction("drag");
  EXPECT_EQ(r->GetOverRect(), DRect(0, 0, 150, 150));
  project.undo->Undo();
  EXPECT_EQ(r->vertices[2], DPoint(100, 100));
  EXPECT_EQ(r->GetOverRect(), DRect(0, 0, 100, 100));
  EXPECT_EQ(Hex(Written(*r)), Hex(before));

  // An added vertex and a property change come back out as well.
  project.undo->BeginAction();
  r->SaveState();
  // Adds a vertex directly, so the journal has to restore the vertex list and its count as well as
  // the line width.
  r->vertices.Add(DPoint(7, 7));
  DProp prop;
  prop.lineProp.width = 5;
  r->SetPProp(prop);
  project.undo->EndAction("edit");
  project.undo->Undo();
  EXPECT_EQ(r->vertices.Count(), 3);
  EXPECT_EQ(Hex(Written(*r)), Hex(before));

  std::unique_ptr<DBasePic> copy(r->Copy());
  EXPECT_EQ(Hex(Written(*copy)), Hex(before));
  DRegionPic other(nullptr);
  other = *r;
  EXPECT_EQ(Hex(Written(other)), Hex(before));
}

TEST_F(Regions, VerticalLineSizePicture) {
  DLineProp lp(3, 0, 1);
  kovtest::RecordingContext c;
  // The extension lines run 40 past the dimension line, from 500 to 540. Since pos lies above both
  // points, the line starts there and ends 200 beyond the far one, at y -200, and the arrows face
  // each other.
  DLineSizePic::DrawLineSize(c, DPoint(0, 0), DPoint(0, 1000), DPoint(500, 1500), lp);
  ASSERT_EQ(c.calls.size(), 5u);
  using V = std::vector<DPoint>;
  EXPECT_EQ(c.calls[0].points, (V{DPoint(0, 0), DPoint(540, 0)}));
  EXPECT_EQ(c.calls[1].points, (V{DPoint(0, 1000), DPoint(540, 1000)}));
  EXPECT_EQ(c.calls[2].points, (V{DPoint(500, 1500), DPoint(500, -200)}));
  EXPECT_EQ(c.calls[3].op, "DrawArrow");
  EXPECT_EQ(c.calls[3].points, V{DPoint(500, 1000)});
  EXPECT_EQ(c.calls[3].angles[0], DAngle(270000));
  EXPECT_EQ(c.calls[4].points, V{DPoint(500, 0)});
  EXPECT_EQ(c.calls[4].angles[0], DAngle(90000));
}

TEST_F(Regions, HorizontalLineSizePictures) {
  DLineProp lp(3, 0, 1);
  using V = std::vector<DPoint>;
  // ext1 and ext2 belong to p1 and p2 in the order given, while hi and lo go by coordinate: in the
  // second case p1 is the right-hand point and its tip is the high one.
  struct Case {
    DPoint p1, p2, pos;
    V ext1, ext2, line;
    DPoint hiTip;
    int hiAngle;
    DPoint loTip;
    int loAngle;
  } cases[] = {
      // pos between the points, below them: arrows point outward.
      {DPoint(0, 0), DPoint(100, 0), DPoint(30, -50), V{DPoint(0, 0), DPoint(0, -90)},
       V{DPoint(100, 0), DPoint(100, -90)}, V{DPoint(0, -50), DPoint(100, -50)}, DPoint(100, -50), 0, DPoint(0, -50),
       180000},
      // pos left of both: the line runs from beyond the far point to pos.
      {DPoint(100, 10), DPoint(0, 0), DPoint(-50, 60), V{DPoint(100, 10), DPoint(100, 100)},
       V{DPoint(0, 0), DPoint(0, 100)}, V{DPoint(300, 60), DPoint(-50, 60)}, DPoint(100, 60), 180000, DPoint(0, 60), 0},
      // pos right of both.
      {DPoint(0, 0), DPoint(100, 0), DPoint(150, 20), V{DPoint(0, 0), DPoint(0, 60)},
       V{DPoint(100, 0), DPoint(100, 60)}, V{DPoint(150, 20), DPoint(-200, 20)}, DPoint(100, 20), 180000, DPoint(0, 20),
       0},
  };
  for (const Case& k : cases) {
    kovtest::RecordingContext c;
    DLineSizePic d(k.p1, k.p2, k.pos, lp);
    d.Draw(c);
    ASSERT_EQ(c.calls.size(), 5u);
    EXPECT_EQ(c.calls[0].points, k.ext1);
    EXPECT_EQ(c.calls[1].points, k.ext2);
    EXPECT_EQ(c.calls[2].points, k.line);
    EXPECT_EQ(c.calls[3].points, V{k.hiTip});
    EXPECT_EQ(c.calls[3].angles[0], DAngle(k.hiAngle));
    EXPECT_EQ(c.calls[4].points, V{k.loTip});
    EXPECT_EQ(c.calls[4].angles[0], DAngle(k.loAngle));
    EXPECT_EQ(c.calls[4].width, 3);
  }
}

TEST_F(Regions, CircleSizePicture) {
  DLineProp lp(3, 0, 1);
  kovtest::RecordingContext none;
  // With pos on the centre there is no direction to draw in, so no call is made.
  DCircleSizePic::DrawCircleSize(none, DPoint(5, 5), 10, DPoint(5, 5), lp);
  EXPECT_TRUE(none.calls.empty());
  kovtest::RecordingContext c;
  DCircleSizePic d(DPoint(0, 0), 100, DPoint(0, 300), lp);
  d.Draw(c);
  ASSERT_EQ(c.calls.size(), 3u);
  using V = std::vector<DPoint>;
  EXPECT_EQ(c.calls[0].op, "DrawLine");
  EXPECT_EQ(c.calls[0].points, (V{DPoint(0, -280), DPoint(0, 300)}));
  EXPECT_EQ(c.calls[1].points, V{DPoint(0, -280)});
  EXPECT_EQ(c.calls[1].angles[0], DAngle(90000));
  // The near arrow sits on the circle, at the centre plus the radius of 100 towards pos, and
  // points back to the centre.
  EXPECT_EQ(c.calls[2].points, V{DPoint(0, 100)});
  EXPECT_EQ(c.calls[2].angles[0], DAngle(270000));
}

TEST_F(Regions, DimensionHandlesAndRecords) {
  DLineProp lp(30, 1, 2);
  DLineSizePic d(DPoint(0, 0), DPoint(100, 0), DPoint(50, 50), lp);
  EXPECT_EQ(d.GetOverRect(), DRect(0, 0, 100, 50));
  DSelectorPic set;
  // Handles must be hit exactly; one unit away from p1 selects nothing.
  d.SelectByPoint(DPoint(1, 1), set);
  EXPECT_EQ(d.selector, nullptr);
  d.SelectByPoint(DPoint(100, 0), set);
  EXPECT_EQ(d.selector, &set);
  EXPECT_TRUE(d.move2);
  // A second click adds its handle to those already marked, so the move below shifts p2 and pos
  // together while p1 stays.
  d.SelectByPoint(DPoint(50, 50), set);
  EXPECT_TRUE(d.move2 && d.movePos);
  EXPECT_FALSE(d.move1);
  d.Move(DPoint(0, 10));
  EXPECT_EQ(d.p1, DPoint(0, 0));
  EXPECT_EQ(d.p2, DPoint(100, 10));
  EXPECT_EQ(d.pos, DPoint(50, 60));
  EXPECT_EQ(d.BehindCursor(DPoint(50, 60)), 2);
  EXPECT_EQ(d.BehindCursor(DPoint(50, 59)), 0);

  d.reserved = DRect(1, 2, 3, 4);
  Bytes want = LineBytes();
  for (int32_t x : {0, 0, 100, 10, 50, 60, 1, 2, 3, 4}) PutInt(want, x);
  EXPECT_EQ(Hex(Written(d)), Hex(want));
  // Both versions share this body, and version 10 coordinates are not scaled here.
  for (int version : {10, 11}) EXPECT_EQ(Hex(Written(*ReadBody<DLineSizePic>(want, version))), Hex(want));
  std::unique_ptr<DBasePic> copy(d.Copy());
  // The reserved rectangle is stored in the record, but a copy starts with an empty one.
  EXPECT_EQ(static_cast<DLineSizePic*>(copy.get())->reserved, DRect());

  DCircleSizePic cs(DPoint(5, 6), 7, DPoint(8, 9), lp);
  Bytes cw = LineBytes();
  // Centre, radius and pos, followed by the four zeros of the reserved rectangle.
  for (int32_t x : {5, 6, 7, 8, 9, 0, 0, 0, 0}) PutInt(cw, x);
  EXPECT_EQ(Hex(Written(cs)), Hex(cw));
  EXPECT_EQ(Hex(Written(*ReadBody<DCircleSizePic>(cw, 10))), Hex(cw));
  // Spans only the centre and pos; the radius of 7 does not widen it.
  EXPECT_EQ(cs.GetOverRect(), DRect(5, 6, 8, 9));
  cs.SelectByRect(DRect(7, 8, 10, 10), set);
  EXPECT_EQ(cs.selector, &set);
  // The rectangle held pos alone, yet the half turn carries the centre along and keeps the radius.
  cs.Rotate(DPoint(0, 0), DAngle(180000));
  EXPECT_EQ(cs.centre, DPoint(-5, -6));
  EXPECT_EQ(cs.pos, DPoint(-8, -9));
  EXPECT_EQ(cs.radius, 7);
}

TEST_F(Regions, JournalUndoesDimensionDrags) {
  DProjectPic project("test", true);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  DLineProp lp(30, 1, 2);
  // Parts and boards hold dimensions; the journal needs only the way up to the project.
  DLineSizePic dim(DPoint(0, 0), DPoint(100, 0), DPoint(50, 50), lp);
  DCircleSizePic circleDim(DPoint(5, 6), 7, DPoint(8, 9), lp);
  DLineSizePic* d = &dim;
  DCircleSizePic* cs = &circleDim;
  // The dimensions are locals that the sheet does not hold, so the owner is set by hand to let
  // SaveState find the project's journal.
  d->owner = cs->owner = sheet;
  // Filled with values other than zero so that the byte comparison also shows whether undo keeps
  // this field.
  d->reserved = DRect(9, 9, 9, 9);
  DSelectorPic set;
  for (DLinearPic* o : std::initializer_list<DLinearPic*>{d, cs}) {
    o->Select(set);
    Bytes before = Written(*o);
    project.undo->BeginAction();
    o->SaveState();
    o->Move(DPoint(3, 3));
    o->Mirror(DPoint(0, 0), DPoint(0, 1));
    project.undo->EndAction("drag");
    // Guards against a drag that changed nothing, which would make the undo check below pass
    // without proof.
    EXPECT_NE(Hex(Written(*o)), Hex(before));
    project.undo->Undo();
    EXPECT_EQ(Hex(Written(*o)), Hex(before));
  }
}

}  // namespace
