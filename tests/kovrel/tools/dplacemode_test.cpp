// The placement mode on parts of linked sheets: picks, drops, the keys, the
// rectangle, the right button, the next name, the dialog and the similar
// fragment. A part at p covers (p.x - 500, p.y - 500) to (p.x + 1500, p.y + 500).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dautomation.h"
#include "placetest.h"

namespace {

using Names = std::vector<std::string>;

// Scripted pointer and key events run a real placement mode over two parts, each tied to a symbol
// on a sheet. The mode goes between two main states: in stChoose a pick, a name or a rectangle
// fills mode->group; in stPlace the group follows the pointer until it is dropped or put back. The
// tests read the result from the mode's state and prompt, the parts' positions and the names of
// the undo actions. Parts are built before Start. The later suites use the base fixture directly
// and add parts of their own.
class DPlaceModeTest : public PlaceModeTest {
 protected:
  void SetUp() override {
    PlaceModeTest::SetUp();
    // The first point is the symbol's on the sheet, the second the part's on the board. On the
    // board the two parts cover x from -500 to 1500 and from 19500 to 21500, so no point hits
    // both.
    a = Part(1, DPoint(0, 0), DPoint(0, 0));
    b = Part(2, DPoint(5000, 0), DPoint(20000, 0));
  }
  // The group: the mode's parts in their order.
  std::vector<DPrtImpPic*> Group() {
    // A group member that is not a part becomes null here, and a comparison with the expected
    // parts then fails.
    std::vector<DPrtImpPic*> parts;
    for (int i = 0; i < mode->group.Count(); ++i) parts.push_back(dynamic_cast<DPrtImpPic*>(mode->group.At(i)));
    return parts;
  }
  DPrtImpPic* a = nullptr;
  DPrtImpPic* b = nullptr;
};

TEST_F(DPlaceModeTest, APickAndADropAreOneActionThatUndoTakesBack) {
  Start();
  Run({M(100, 100)});
  EXPECT_EQ(mode->GetCursor(), 81);
  EXPECT_STREQ(mode->GetPrompt(), "Левая:DD1; Средняя:");
  Run({C(100, 100), M(5100, 100)});
  EXPECT_EQ(mode->state, DPlaceMode::stPlace);
  EXPECT_EQ(mode->GetCursor(), 56);
  // The group moves by the pointer's shift since the pick: from (100, 100) to (5100, 100) is
  // (5000, 0), added to the part's origin.
  EXPECT_EQ(a->position, DPoint(5000, 0));
  ExpectHideUndoesShow(mode);
  Run({C(5100, 100)});
  // One name for each event since the start. The hover opens no action; the pick, the move and the
  // drop all run under the placement's.
  EXPECT_EQ(ActionNames(), (Names{"", "Размещение", "Размещение", "Размещение"}));
  EXPECT_EQ(mode->state, DPlaceMode::stChoose);
  EXPECT_EQ(mode->group.Count(), 0);
  // The nearest unplaced symbol's part comes next; the middle button takes it.
  EXPECT_STREQ(mode->GetPrompt(), "Левая:DD1; Средняя:DD2");
  Run({Undo});
  // One undo takes back pick, move and drop together.
  EXPECT_EQ(a->position, DPoint(0, 0));
  Run({F});
  EXPECT_EQ(Group(), (std::vector<DPrtImpPic*>{b}));
  // A part taken without a click has no pick point, so the pointer starts at the part's own
  // position.
  EXPECT_EQ(mode->pointer, DPoint(20000, 0));
}

TEST_F(DPlaceModeTest, ABarChangeWhilePlacingIsItsOwnAction) {
  Start();
  Run({M(100, 100), C(100, 100)});
  // Angles are in thousandths of a degree: 180000 is half a turn.
  TypeIntoBar([](DProp& p) { p.prtImpProp.angle = DAngle(180000); });
  EXPECT_EQ(steps.back().action, "Изменение свойств");
  EXPECT_EQ(a->placement.angle.value, 180000);
  // The undo takes back the bar's change alone. The group is still held, so the state stays
  // stPlace.
  Run({Undo});
  EXPECT_EQ(a->placement.angle.value, 0);
  EXPECT_EQ(mode->state, DPlaceMode::stPlace);
}

TEST_F(DPlaceModeTest, TheKeysTurnFlipAndMirrorTheGroup) {
  Start();
  Run({M(100, 100), C(100, 100), K(DK_F2)});
  EXPECT_EQ(a->placement.angle.value, 90000);
  // Four quarter turns in all bring the angle back to 0, which the saved file confirms below; then
  // the flip takes side 1 to 2.
  Run({K(DK_F2), K(DK_F2), K(DK_F2), K(DK_F3)});
  EXPECT_EQ(a->placement.side, 2);
  Run({K(DK_F3)});
  EXPECT_EQ(a->placement.side, 1);
  // The third flip leaves the part on side 2, where it stays until the drop. The mirror goes on
  // here and off again before the drop.
  Run({K(DK_F3), K(DK_F4)});
  EXPECT_EQ(a->placement.mirror, 1);
  Run({K(DK_F4), C(100, 100)});
  EXPECT_EQ(a->placement.mirror, 0);
  // The drop is checked through a save and a load, so side 2 and angle 0 must have reached the
  // document and not just the screen.
  DProjectPic loaded("u", false);
  modeltest::LoadInto(loaded, modeltest::SaveOf(*project));
  auto* board = dynamic_cast<DPlatePic*>(loaded.FindObject("Конструктив"));
  ASSERT_NE(board, nullptr);
  DPrtImpPic* saved = board->FindCompById("DD1");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->placement.angle.value, 0);
  EXPECT_EQ(saved->placement.side, 2);
  // Escape is not the mode's.
  Run({M(100, 100), C(100, 100)});
  // Returning false leaves the key to the caller, and the mode stays current with its group still
  // held.
  EXPECT_FALSE(mode->KeyCommand(DK_ESCAPE, context));
  EXPECT_EQ(viewer->GetCurrentMode(), mode);
}

