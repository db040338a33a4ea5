// Board nets: pin points, the rat's nest, self-destruction with and without a
// journal, moves between nets, copies and the stored forms.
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

enum { topLayer = 11 };

// The layer manager is one global object, so its defaults are restored on both sides of each test.
class BoardNets : public ::testing::Test {
 protected:
  void SetUp() override { DLayerManager::man.SetDefaults(); }
  void TearDown() override { DLayerManager::man.SetDefaults(); }
};

// A placed part with pads at the points, side mask 1 (top), on the board.
DPrtImpPic* PartWithPins(DPlatePic& board, std::initializer_list<DPoint> points) {
  // Pins are numbered in the order of the points and start without a net. Tests that need a net
  // name on a pin call Connect on the pin itself, which leaves the board's nets alone.
  auto* part = new DPrtImpPic(nullptr);
  for (DPoint p : points) {
    DPrtImpPin pin;
    pin.position = p;
    pin.padProp.pad = 1;
    pin.padProp.flags = 1;
    part->pins.Add(pin);
  }
  // Listed without Insert: a placement without its package has nothing to attach.
  board.parts.Add(part);
  // Adding to the list directly does not set the owner, so it is set by hand.
  part->owner = &board;
  return part;
}

// Returns the lines in drawing order and checks on the way that each has the layer, width and
// style expected of the rat's nest.
std::vector<std::vector<DPoint>> Lines(const kovtest::RecordingContext& rc) {
  std::vector<std::vector<DPoint>> r;
  for (const kovtest::DrawCall* c : rc.Of("DrawLine")) {
    EXPECT_EQ(c->layer, -18);
    EXPECT_EQ(c->width, 0);
    EXPECT_EQ(c->style, 0);
    r.push_back(c->points);
  }
  return r;
}

// With pins at x = 0, 10, 5 and 20, pin 0 picks 5 over 10 and 20; pin 1 at 10 looks only at the
// later 5 and 20 and takes 5; pin 2 has just 20 left. The last pin starts no line, so four open
// pins give three lines.
TEST_F(BoardNets, RatNestJoinsEachOpenPinToTheNearestLaterOne) {
  DPlatePic board("B", "");
  DPrtImpPic* part = PartWithPins(board, {DPoint(0, 0), DPoint(10, 0), DPoint(5, 0), DPoint(20, 0)});
  auto* net = new DPlateNetPic("N");
  board.Insert(net);
  for (int i = 0; i < 4; ++i) net->InsertPinPoint(part, i);
  kovtest::RecordingContext rc;
  net->DrawRatNet(rc);
  EXPECT_EQ(Lines(rc),
            (std::vector<std::vector<DPoint>>{
                {DPoint(0, 0), DPoint(5, 0)}, {DPoint(10, 0), DPoint(5, 0)}, {DPoint(5, 0), DPoint(20, 0)}}));

  // A trace on the top layer through three pins leaves one open pin: nothing drawn.
  DRoadProp prop(10, topLayer);
  // The pin at 5 is covered although it lies in the middle of the trace and not at an end.
  net->Insert(new DTrasePic(DPoint(0, 0), DPoint(10, 0), prop));
  kovtest::RecordingContext one;
  net->DrawRatNet(one);
  EXPECT_EQ(one.Count("DrawLine"), 0);
  // The via covers the pin at 20, so no open pin is left at all.
  net->Insert(new DViaPic(DPoint(20, 0), 0));
  kovtest::RecordingContext none;
  net->DrawRatNet(none);
  EXPECT_EQ(none.Count("DrawLine"), 0);

  // A pin point whose index names no pin is passed over, never painted.
  net->pinPoints.Add(DNetPinPoint(part, 9));
  kovtest::RecordingContext bad;
  net->DrawRatNet(bad);
  EXPECT_EQ(bad.Count("DrawLine"), 0);
  EXPECT_NERROR(net->pinPoints[4].GetPoint(), 0, "DPrtImpPic::CheckPinBound: неверный индекс вывода");
}

