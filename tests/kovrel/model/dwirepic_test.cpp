// Wire segments: joining, splitting, junction dots, the orthogonal reroute of
// a dragged end, selection of ends, stored forms and undo.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"
#include "primitivetest.h"
#include "recordingcontext.h"
#include "sheettest.h"

namespace {

using sheettest::SheetTest;
using Seg = std::tuple<int, int, int, int>;

// Each TEST_P below runs for both values of the bool parameter. What undo should give back is
// checked under if (Undo()), so those checks run only where Undo returns true.
class DWire : public SheetTest {};
INSTANTIATE_TEST_SUITE_P(Both, DWire, ::testing::Bool(), sheettest::JournalName);

// The wire that runs Utilise survives and takes over the other's length. Whichever of the two it
// is, the result runs from (200, 0) to (0, 0), so its direction is not that of the drawn pieces.
// Widths 10 and 20 keep the wires apart.
TEST_P(DWire, TouchingCollinearWiresJoinWhenTheirPropertiesMatch) {
  struct Case {
    int width2;
    int utilised;  // which wire runs Utilise
    bool joined;
  } cases[] = {{10, 0, true}, {10, 1, true}, {20, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utilised);
    DSheetNetPic* net = sheet->CreateNet("N1");
    DWirePic* w[2] = {Wire(net, DPoint(0, 0), DPoint(100, 0)), Wire(net, DPoint(100, 0), DPoint(200, 0), c.width2)};
    // Committed before the join, so Undo takes back the join alone and not the drawing of the
    // wires.
    Commit();
    w[c.utilised]->Utilise();
    if (c.joined) {
      ASSERT_EQ(net->children.Count(), 1);
      EXPECT_EQ(net->children[0], w[c.utilised]);
      EXPECT_EQ(w[c.utilised]->start, DPoint(200, 0));
      EXPECT_EQ(w[c.utilised]->end, DPoint(0, 0));
      if (Undo()) {
        // Both come back as they were.
        EXPECT_EQ(Segments(net), (std::vector<Seg>{Seg(0, 0, 100, 0), Seg(100, 0, 200, 0)}));
      }
    } else {
      EXPECT_EQ(net->children.Count(), 2);
    }
    // The net goes with its wires, or those of the next case, drawn at the same place, would meet
    // them.
    net->Destroy();
    EXPECT_EQ(sheet->nets.Count(), 0);
  }
}

TEST_P(DWire, NoJoinWhereTheSharedEndIsAJunction) {
  // The branch is drawn first: the later wire ending there carries the dot.
  DSheetNetPic* net = sheet->CreateNet("N1");
  Wire(net, DPoint(100, 0), DPoint(100, 100));
  DWirePic* a = Wire(net, DPoint(0, 0), DPoint(100, 0));
  DWirePic* b = Wire(net, DPoint(100, 0), DPoint(200, 0));
  EXPECT_TRUE(b->dotStart);
  // Neither the wire's own Utilise nor the whole net's may merge a and b: the dot sits on b's
  // start, the very end a join would swallow.
  a->Utilise();
  net->Utilise();
  EXPECT_EQ(net->children.Count(), 3);

  // The branch drawn last carries the dot itself: the straight pieces join
  // and the T keeps its dot.
  DSheetNetPic* other = sheet->CreateNet("N2");
  DWirePic* c = Wire(other, DPoint(0, 500), DPoint(100, 500));
  Wire(other, DPoint(100, 500), DPoint(200, 500));
  DWirePic* branch = Wire(other, DPoint(100, 500), DPoint(100, 600));
  EXPECT_TRUE(branch->dotStart);
  // Here the dot belongs to the branch, which is not one of the joined pieces, so merging them
  // into (0, 500)-(200, 500) loses no dot.
  c->Utilise();
  other->Utilise();
  EXPECT_EQ(Segments(other), (std::vector<Seg>{Seg(0, 500, 200, 500), Seg(100, 500, 100, 600)}));
  EXPECT_TRUE(branch->dotStart);
}

// Utilise removes a wire whose ends coincide. N1 stays because it still holds another wire, while
// N2 had nothing else and leaves the sheet too. The pointers dot and lonely are not used after
// their Utilise for that reason.
TEST_P(DWire, ZeroLengthWireDisappearsAndTakesItsEmptyNet) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* dot = Wire(net, DPoint(5, 5), DPoint(5, 5));
  DWirePic* other = Wire(net, DPoint(0, 0), DPoint(0, 100));
  DSheetNetPic* lonely = sheet->CreateNet("N2");
  Wire(lonely, DPoint(7, 7), DPoint(7, 7));
  Commit();
  dot->Utilise();
  ASSERT_EQ(net->children.Count(), 1);
  EXPECT_EQ(net->children[0], other);

