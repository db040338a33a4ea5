// Traces and vias: the conductor tests, picking, the drawn jog, records of both
// versions, journal states and the via's pad shape.
#include <gtest/gtest.h>

#include <memory>

#include "KovObj.h"
#include "boardwriter.h"
#include "kovtest.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;

// Layer numbers the tests count on in the default layer table: 11 is the top trace layer with side
// mask 1, 8 is a layer of plain kind, whose conductors reach no pads.
enum { topLayer = 11, plainLayer = 8 };

// The layer manager is one global object and some tests write straight into its layers (sideMask,
// state), so the defaults are set both before and after each test. Without the second call a
// changed layer would leak into whichever test runs next.
class Conductors : public ::testing::Test {
 protected:
  void SetUp() override { DLayerManager::man.SetDefaults(); }
  void TearDown() override { DLayerManager::man.SetDefaults(); }
};

// Gives the bytes that the object's own Write produces, so that a test can compare them with a
// record built by hand.
Bytes Written(DBasePic& object) {
  NCommon::NMemoryFile f(0, 64);
  DStream s(f);
  object.Write(s);
  return kovtest::Content(f);
}

// Builds an object from a hand-made record. The stream's version has to be set before Read,
// because the reader picks the layout and scale by it. The check on the bytes left catches a
// reader that takes fewer bytes than the record holds, which comparing the fields alone could
// miss.
template <class T>
std::unique_ptr<T> ReadBody(const Bytes& body, int version = 11) {
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, body);
  DStream s(f);
  s.version = version;
  std::unique_ptr<T> object(new T(nullptr));
  object->Read(s);
  EXPECT_EQ(s.BytesLeft(), 0);
  return object;
}

// The trace is 500 wide, yet a point one unit off the segment is missed: the test is made against
// the centre line, end points included, and the width plays no part.
TEST_F(Conductors, TraceAnswersOnItsSegmentAndLayerWhateverItsWidth) {
  DRoadProp prop(500, topLayer);
  DTrasePic t(DPoint(0, 0), DPoint(100, 0), prop);
  EXPECT_TRUE(t.IsPointOnRoad(DPoint(50, 0), topLayer));
  EXPECT_TRUE(t.IsPointOnRoad(DPoint(100, 0), topLayer));
  EXPECT_FALSE(t.IsPointOnRoad(DPoint(50, 1), topLayer));
  EXPECT_FALSE(t.IsPointOnRoad(DPoint(50, 0), topLayer + 1));
  // The top trace layer has side mask 1.
  EXPECT_TRUE(t.IsPinOnRoad(DPoint(50, 0), 1));
  // The mask -1 has every bit set and so meets side mask 1, while 2 & 1 is 0 and the pad is not
  // reached.
  EXPECT_TRUE(t.IsPinOnRoad(DPoint(50, 0), -1));
  EXPECT_FALSE(t.IsPinOnRoad(DPoint(50, 0), 2));
  EXPECT_FALSE(t.IsPinOnRoad(DPoint(50, 1), 1));

  // A layer of plain kind reaches no pad, even on the segment.
  DRoadProp plain(500, plainLayer);
  DTrasePic p(DPoint(0, 0), DPoint(100, 0), plain);
  EXPECT_FALSE(p.IsPinOnRoad(DPoint(50, 0), -1));
  // A mask with the field's top bit set is negative and shares every higher bit.
  DLayerManager::man.GetLayer(topLayer)->sideMask = 0x10;
  // The value 0x10 reads back from the signed field as -16, in bits ...11110000, so its AND with
  // 0x40 is not zero even though 0x10 and 0x40 share no bit as plain numbers.
  EXPECT_TRUE(t.IsPinOnRoad(DPoint(50, 0), 0x40));
}