TEST_F(BoardNets, PinPointsAreKeptOnceAndTheLastTakesTheNetAway) {
  DPlatePic board("B", "");
  DPrtImpPic* part = PartWithPins(board, {DPoint(0, 0), DPoint(5, 0)});
  auto* net = new DPlateNetPic("N");
  board.Insert(net);
  net->InsertPinPoint(part, 0);
  // The same pair a second time changes nothing, so three calls leave two pin points.
  net->InsertPinPoint(part, 0);
  net->InsertPinPoint(part, 1);
  EXPECT_EQ(net->pinPoints.Count(), 2);
  EXPECT_EQ(net->FindPinPoint(part, 1), 1);
  EXPECT_EQ(net->FindPinPoint(part, 2), -1);
  net->DeletePinPoint(part, 0);
  // Deleting closes the gap: pin 1 moves from index 1 to index 0, so an index kept across a
  // deletion is stale.
  EXPECT_EQ(net->FindPinPoint(part, 1), 0);

  // With a conductor the net stays when its pins go, and the other way round.
  DRoadProp prop(10, topLayer);
  auto* trace = new DTrasePic(DPoint(0, 0), DPoint(1, 0), prop);
  net->Insert(trace);
  // The trace is now the only thing that keeps the net on the board.
  net->DeletePinPoint(part, 1);
  ASSERT_EQ(board.nets.Count(), 1);
  net->InsertPinPoint(part, 1);
  // Here the roles change: the pin point put back just before holds the net while its last road
  // goes.
  trace->Destroy();
  ASSERT_EQ(board.nets.Count(), 1);
  EXPECT_EQ(net->roads.Count(), 0);

  // Taken while the net still exists. The next call empties the net and frees it, so afterwards
  // its pointer must not be used and the serial is the way to ask whether it is gone.
  uint32_t serial = net->GetSerial();
  net->DeletePinPoint(part, 1);
  EXPECT_EQ(board.nets.Count(), 0);
  EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
}

// The last conductor and pin point go inside one action; undo brings all back.
TEST_F(BoardNets, EmptiedNetDestroysItselfWithAndWithoutJournal) {
  // Both modes must take the net off the board. With a journal the objects are kept for undo, and
  // without one they are freed.
  for (bool journal : {false, true}) {
    DProjectPic project("u", journal);
    auto* board = new DPlatePic("B", "");
    project.Insert(board);
    DPrtImpPic* part = PartWithPins(*board, {DPoint(0, 0)});
    auto* net = new DPlateNetPic("GND");
    board->Insert(net);
    net->InsertPinPoint(part, 0);
    DRoadProp prop(10, topLayer);
    auto* trace = new DTrasePic(DPoint(0, 0), DPoint(9, 0), prop);
    auto* via = new DViaPic(DPoint(9, 0), 1);
    auto pts = NCommon::NVector<DPoint>(0, 5);
    pts.Add(DPoint(0, 0));
    pts.Add(DPoint(9, 9));
    pts.Add(DPoint(0, 9));
    auto* poly = new DPolygonPic(pts, prop);
    poly->windows.Add(DPolyWindow::Circle(DPoint(2, 6), 1));
    net->Insert(trace);
    net->Insert(via);
    net->Insert(poly);

    // The net is filled before the action opens, so the action holds the deletions alone and one
    // undo returns to the full net.
    project.undo->BeginAction();
    trace->Destroy();
    via->Destroy();
    net->DeletePinPoint(part, 0);
    // Trace, via and pin point are gone, but the polygon still holds the net. Destroying the
    // polygon next is what sets off the net's own destruction.
    ASSERT_EQ(board->nets.Count(), 1);
    poly->Destroy();
    project.undo->EndAction("delete");
    EXPECT_EQ(board->nets.Count(), 0);
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
    // Without a journal there is nothing to undo, and net and poly point to freed objects from
    // here on.
    if (!journal) continue;

    project.undo->Undo();
    ASSERT_EQ(board->nets.Count(), 1);
    // Undo puts back the same object and not a copy, so pointers taken before the deletion are
    // good again.
    EXPECT_EQ(board->nets[0], net);
    EXPECT_EQ(net->roads.Count(), 3);
    EXPECT_EQ(poly->owner, net);
  }
}