  lonely->Utilise();
  ASSERT_EQ(sheet->nets.Count(), 1);
  EXPECT_EQ(sheet->nets[0], net);
  if (Undo()) {
    EXPECT_EQ(sheet->nets.Count(), 2);
  }
}

TEST_P(DWire, TJunctionNeedsADotUnlessAnEndThereCarriesIt) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  Wire(net, DPoint(0, 0), DPoint(200, 0));
  DWirePic* b = Wire(net, DPoint(100, 100), DPoint(100, 0));
  EXPECT_TRUE(b->GetNeedDot(DPoint(100, 0)));
  EXPECT_FALSE(b->GetNeedDot(DPoint(100, 100)));
  EXPECT_TRUE(b->dotEnd);  // set when it was attached
  EXPECT_FALSE(b->dotStart);

  kovtest::RecordingContext ctx;
  b->Draw(ctx);
  ASSERT_EQ(ctx.Of("DrawLine").size(), 1u);
  ASSERT_EQ(ctx.Of("DrawDot").size(), 1u);
  EXPECT_EQ(ctx.Of("DrawDot")[0]->points[0], DPoint(100, 0));

  // A second wire ends at the same junction with its dot already set, so b is no longer asked for
  // one: a single dot per point is enough.
  DWirePic* d = Wire(net, DPoint(100, -100), DPoint(100, 0));
  d->dotEnd = true;
  EXPECT_FALSE(b->GetNeedDot(DPoint(100, 0)));
  // Collinear continuation counts as no arm: the straight line needs no dot.
  DSheetNetPic* line = sheet->CreateNet("N2");
  Wire(line, DPoint(0, 0), DPoint(200, 0));
  DWirePic* over = Wire(line, DPoint(100, 0), DPoint(300, 0));
  EXPECT_FALSE(over->GetNeedDot(DPoint(100, 0)));
}

// The order is select, PrepareMove, SaveState, Move, MoveComplete. The start goes from (0, 0) to
// (300, 0) while the other end stays at (0, 1000); the bend is put halfway, at y = (0 + 1000) / 2
// = 500. The wire itself keeps the piece at the fixed end, and two new segments lead to the
// dragged point.
TEST_P(DWire, DraggedEndOfAVerticalWireIsReroutedInThreePieces) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(0, 1000));
  Commit();
  DSelectorPic sel;
  w->SelectByPoint(DPoint(0, 0), sel);
  ASSERT_TRUE(w->endDrag);
  EXPECT_EQ(w->orientation, DWirePic::orientVertical);
  w->PrepareMove();
  EXPECT_EQ(net->children.Count(), 1);
  w->SaveState();
  w->Move(DPoint(300, 0));
  w->MoveComplete(DPoint(100, 100));
  EXPECT_EQ(Segments(net), (std::vector<Seg>{Seg(0, 500, 0, 1000), Seg(0, 500, 300, 500), Seg(300, 0, 300, 500)}));
  EXPECT_EQ(w->start, DPoint(0, 500));
  EXPECT_EQ(w->end, DPoint(0, 1000));
  EXPECT_EQ(w->owner, net);
  if (Undo()) {
    EXPECT_EQ(Wires(net), (std::vector<std::pair<DPoint, DPoint>>{{DPoint(0, 0), DPoint(0, 1000)}}));
  }
}