TEST_F(DPlaceModeTest, F7TurnsTheGroupAboutThePointer) {
  Start();
  Run({M(100, 100), C(100, 100), K(DK_F7)});
  // The origin lies at (-100, -100) from the pointer at (100, 100). A quarter turn makes that
  // (100, -100), which puts the part at (200, 0).
  EXPECT_EQ(a->position, DPoint(200, 0));
  EXPECT_EQ(a->placement.angle.value, 90000);
}

TEST_F(DPlaceModeTest, F6CyclesOverlappingPartsAndTheClickTakesTheNamedOne) {
  // DD2 now covers x from 500 to 2500 and DD1 from -500 to 1500, so the point (800, 0) lies in
  // both.
  b->Move(DPoint(1000, 0) - b->position);
  Start();
  Run({M(800, 0)});
  EXPECT_STREQ(mode->GetPrompt(), "Левая:DD1; Средняя:");
  Run({K(DK_F6)});
  EXPECT_EQ(steps.back().log, (kovtest::ModeLog{"prompt Левая:DD2; Средняя:"}));
  // Two more presses go round to DD1 and back to DD2, so the click must take the part named in the
  // prompt and not the first one found.
  Run({K(DK_F6), K(DK_F6), C(800, 0)});
  EXPECT_EQ(Group(), (std::vector<DPrtImpPic*>{b}));
}

TEST_F(DPlaceModeTest, TheRightButtonPutsTheGroupBack) {
  kovtest::Bytes before = Saved();
  Start();
  Run({M(100, 100), C(100, 100), M(3000, 7000), RightAt(3000, 7000)});
  // Comparing the saved bytes covers the whole project, not just the position of the moved part.
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(mode->state, DPlaceMode::stChoose);
  // The nets must be let go along with the parts; one still selected would point at a group that
  // is no longer held.
  for (DPlateNetPic* net : Board()->nets) EXPECT_EQ(net->selector, nullptr);
  // In state 0 the right button leaves the mode.
  Run({R});
  EXPECT_NE(viewer->GetCurrentMode(), mode);
}

// A part taken by name goes back to its own place, not to the last click.
TEST_F(DPlaceModeTest, APartTakenByNameGoesBackToItsOwnPlace) {
  Start();
  // DD1 is dropped at (3000, 3000). That leaves a last click far from DD2, which would show if DD2
  // were put back by it.
  Run({M(100, 100), C(100, 100), C(3000, 3000)});
  EXPECT_STREQ(mode->nextName.Text(), "DD2");
  Run({F, M(7000, 9000), R});
  EXPECT_EQ(b->position, DPoint(20000, 0));
  EXPECT_EQ(mode->state, DPlaceMode::stChoose);
  // The bar's name: the same.
  char name[] = "DD2";
  EXPECT_TRUE(mode->Automation(PlaceByName, 0, 0, name));
  Run({M(1000, 1000), R});
  EXPECT_EQ(b->position, DPoint(20000, 0));
}