TEST_F(BoardNets, UndoingTheMakingOfANetTakesItAwayAgain) {
  DProjectPic project("u", true);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  DRoadProp prop(10, topLayer);
  // The net and its roads are made within one action, so a single Undo has to take back all three
  // insertions.
  project.undo->BeginAction();
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  net->Insert(new DTrasePic(DPoint(0, 0), DPoint(5, 0), prop));
  net->Insert(new DViaPic(DPoint(5, 0), 1));
  project.undo->EndAction("trace");
  // Read before Undo, which may free the net.
  uint32_t serial = net->GetSerial();
  project.undo->Undo();
  EXPECT_EQ(board->nets.Count(), 0);
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
  // Whatever the journal still keeps of the net, it no longer lies on the board.
  DBasePic* left = DBasePic::FindBySerial(serial);
  // Both outcomes are accepted: the object may be freed or still be held by the journal, but a
  // held one must have no owner.
  if (left) {
    EXPECT_EQ(left->owner, nullptr);
  }
}

// A net that loses its last road goes by itself, so destroying a net with roads could start its
// destruction a second time from within; the net must leave the board once and leave nothing
// pending.
TEST_F(BoardNets, DestroyTakesTheRoadsAndTheNetOnce) {
  for (bool journal : {false, true}) {
    DProjectPic project("u", journal);
    auto* board = new DPlatePic("B", "");
    project.Insert(board);
    auto* net = new DPlateNetPic("GND");
    board->Insert(net);
    DRoadProp prop(10, topLayer);
    for (int i = 0; i < 3; ++i) net->Insert(new DTrasePic(DPoint(i, 0), DPoint(i + 1, 0), prop));
    uint32_t serial = net->GetSerial();
    project.undo->BeginAction();
    net->Destroy();
    project.undo->EndAction("delete net");
    EXPECT_EQ(board->nets.Count(), 0);
    // The object outlives its deletion exactly when there is a journal to bring it back.
    EXPECT_EQ(DBasePic::FindBySerial(serial) != nullptr, journal);
    if (!journal) continue;
    project.undo->Undo();
    ASSERT_EQ(board->nets.Count(), 1);
    EXPECT_EQ(board->nets[0]->roads.Count(), 3);
  }
}

TEST_F(BoardNets, MoveToGivesTheRoadsToTheNetOfTheName) {
  DPlatePic board("B", "");
  DPrtImpPic* part = PartWithPins(board, {DPoint(0, 0)});
  auto* a = new DPlateNetPic("A");
  board.Insert(a);
  DRoadProp prop(10, topLayer);
  auto* t1 = new DTrasePic(DPoint(0, 0), DPoint(1, 0), prop);
  auto* t2 = new DTrasePic(DPoint(1, 0), DPoint(2, 0), prop);
  a->Insert(t1);
  a->Insert(t2);
  // Moving to the net's own name must change nothing: both roads stay, and the net is not taken
  // for an emptied one.
  a->MoveTo("A");
  EXPECT_EQ(a->roads.Count(), 2);
  ASSERT_EQ(board.nets.Count(), 1);

  // Taken from the last to the first; the emptied net goes.
  a->MoveTo("LONGNAME9");
  ASSERT_EQ(board.nets.Count(), 1);
  DPlateNetPic* b = board.nets[0];
  EXPECT_STREQ(b->name.Text(), "LONGNAM");
  ASSERT_EQ(b->roads.Count(), 2);
  // Moving from the last road to the first turns the order t1, t2 into t2, t1.
  EXPECT_EQ(b->roads[0], t2);
  EXPECT_EQ(b->roads[1], t1);
  EXPECT_EQ(t1->owner, b);
  EXPECT_EQ(board.GetNet("LONGNAM"), b);

  // A net of pin points alone moves nothing, but the target is made.
  b->InsertPinPoint(part, 0);
  t1->Destroy();
  t2->Destroy();
  // C is made although no road moves, and b stays because of its pin point, so the board holds two
  // nets.
  b->MoveTo("C");
  EXPECT_EQ(board.nets.Count(), 2);
  EXPECT_EQ(b->pinPoints.Count(), 1);
  ASSERT_NE(board.GetNet("C"), nullptr);

  // A net that lies on no board has no list in which to find or make the target, so the move
  // throws.
  DPlateNetPic loose("X");
  EXPECT_THROW(loose.MoveTo("Y"), NCommon::NError);
}