// Branches meet the wire at y = 400 and y = 600. Seen from the dragged start at y = 0 the nearer
// is 400, so the wire is cut there and the rest, 400 to 1000, becomes one segment that stays
// behind, not cut again at 600.
TEST_P(DWire, DraggedEndLeavesThePartBeyondTheNearestJunction) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(0, 1000));
  Wire(net, DPoint(0, 600), DPoint(100, 600));
  Wire(net, DPoint(0, 400), DPoint(-100, 400));
  DSelectorPic sel;
  w->SelectByPoint(DPoint(0, 0), sel);
  w->PrepareMove();
  EXPECT_EQ(w->end, DPoint(0, 400));
  EXPECT_EQ(Segments(net),
            (std::vector<Seg>{Seg(-100, 400, 0, 400), Seg(0, 0, 0, 400), Seg(0, 400, 0, 1000), Seg(0, 600, 100, 600)}));
}

// A drag moves the start, so a press on the end swaps the two ends. The dots must swap with them,
// which is why dotEnd is set by hand before the press.
TEST_P(DWire, PressOnAnEndMakesItTheDraggedStart) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(100, 0));
  w->dotEnd = true;
  DSelectorPic sel;
  w->SelectByPoint(DPoint(100, 0), sel);
  EXPECT_EQ(w->selector, &sel);
  EXPECT_EQ(w->start, DPoint(100, 0));
  EXPECT_EQ(w->end, DPoint(0, 0));
  EXPECT_TRUE(w->dotStart);
  EXPECT_FALSE(w->dotEnd);
  EXPECT_TRUE(w->endDrag);
  EXPECT_EQ(w->orientation, DWirePic::orientHorizontal);
  // A second press inside the segment moves it whole.
  w->SelectByPoint(DPoint(50, 0), sel);
  EXPECT_FALSE(w->endDrag);

  DWirePic* v = Wire(net, DPoint(0, 10), DPoint(100, 10));
  v->SelectByPoint(DPoint(40, 10), sel);
  EXPECT_FALSE(v->endDrag);
  EXPECT_EQ(v->start, DPoint(0, 10));
  DWirePic* missed = Wire(net, DPoint(0, 20), DPoint(100, 20));
  // One unit off the line is already a miss, and the wire stays out of the selector.
  missed->SelectByPoint(DPoint(40, 21), sel);
  EXPECT_EQ(missed->selector, nullptr);
}

TEST_P(DWire, RectangleSelectionDragsTheEndsItHolds) {
  struct Case {
    DRect rect;
    bool endDrag;
    DPoint start;
  } cases[] = {
      {DRect(-10, -10, 110, 10), false, DPoint(0, 0)},  // both ends
      {DRect(-10, -10, 10, 10), true, DPoint(0, 0)},    // the start
      {DRect(90, -10, 110, 10), true, DPoint(100, 0)},  // the end, made the start
      {DRect(40, -10, 60, 10), false, DPoint(0, 0)},    // the middle only
  };
  for (const Case& c : cases) {
    DSheetNetPic* net = sheet->CreateNet("N1");
    DWirePic* w = Wire(net, DPoint(0, 0), DPoint(100, 0));
    DSelectorPic sel;
    // Only a rectangle holding exactly one end starts an end drag; with both ends or just the
    // middle inside, the wire is selected whole and keeps its direction.
    w->SelectByRect(c.rect, sel);
    EXPECT_EQ(w->selector, &sel);
    EXPECT_EQ(w->endDrag, c.endDrag);
    EXPECT_EQ(w->start, c.start);
    // Emptied before the net is destroyed, so the selector is not left holding a destroyed wire.
    sel.RemoveAll();
    net->Destroy();
  }
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(100, 0));
  DSelectorPic sel;
  w->SelectByRect(DRect(200, 200, 300, 300), sel);
  EXPECT_EQ(w->selector, nullptr);
}