// Picking at an end swaps the ends so that the grabbed one becomes the start. Move then needs to
// shift only the start while endGrabbed is 1, and the other end stays where it is.
TEST_F(Conductors, PickingAnEndGrabsItAsTheStart) {
  DRoadProp prop(10, topLayer);
  DTrasePic t(DPoint(0, 0), DPoint(100, 0), prop);
  DSelectorPic set;
  t.SelectByPoint(DPoint(100, 0), set);
  EXPECT_EQ(t.selector, &set);
  EXPECT_EQ(t.start, DPoint(100, 0));
  EXPECT_EQ(t.end, DPoint(0, 0));
  EXPECT_EQ(t.endGrabbed, 1);
  // A horizontal trace gets orientation 2; the bend test below shows a vertical one getting 1.
  EXPECT_EQ(t.orientation, 2);
  // The swap is made in the object itself, so the written record carries the ends in their new
  // order too: 100, 0 comes first.
  EXPECT_EQ(Hex(Written(t)), Hex(kovtest::Trase11(10, topLayer, 100, 0, 0, 0)));
  t.Move(DPoint(0, 30));
  EXPECT_EQ(t.start, DPoint(100, 30));
  EXPECT_EQ(t.end, DPoint(0, 0));

  // A second click along the trace takes the whole of it.
  t.SelectByPoint(DPoint(50, 15), set);
  // The trace now runs from (100, 30) to (0, 0), so (50, 15) is its middle. Picked there, no end
  // is grabbed and the next Move shifts both ends by (1, 1), which puts the middle at (51, 16).
  EXPECT_EQ(t.endGrabbed, 0);
  t.Move(DPoint(1, 1));
  EXPECT_EQ(t.end, DPoint(1, 1));
  EXPECT_EQ(t.BehindCursor(DPoint(51, 16)), 2);

  // Not on an editable layer: neither picked nor hit.
  set.RemoveAll();
  DLayerManager::man.GetLayer(topLayer)->state = 0x11;
  t.SelectByPoint(t.start, set);
  EXPECT_EQ(t.selector, nullptr);
  EXPECT_EQ(t.BehindCursor(t.start), 0);
}

// Only a rectangle that holds exactly one end grabs that end. Holding both or neither takes the
// trace whole, as with the rectangle from x 40 to 60, which merely crosses the middle.
TEST_F(Conductors, RectanglePicksByWhichEndsItHolds) {
  DRoadProp prop(10, topLayer);
  struct Case {
    DRect rect;
    DPoint start;
    int grabbed;
  } cases[] = {
      {DRect(-10, -10, 10, 10), DPoint(0, 0), 1},    // the start alone
      {DRect(90, -10, 110, 10), DPoint(100, 0), 1},  // the end alone: swapped
      {DRect(-10, -10, 110, 10), DPoint(0, 0), 0},   // both
      {DRect(40, -10, 60, 10), DPoint(0, 0), 0},     // neither
  };
  for (const Case& c : cases) {
    // A new trace for each case, since picking by the far end swaps the ends of the trace it is
    // given.
    DTrasePic t(DPoint(0, 0), DPoint(100, 0), prop);
    DSelectorPic set;
    t.SelectByRect(c.rect, set);
    EXPECT_EQ(t.selector, &set);
    EXPECT_EQ(t.start, c.start);
    EXPECT_EQ(t.endGrabbed, c.grabbed);
  }
}

// With orientation 1 both bends lie at the cursor's y: the first straight along from the start,
// the second straight along from the end. For the cursor at (2500, 2500) that gives (start.x,
// 2500) and (end.x, 2500), which coincide while the trace is vertical.
TEST_F(Conductors, BendPointsFollowTheOrientationOnTheGrid) {
  DRoadProp prop(10, topLayer);
  DTrasePic t(DPoint(0, 0), DPoint(0, 7000), prop);
  DSelectorPic set;
  t.SelectByPoint(DPoint(0, 100), set);
  ASSERT_EQ(t.orientation, 1);
  DPoint a, b;
  t.CalcVertexPoints(a, b, DPoint(2500, 2500));
  EXPECT_EQ(a, DPoint(0, 2500));
  EXPECT_EQ(b, DPoint(0, 2500));
  // The start is written directly, so the orientation stays 1 although the ends no longer share an
  // x. The bends now separate into (5000, 2500) and (0, 2500).
  t.start = DPoint(5000, 0);
  t.CalcVertexPoints(a, b, DPoint(2500, 2500));
  EXPECT_EQ(a, DPoint(5000, 2500));
  EXPECT_EQ(b, DPoint(0, 2500));

  // Drawn as the jog through the bends, with the trace's width and layer.
  kovtest::RecordingContext rc(DPoint(2500, 2500));
  // The context was given the same cursor point as the CalcVertexPoints call, so Draw must arrive
  // at the same two bends and run start, bend, bend, end.
  t.Draw(rc);
  auto lines = rc.Of("DrawLine");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->points, (std::vector<DPoint>{DPoint(5000, 0), DPoint(5000, 2500)}));
  EXPECT_EQ(lines[1]->points, (std::vector<DPoint>{DPoint(5000, 2500), DPoint(0, 2500)}));
  EXPECT_EQ(lines[2]->points, (std::vector<DPoint>{DPoint(0, 2500), DPoint(0, 7000)}));
  EXPECT_EQ(lines[0]->width, 10);
  EXPECT_EQ(lines[0]->layer, topLayer);

  // Orientation 0 draws the one segment; unset properties draw as 0.
  DRoadProp unset(-1, -1);
  DTrasePic plain(DPoint(0, 0), DPoint(3, 4), unset);
  // The width is set after construction, so a negative value reaches Draw whatever the constructor
  // makes of its argument.
  plain.roadProp.width = -2;
  kovtest::RecordingContext rc2;
  plain.Draw(rc2);
  auto one = rc2.Of("DrawLine");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->points, (std::vector<DPoint>{DPoint(0, 0), DPoint(3, 4)}));
  EXPECT_EQ(one[0]->width, 0);
  EXPECT_EQ(one[0]->layer, 0);
}