TEST_F(BoardNets, InsertTakesConductorsOnlyAndCopyTakesTheRoads) {
  DPlateNetPic net("N");
  EXPECT_NERROR(net.Insert(nullptr), 0, "DPlateNetPic::Insert: нулевой указатель");
  DLineProp lp(1, 0, 0);
  // Held by a unique_ptr because a refused Insert leaves the object with the caller.
  std::unique_ptr<DLinePic> line(new DLinePic(DPoint(0, 0), DPoint(1, 1), lp));
  EXPECT_NERROR(net.Insert(line.get()), 0, "DPlateNetPic::Insert: объект не того типа");
  DRoadProp prop(10, topLayer);
  net.Insert(new DTrasePic(DPoint(0, 0), DPoint(1, 0), prop));
  net.Insert(new DViaPic(DPoint(1, 0), 2));
  // The null part is enough here, as the entry only has to show that Copy leaves pin points
  // behind.
  net.pinPoints.Add(DNetPinPoint(nullptr, 0));
  // The copy belongs to the caller and holds roads of its own, whose owner is the copy and not the
  // source net.
  std::unique_ptr<DBasePic> copy(net.Copy());
  auto* c = dynamic_cast<DPlateNetPic*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->name.Text(), "N");
  ASSERT_EQ(c->roads.Count(), 2);
  EXPECT_EQ(c->roads[0]->GetObjType(), otTrase);
  EXPECT_EQ(c->roads[1]->GetObjType(), otVia);
  EXPECT_EQ(c->roads[0]->owner, c);
  EXPECT_EQ(c->pinPoints.Count(), 0);
}

TEST_F(BoardNets, StoredPinPointsOfMissingPartsOrPinsAreDropped) {
  using namespace kovtest;
  // Pin 0 stays unconnected, pin 1 is on N and pin 2 on M, so the stored references below fail for
  // different reasons, one at a time.
  DPlatePic board("B", "");
  DPrtImpPic* part = PartWithPins(board, {DPoint(0, 0), DPoint(1, 1), DPoint(2, 2)});
  part->pins[1].Connect("N");
  part->pins[2].Connect("M");
  DPlatePic other("C", "");
  DPrtImpPic* foreign = PartWithPins(other, {DPoint(0, 0)});
  // Given the right net name on purpose, so that the other board is the sole reason to drop this
  // pin.
  foreign->pins[0].Connect("N");
  DPrtPic notPlaced("P", "");
  NCommon::NMemoryFile f(0, 64);
  // Kept: pin 1. Dropped: a pin of another net, one not connected, a pin index
  // out of range, a reference that is no placed part or none, a part of another board.
  kovtest::Fill(f, PlateNet11("N", {},
                              {{Ref(otPrtImp, 1), 1},
                               {Ref(otPrtImp, 1), 2},
                               {Ref(otPrtImp, 1), 0},
                               {Ref(otPrtImp, 1), 3},
                               {Ref(otPrt, 2), 0},
                               {Ref(0, 0), 0},
                               {Ref(otPrtImp, 1), -1},
                               {Ref(otPrtImp, 3), 0}}));
  DStream s(f);
  // Find gives the objects the numbers 1, 2 and 3 in the order of the calls, and the references in
  // the file use these numbers. The calls must keep their order and come before Read.
  ASSERT_EQ(s.Find(part), 1);
  ASSERT_EQ(s.Find(&notPlaced), 2);
  ASSERT_EQ(s.Find(foreign), 3);
  // The net knows its board from the constructor but is not in the board's list; Read checks the
  // stored parts against that board.
  DPlateNetPic net(&board);
  net.Read(s);
  // Dropped entries are still read in full, otherwise whatever follows the net in a stream would
  // be read from the wrong place.
  EXPECT_EQ(s.BytesLeft(), 0);
  ASSERT_EQ(net.pinPoints.Count(), 1);
  EXPECT_EQ(net.pinPoints[0].part, part);
  EXPECT_EQ(net.pinPoints[0].pin, 1);

  // Written back field by field: a reference, never the address.
  NCommon::NMemoryFile out(0, 64);
  // A new stream numbers objects afresh, so the part becomes number 1 again and the expected bytes
  // hold the one pin point that was kept.
  DStream w(out);
  net.Write(w);
  EXPECT_EQ(Hex(kovtest::Content(out)), Hex(PlateNet11("N", {}, {{Ref(otPrtImp, 1), 1}})));
}