TEST_P(DWire, MovingASegmentDragsAttachedEndsAndSplitsWiresItTouches) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* moving = Wire(net, DPoint(0, 0), DPoint(0, 100));
  DWirePic* attached = Wire(net, DPoint(100, 100), DPoint(0, 100));
  DWirePic* crossed = Wire(net, DPoint(-100, 0), DPoint(100, 0));
  DWirePic* apart = Wire(net, DPoint(500, 500), DPoint(600, 500));
  DSelectorPic sel;
  moving->SelectByPoint(DPoint(0, 50), sel);
  ASSERT_FALSE(moving->endDrag);
  // PrepareMove pulls in what touches the moving ends. The attached wire is turned round to start
  // at (0, 100), and the crossed one is cut at (0, 0) into two halves starting there. That makes 4
  // + 1 = 5 segments in the net, 4 of them selected; the one apart is left alone.
  moving->PrepareMove();

  EXPECT_EQ(attached->selector, &sel);
  EXPECT_TRUE(attached->endDrag);
  EXPECT_EQ(attached->start, DPoint(0, 100));
  EXPECT_EQ(apart->selector, nullptr);
  // The crossed wire is split at the moving end; both halves drag that point.
  EXPECT_EQ(net->children.Count(), 5);
  EXPECT_EQ(sel.Count(), 4);
  EXPECT_EQ(crossed->start, DPoint(0, 0));
  EXPECT_EQ(crossed->end, DPoint(-100, 0));
  EXPECT_TRUE(crossed->endDrag);
  auto* piece = static_cast<DWirePic*>(net->children[4]);
  EXPECT_EQ(piece->start, DPoint(0, 0));
  EXPECT_EQ(piece->end, DPoint(100, 0));
  EXPECT_TRUE(piece->endDrag);
  EXPECT_EQ(piece->selector, &sel);

  // Moved and completed: the split halves stay apart where the moved end now is.
  for (int i = 0; i < sel.Count(); ++i) sel.At(i)->Move(DPoint(0, 50));
  EXPECT_EQ(moving->start, DPoint(0, 50));
  EXPECT_EQ(crossed->start, DPoint(0, 50));
  EXPECT_EQ(crossed->end, DPoint(-100, 0));
}

// A wire without a net must fail with an error naming the operation. The net is checked before the
// argument: Union on the loose wire reports the missing net, and only a wire within a net gets as
// far as the null segment.
TEST_P(DWire, PrepareMoveAndTheNetOperationsNeedANet) {
  DLineProp prop(10, 0, 0);
  DWirePic loose(DPoint(0, 0), DPoint(10, 0), prop);
  DSelectorPic sel;
  EXPECT_NERROR(loose.PrepareMove(), 0, "DWirePic::PrepareMove");
  EXPECT_NERROR(loose.MoveComplete(DPoint(1, 1)), 0, "DWirePic::MoveComplete: нет цепи");
  EXPECT_NERROR(loose.GetNeedDot(DPoint(0, 0)), 0, "DWirePic::GetNeedDot: нет цепи");
  EXPECT_NERROR(loose.GetWireName(), 0, "DWirePic::GetWireName: нет цепи");
  EXPECT_NERROR(loose.Fragmentation(DPoint(5, 0), sel), 0, "DWirePic::Fragmentation: нет цепи");
  EXPECT_NERROR(loose.Union(&loose), 0, "DWirePic::Union: нет цепи");
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(0, 100));
  EXPECT_NERROR(w->Union(nullptr), 0, "DWirePic::Union: нет сегмента для объединения");
  EXPECT_NERROR(w->PrepareMove(), 0, "DWirePic::PrepareMove");  // not selected
}

TEST_P(DWire, InformationSnapAndHit) {
  DSheetNetPic* net = sheet->CreateNet("VCC");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(0, 100));
  DWirePic* slanted = Wire(net, DPoint(0, 0), DPoint(100, 100));
  NCommon::NString text;
  EXPECT_FALSE(w->GetInfo(DPoint(1, 50), text, false));
  EXPECT_TRUE(w->GetInfo(DPoint(0, 50), text, false));
  EXPECT_STREQ(text.Text(), "Цепь: VCC");
  EXPECT_EQ(w->BehindCursor(DPoint(0, 50)), 1);

  DSnapInfo snap;
  // The cursor need not be on the wire: (30, 40) is projected onto the vertical line x = 0 and
  // gives (0, 40).
  snap.cursor = DPoint(30, 40);
  snap.mask = DSnapInfo::spOnWire;
  EXPECT_TRUE(w->SnapPoint(snap));
  EXPECT_EQ(snap.found, DPoint(0, 40));
  EXPECT_EQ(snap.kind, 0x4000);
  DSnapInfo other;
  other.mask = DSnapInfo::spOnWire;
  EXPECT_FALSE(slanted->SnapPoint(other));
  other.mask = DSnapInfo::spQuadrant;
  EXPECT_FALSE(w->SnapPoint(other));

  // Filled beforehand, to show that a hit overwrites the name.
  NCommon::NConstString<8> name("keep");
  EXPECT_TRUE(w->GetNetOnPoint(DPoint(0, 100), name));
  EXPECT_STREQ(name.Text(), "VCC");
}