TEST_F(DPlaceModeTest, TheRectangleTakesThePartsInside) {
  Start();
  // The first rectangle starts and ends on bare board, away from both parts, so it takes nothing
  // and opens no action.
  Run({Press(30000, 30000), DragTo(31000, 31000)});
  EXPECT_EQ(mode->state, DPlaceMode::stCorner);
  ExpectHideUndoesShow(mode);
  Run({Release(31000, 31000)});
  EXPECT_EQ(mode->state, DPlaceMode::stChoose);
  EXPECT_EQ(ActionNames(), Names(3, ""));
  // The parts reach from (-500, -500) to (21500, 500), so both lie wholly inside this rectangle.
  Run({Press(-1000, -1000), DragTo(25000, 600), Release(25000, 600)});
  EXPECT_EQ(mode->state, DPlaceMode::stPlace);
  EXPECT_EQ(Group(), (std::vector<DPrtImpPic*>{a, b}));
  EXPECT_EQ(steps.back().action, "Размещение");
  // The group is held by the corner of the release, (25000, 600): a move to (25100, 700) shifts
  // DD2 by (100, 100).
  Run({M(25100, 700)});
  EXPECT_EQ(b->position, DPoint(20100, 100));
}

TEST_F(DPlaceModeTest, DestroyedWhilePlacingItPutsTheGroupBack) {
  Start();
  Run({M(100, 100), C(100, 100), M(3000, 7000)});
  // Replacing the viewer destroys the mode while it holds DD1. The project lives on, so the part
  // must be back in place with no selector left pointing into the dead mode.
  viewer.reset(new kovtest::FakeViewer);
  EXPECT_EQ(a->position, DPoint(0, 0));
  EXPECT_EQ(a->selector, nullptr);
}

TEST_F(DPlaceModeTest, AnUndoneInsertionLeavesNoPartBehind) {
  DPrtImpPic* c = Part(3, DPoint(9000, 0), DPoint(40000, 0));
  (void)c;
  Start();
  Run({M(40100, 0)});
  EXPECT_NE(mode->CurrentPart(), nullptr);
  // The part goes with its symbol, as an undo of the symbol's insertion would take it.
  {
    DUndoAction action(project->GetUndo(), "test");
    // symbols[2] is DD3's symbol, the third one placed on the sheet. Destroying it takes the part
    // under the pointer along.
    sheet->symbols[2]->Destroy();
  }
  // The part found by the hover must be forgotten; a pointer kept from then would be dangling at
  // the next click.
  EXPECT_EQ(mode->CurrentPart(), nullptr);
  Run({C(40100, 0)});
  EXPECT_EQ(mode->state, DPlaceMode::stChoose);
}

// The next name after the group, by the way the options choose it.
struct NextCase {
  int way;
  std::vector<int> placed;  // designator numbers, in pick order
  // When set, a board line joins the group after the last part, so the group no longer ends with a
  // part.
  bool lineLast;
  const char* next;
};

class NextNameTest : public PlaceModeTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextNameTest, Chosen) {
  const NextCase& c = GetParam();
  // S1: DD1 (0, 0), DD5 (5, 3) at 5.83, DD6 (5, 2) at 5.39, DD9 far off; S2: DD4 near DD1.
  Part(1, DPoint(0, 0), DPoint(0, 0));
  Part(5, DPoint(5, 3), DPoint(10000, 0));
  Part(6, DPoint(5, 2), DPoint(20000, 0));
  Part(9, DPoint(90000, 0), DPoint(30000, 0));
  // By coordinates DD4 is the nearest to DD1, but its symbol is on the other sheet, so the smart
  // way must pass it over.
  Part(4, DPoint(1, 1), DPoint(40000, 0), sheet2);
  // Set before Start, since the dialog's way already asks there.
  viewer->options.nextComponent = c.way;
  // The dialog's way asks at the start.
  if (c.way == DPlaceMode::nextByDialog) viewer->answers = {{DPlaceMode::askClose, ""}};
  Start();
  for (size_t i = 0; i < c.placed.size(); ++i) {
    mode->TakeByName(("DD" + std::to_string(c.placed[i])).c_str());
    // The line is added to the last placement alone, after its part is in the group and before
    // PlaceDone chooses the next name.
    if (i + 1 == c.placed.size() && c.lineLast) {
      DLineProp prop(0, 0, 0);
      auto* line = new DLinePic(DPoint(0, 0), DPoint(10, 0), prop);
      Board()->Insert(line);
      line->DoSelect(mode->group);
    }
    mode->PlaceDone();
  }
  EXPECT_STREQ(mode->nextName.Text(), c.next);
}

// By number, DD9 gives DD10, but a line at the end of the group gives R2. In the smart way, after
// DD1 and DD5 the distances count from DD5, where DD6 is 1 away; after DD6 just the far DD9 is
// left.
INSTANTIATE_TEST_SUITE_P(Ways, NextNameTest,
                         ::testing::Values(NextCase{DPlaceMode::nextByNumber, {9}, false, "DD10"},
                                           NextCase{DPlaceMode::nextByNumber, {9}, true, "R2"},
                                           // The best distance is truncated after a win: 5.39 is not below 5.
                                           NextCase{DPlaceMode::nextSmart, {1}, false, "DD5"},
                                           NextCase{DPlaceMode::nextSmart, {1, 5}, false, "DD6"},
                                           NextCase{DPlaceMode::nextSmart, {1, 5, 6}, false, "DD9"},
                                           // Nothing left on the sheet: the number goes up, S2's part is never taken.
                                           NextCase{DPlaceMode::nextSmart, {1, 5, 6, 9}, false, "DD10"},
                                           NextCase{DPlaceMode::nextByDialog, {4}, false, "DD5"}));