TEST_F(BoardNets, AStoredPinIsHeldOnceByTheFirstNetOfItsName) {
  using namespace kovtest;
  // Alone, the net keeps the pin once even though version 11 names it twice. With an earlier net
  // of the same name it keeps none, in either version.
  struct Case {
    bool earlierNet;
    int version;
    int kept;
  } cases[] = {{false, 11, 1}, {true, 11, 0}, {true, 10, 0}};
  for (const Case& c : cases) {
    DPlatePic board("B", "");
    DPrtImpPic* part = PartWithPins(board, {DPoint(0, 0), DPoint(1, 1)});
    part->pins[1].Connect("N");
    if (c.earlierNet) {
      auto* first = new DPlateNetPic("N");
      // The earlier net holds no pin points itself; its place in the list under the same name is
      // enough to deny the pin to the net being read.
      board.nets.Add(first);
      first->owner = &board;
    }
    NCommon::NMemoryFile f(0, 64);
    // Version 11 names the pin twice; version 10 collects it from the part.
    kovtest::Fill(
        f, c.version == 10 ? PlateNet10("N", {}) : PlateNet11("N", {}, {{Ref(otPrtImp, 1), 1}, {Ref(otPrtImp, 1), 1}}));
    DStream s(f);
    // Must be set before Read, which picks the stored form by it.
    s.version = c.version;
    ASSERT_EQ(s.Find(part), 1);
    DPlateNetPic net(&board);
    net.Read(s);
    EXPECT_EQ(net.pinPoints.Count(), c.kept) << c.version << " " << c.earlierNet;
  }
}

// The version 10 form holds no pin points, so Read walks the board's parts and takes the pins
// connected to a net of this name, in part order: pin 0 of p1, then pin 0 of p2.
TEST_F(BoardNets, Version10NetCollectsTheBoardsConnectedPins) {
  DPlatePic board("B", "");
  DPrtImpPic* p1 = PartWithPins(board, {DPoint(0, 0), DPoint(1, 0), DPoint(2, 0)});
  DPrtImpPic* p2 = PartWithPins(board, {DPoint(5, 0)});
  p1->pins[0].Connect("GND");
  p1->pins[1].Connect("VCC");
  p1->pins[2].Connect("GND");
  // A pin that was on GND and has been disconnected must not be collected.
  p1->pins[2].Disconnect();
  p2->pins[0].Connect("GND");
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, kovtest::PlateNet10("GND", {kovtest::Owned10(8, kovtest::Trase10(1, 11, 0, 0, 4, 0))}));
  DStream s(f);
  s.version = 10;
  DPlateNetPic net(&board);
  net.Read(s);
  EXPECT_EQ(s.BytesLeft(), 0);
  ASSERT_EQ(net.roads.Count(), 1);
  EXPECT_EQ(net.roads[0]->GetObjType(), otTrase);
  ASSERT_EQ(net.pinPoints.Count(), 2);
  EXPECT_EQ(net.pinPoints[0].part, p1);
  EXPECT_EQ(net.pinPoints[0].pin, 0);
  EXPECT_EQ(net.pinPoints[1].part, p2);
}

}  // namespace