// Lengths in version 10 are multiplied by 25 on reading: width 4 becomes 100 and the point (1, 2)
// becomes (25, 50). Layer numbers and via types are not scaled. The negative values -1 and -2
// stand for no value and leave the new object's fields at 0 instead of being scaled.
TEST_F(Conductors, Version10RecordsAreScaledAndKeepUnsetFields) {
  auto t = ReadBody<DTrasePic>(kovtest::Trase10(4, 12, 1, 2, 3, 4), 10);
  EXPECT_EQ(t->roadProp.width, 100);
  EXPECT_EQ(t->roadProp.layer, 12);
  EXPECT_EQ(t->start, DPoint(25, 50));
  EXPECT_EQ(t->end, DPoint(75, 100));
  auto u = ReadBody<DTrasePic>(kovtest::Trase10(-1, -2, 0, 0, 0, 0), 10);
  EXPECT_EQ(u->roadProp.width, 0);
  EXPECT_EQ(u->roadProp.layer, 0);

  auto v = ReadBody<DViaPic>(kovtest::Via10(11, 3, 4, -4), 10);
  EXPECT_EQ(v->roadProp.layer, 11);
  // The version 10 via record carries no width, so the field keeps the new object's 0.
  EXPECT_EQ(v->roadProp.width, 0);
  EXPECT_EQ(v->viaType, 3);
  EXPECT_EQ(v->point, DPoint(100, -100));
  auto w = ReadBody<DViaPic>(kovtest::Via10(-1, -2, 0, 0), 10);
  EXPECT_EQ(w->roadProp.layer, 0);
  EXPECT_EQ(w->viaType, 0);
}

// In version 11 coordinates are stored unscaled, so reading and writing again must give the same
// bytes, negative coordinates included. The via's empty pad reference reads as a null pad and is
// written back as the same empty reference.
TEST_F(Conductors, Version11RecordsRoundTrip) {
  Bytes trace = kovtest::Trase11(30, 12, -5, 6, 7, -8);
  auto t = ReadBody<DTrasePic>(trace);
  EXPECT_EQ(Hex(Written(*t)), Hex(trace));
  Bytes via = kovtest::Via11(20, 11, 9, 10, 4, kovtest::Ref(0, 0));
  auto v = ReadBody<DViaPic>(via);
  EXPECT_EQ(v->pad, nullptr);
  EXPECT_EQ(Hex(Written(*v)), Hex(via));
}