TEST_P(DWire, PropertiesMoveTheWireToTheNamedNet) {
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  DWirePic* w = Wire(n1, DPoint(0, 0), DPoint(0, 100));
  DProp prop;
  prop.Clear();
  w->GetPProp(prop);
  EXPECT_STREQ(prop.netName.Text(), "N1");
  EXPECT_EQ(int(prop.wireProp.width), 10);
  prop.Clear();
  prop.netName = "N9";
  prop.wireProp.width = 25;
  // No N9 exists yet, so it is created and takes the wire. N1, left empty, disappears, which is
  // why one net remains and n1 must not be used from here on.
  w->SetPProp(prop);
  EXPECT_EQ(int(w->lineProp.width), 25);
  ASSERT_EQ(sheet->nets.Count(), 1);
  EXPECT_STREQ(sheet->nets[0]->name.Text(), "N9");
  EXPECT_EQ(w->owner, sheet->nets[0]);
  // An asterisk as the name leaves the wire in the net it has.
  prop.netName = "*";
  w->SetPProp(prop);
  EXPECT_EQ(w->GetNet(), sheet->nets[0]);
}

TEST(DWireStored, RecordsOfBothVersions) {
  DLineProp prop(12, 1, 3);
  DWirePic w(DPoint(1, -2), DPoint(300, 4), prop);
  w.dotEnd = true;
  // Version 11 stores the line properties, the four coordinates as ints, then one byte for each
  // dot, start before end.
  kovtest::Bytes want = primtest::LineBytes(12, 1, 3);
  for (int v : {1, -2, 300, 4}) kovtest::PutInt(want, v);
  want.push_back(0);
  want.push_back(1);
  EXPECT_EQ(kovtest::Hex(primtest::Written(w)), kovtest::Hex(want));
  auto back = primtest::ReadBody<DWirePic>(want, 11);
  EXPECT_EQ(back->start, DPoint(1, -2));
  EXPECT_EQ(back->end, DPoint(300, 4));
  EXPECT_FALSE(back->dotStart);
  EXPECT_TRUE(back->dotEnd);
  EXPECT_EQ(kovtest::Hex(primtest::Written(*back)), kovtest::Hex(want));

  kovtest::Bytes old;
  // Version 10 holds ints throughout, and its lengths are scaled by 25 on reading: width 4 becomes
  // 100 and the points (1, 2) and (3, 4) become (25, 50) and (75, 100). Layer -1 is read as 0, and
  // 7 counts as a set start dot. All eleven ints must be consumed, hence the check that left is 0.
  for (int v : {4, 2, -1, 1, 2, 3, 4, 7, 0, 0, 0}) kovtest::PutInt(old, v);
  int left = -1;
  auto v10 = primtest::ReadBody<DWirePic>(old, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(int(v10->lineProp.width), 100);
  EXPECT_EQ(int(v10->lineProp.style), 2);
  EXPECT_EQ(int(v10->lineProp.layer), 0);
  EXPECT_EQ(v10->start, DPoint(25, 50));
  EXPECT_EQ(v10->end, DPoint(75, 100));
  EXPECT_TRUE(v10->dotStart);
  EXPECT_FALSE(v10->dotEnd);

  // A copy takes the ends but not the dots, though w has dotEnd set. It belongs to no net, so the
  // test has to dispose of it.
  DWirePic* copy = static_cast<DWirePic*>(w.Copy());
  EXPECT_EQ(copy->end, DPoint(300, 4));
  EXPECT_FALSE(copy->dotEnd);
  DBasePic::Dispose(copy);
}

}  // namespace