TEST_F(PlaceModeTest, ACancelledPlacementCountsAsPlaced) {
  Part(1, DPoint(0, 0), DPoint(0, 0));
  Part(2, DPoint(100, 0), DPoint(10000, 0));
  Part(3, DPoint(200, 0), DPoint(20000, 0));
  Start();
  // DD2 is picked and put back, then DD1 is picked and dropped.
  Run({M(10100, 0), C(10100, 0), R, M(100, 0), C(100, 0), C(100, 0)});
  // DD2's symbol is nearer to DD1 than DD3's, 100 against 200, but the cancelled DD2 is no longer
  // a candidate.
  EXPECT_STREQ(mode->nextName.Text(), "DD3");
}

TEST_F(PlaceModeTest, TheDialogAsksAgainForAnUnknownDesignator) {
  Part(1, DPoint(0, 0), DPoint(0, 0));
  DPrtImpPic* two = Part(2, DPoint(100, 0), DPoint(10000, 0));
  viewer->options.nextComponent = DPlaceMode::nextByDialog;
  // This way asks as soon as the mode starts, so an answer must be queued before Start.
  viewer->answers = {{DPlaceMode::askClose, ""}};
  Start();
  EXPECT_EQ(mode->state, DPlaceMode::stChoose);
  // No part is called XX9, so the question comes again and uses up the second answer.
  viewer->answers = {{DPlaceMode::askPlace, "XX9"}, {DPlaceMode::askPlace, "DD2"}};
  EXPECT_TRUE(mode->Automation(PlaceNext, 0, 0, nullptr));
  EXPECT_EQ(mode->state, DPlaceMode::stPlace);
  EXPECT_EQ(two->selector, &mode->group);
  // The sheet pick browses the chosen sheet.
  std::strcpy(mode->dialog.sheet, "S1");
  viewer->answers = {{DPlaceMode::askSheet, ""}};
  // The log so far is taken off, so the comparison below sees just what the next command does.
  viewer->Take();
  mode->Automation(PlaceNext, 0, 0, nullptr);
  EXPECT_EQ(mode->schematicPick, 1);
  EXPECT_EQ(viewer->Take(), (kovtest::ModeLog{"automation 5 0 0", "ask next", "browse S1", "redraw"}));
  // DD2 was still held when the question came, and browsing a sheet must let it go.
  EXPECT_EQ(two->selector, nullptr);
}

TEST_F(PlaceModeTest, ArrangingPairsTheShorterListAndOneUndoPutsItBack) {
  DPrtImpPic* one = Part(1, DPoint(0, 0), DPoint(0, 0));
  Part(2, DPoint(100, 0), DPoint(3000, 0));
  DPrtImpPic* three = Part(3, DPoint(200, 0), DPoint(10000, 10000));
  DPrtImpPic* four = Part(4, DPoint(300, 0), DPoint(15000, 10000));
  DPrtImpPic* five = Part(5, DPoint(400, 0), DPoint(20000, 10000));
  DProp turned;
  turned.prtImpProp.Clear();
  turned.prtImpProp.angle = DAngle(90000);
  turned.prtImpProp.mirror = 1;
  // DD1 gets a turn and a mirror, so the check on DD3 can tell a copied orientation from a copied
  // position.
  one->SetPProp(turned);
  // Taken after DD1 was turned, because the undo must lead back to this state and not to the first
  // one.
  kovtest::Bytes before = Saved();
  Start();
  mode->dialog.source = "DD1,DD2";
  mode->dialog.similar = "DD3,DD4,DD5";
  // The lists are paired in order: DD3 takes DD1's place and DD4 takes DD2's. DD5 has no partner
  // and stays where it is.
  mode->ArrangeFragment();
  EXPECT_EQ(three->position, DPoint(0, 0));
  EXPECT_EQ(three->placement.angle.value, 90000);
  EXPECT_EQ(three->placement.mirror, 1);
  EXPECT_EQ(four->position, DPoint(3000, 0));
  EXPECT_EQ(five->position, DPoint(20000, 10000));
  EXPECT_EQ(mode->state, DPlaceMode::stPlace);
  // The arranged group is left in hand, held at the place of the last pair, (3000, 0).
  EXPECT_EQ(mode->anchor, DPoint(3000, 0));
  EXPECT_EQ(ActionName(), "Размещение");
  Run({Undo});
  EXPECT_EQ(Saved(), before);
}

}  // namespace