// Unlike a trace, a via ignores side mask and layer: mask 0 and layer 99 both match as long as the
// point is exactly its own. Its bounding rectangle is therefore a single point.
TEST_F(Conductors, ViaAnswersAtItsPointOnly) {
  DViaPic v(DPoint(10, 10), 3);
  v.roadProp = DRoadProp(40, topLayer);
  EXPECT_TRUE(v.IsPinOnRoad(DPoint(10, 10), 0));
  EXPECT_TRUE(v.IsPinOnRoad(DPoint(10, 10), -1));
  EXPECT_FALSE(v.IsPinOnRoad(DPoint(10, 11), -1));
  EXPECT_TRUE(v.IsPointOnRoad(DPoint(10, 10), 99));
  EXPECT_EQ(v.GetOverRect(), DRect(10, 10, 10, 10));

  std::unique_ptr<DBasePic> copy(v.Copy());
  auto* c = dynamic_cast<DViaPic*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->point, DPoint(10, 10));
  EXPECT_EQ(c->viaType, 3);
  // Copy carries over the point and the type but not the conductor properties: width 40 and layer
  // 11 come out as 0 in the copy.
  EXPECT_EQ(c->roadProp.width, 0);
  EXPECT_EQ(c->roadProp.layer, 0);

  // Vias are picked on any layer; linked when they lie on a segment.
  DLayerManager::man.GetLayer(topLayer)->state = 0;
  DSelectorPic set;
  v.SelectByPoint(DPoint(10, 11), set);
  EXPECT_EQ(v.selector, nullptr);
  v.SelectByPoint(DPoint(10, 10), set);
  EXPECT_EQ(v.selector, &set);
  EXPECT_EQ(v.BehindCursor(DPoint(10, 10)), 2);
  DSelectorPic linked;
  // The via at (10, 10) lies on the segment from (0, 0) to (20, 20), so it is gathered into the
  // new set, and its selector changes to that set although it was already selected in another.
  v.AccumLinked(DPoint(0, 0), DPoint(20, 20), 0, linked);
  EXPECT_EQ(v.selector, &linked);
}

TEST_F(Conductors, ViaPropertiesAndInfo) {
  auto* board = new DPlatePic("B", "");
  std::unique_ptr<DPlatePic> own(board);
  auto* net = new DPlateNetPic("VCC");
  board->Insert(net);
  auto* v = new DViaPic(DPoint(1, 2), 7);
  net->Insert(v);
  NCommon::NString info;
  EXPECT_FALSE(v->GetInfo(DPoint(0, 0), info, false));
  ASSERT_TRUE(v->GetInfo(DPoint(1, 2), info, false));
  EXPECT_STREQ(info.Text(), "Переходное: VCC; Тип: 7");

  DProp bundle;
  bundle.Clear();
  // A layer of -1 in the bundle means not set, so SetPProp changes the width and the type and
  // leaves the via's layer at 0.
  bundle.roadProp = DRoadProp(25, -1);
  bundle.viaProp.type = 9;
  v->SetPProp(bundle);
  EXPECT_EQ(v->roadProp.width, 25);
  EXPECT_EQ(v->roadProp.layer, 0);
  EXPECT_EQ(v->viaType, 9);
  DProp read;
  read.Clear();
  // GetPProp merges the via into what the bundle already holds. Type 4 meets the via's 9 and the
  // disagreement is marked by -2; the width was cleared, so it simply takes the via's 25.
  read.viaProp.type = 4;
  v->GetPProp(read);
  EXPECT_EQ(read.viaProp.type, -2);
  EXPECT_EQ(read.roadProp.width, 25);

  DRoadProp prop(5, topLayer);
  auto* t = new DTrasePic(DPoint(0, 0), DPoint(9, 0), prop);
  net->Insert(t);
  ASSERT_TRUE(t->GetInfo(DPoint(3, 0), info, false));
  EXPECT_STREQ(info.Text(), "Дорожка: VCC");
  EXPECT_FALSE(t->CanDelLayer(topLayer));
  EXPECT_TRUE(t->CanDelLayer(topLayer + 1));
  EXPECT_EQ(t->GetPlate(), board);
  // A trace with no owner has no net and no net name, and both are answered with null. Asking for
  // its board is an error instead, so callers must know that the trace is on a board before they
  // call GetPlate.
  DTrasePic loose(DPoint(0, 0), DPoint(1, 0), prop);
  EXPECT_EQ(loose.GetNet(), nullptr);
  EXPECT_EQ(loose.GetNetName(), nullptr);
  EXPECT_THROW(loose.GetPlate(), NCommon::NError);
}

// With no pad connected the via draws its mark; with one it draws the pad's graphics instead,
// shifted by the via's point: (-5, 0) plus (100, 200) gives (95, 200).
TEST_F(Conductors, ViaDrawsItsMarkOrItsPadShiftedToItsPoint) {
  DViaPic v(DPoint(100, 200), 1);
  kovtest::RecordingContext rc;
  v.Draw(rc);
  ASSERT_EQ(rc.Count("DrawViaMark"), 1);
  EXPECT_EQ(rc.Of("DrawViaMark")[0]->points[0], DPoint(100, 200));

  DPrtPic pad("PAD", "");
  DLineProp lp(1, 0, 0);
  pad.Insert(new DLinePic(DPoint(-5, 0), DPoint(5, 0), lp));
  DPadTable table;
  DPadAssotiation entry;
  // The table is searched by the via's type: entry 1 serves this via because it was made with type
  // 1.
  entry.pinType = 1;
  entry.pad = &pad;
  table.Add(entry);
  v.ConnectPads(true, table);
  EXPECT_EQ(v.pad, &pad);
  kovtest::RecordingContext rc2;
  v.Draw(rc2);
  EXPECT_EQ(rc2.Count("DrawViaMark"), 0);
  auto lines = rc2.Of("DrawLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->converted, (std::vector<DPoint>{DPoint(95, 200), DPoint(105, 200)}));
  // Nothing may stay on the context after the pad is drawn, or the shift would also apply to
  // whatever is drawn next.
  EXPECT_EQ(rc2.top, nullptr);
  v.ConnectPads(false, table);
  EXPECT_EQ(v.pad, nullptr);
}

// Each SaveState has to come inside the open action and before the changes, since it records the
// values of that moment. The objects are put into the project first because nothing else connects
// them with its journal.
TEST_F(Conductors, JournalStatesComeBackOnUndo) {
  DProjectPic project("u", true);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  DRoadProp prop(10, topLayer);
  auto* t = new DTrasePic(DPoint(0, 0), DPoint(10, 0), prop);
  auto* v = new DViaPic(DPoint(5, 5), 2);
  net->Insert(t);
  net->Insert(v);
  project.undo->BeginAction();
  t->SaveState();
  v->SaveState();
  t->Move(DPoint(3, 3));
  t->roadProp = DRoadProp(99, 12);
  v->Move(DPoint(1, 1));
  v->viaType = 8;
  v->roadProp = DRoadProp(77, 12);
  project.undo->EndAction("move");
  project.undo->Undo();
  EXPECT_EQ(t->start, DPoint(0, 0));
  EXPECT_EQ(t->end, DPoint(10, 0));
  EXPECT_EQ(t->roadProp.width, 10);
  EXPECT_EQ(t->roadProp.layer, topLayer);
  EXPECT_EQ(v->point, DPoint(5, 5));
  EXPECT_EQ(v->viaType, 2);
  EXPECT_EQ(v->roadProp.width, 0);
  EXPECT_EQ(v->roadProp.layer, 0);
}

// The pad is looked up from the type, so an undo that restored only viaType would leave a via of
// type 2 drawn with the pad of type 8. No ConnectPads call follows the Undo here: the undo itself
// has to bring the pad back in step.
TEST_F(Conductors, UndoOfAViaTypeGivesThePadOfTheRestoredType) {
  DProjectPic project("u", true);
  auto* two = new DPrtPic("P2", "");
  auto* eight = new DPrtPic("P8", "");
  two->pinned = eight->pinned = 1;
  project.Insert(two);
  project.Insert(eight);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  for (DPrtPic* pad : {two, eight}) {
    DPadAssotiation entry;
    // P2 serves via type 2 and P8 serves type 8, so the pad pointer alone tells which type was
    // looked up last.
    entry.pinType = pad == two ? 2 : 8;
    entry.pad = pad;
    board->padTable.Add(entry);
  }
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  auto* v = new DViaPic(DPoint(5, 5), 2);
  net->Insert(v);
  v->ConnectPads(true, board->padTable);
  ASSERT_EQ(v->pad, two);
  project.undo->BeginAction();
  v->SaveState();
  v->viaType = 8;
  v->ConnectPads(true, board->padTable);
  project.undo->EndAction("type");
  ASSERT_EQ(v->pad, eight);
  project.undo->Undo();
  EXPECT_EQ(v->viaType, 2);
  EXPECT_EQ(v->pad, two);
}

}  // namespace
