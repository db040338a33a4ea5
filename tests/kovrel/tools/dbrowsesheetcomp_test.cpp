// The sheet browse mode of the placement mode: the fixture's viewer shows the
// sheet, a second one the board with its placement mode. A click on a symbol
// hands its part to the placement mode; the placement mode or a symbol gone
// leaves the browse mode harmless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "dbrowsesheetcomp.h"
#include "placetest.h"

namespace {

class DBrowseSheetCompTest : public PlaceModeTest {
 protected:
  void SetUp() override {
    PlaceModeTest::SetUp();
    // The first point is the symbol's place on the sheet, the second its part's place on the
    // board. The symbols stand only 100 apart, so the pointer at (150, 100) has to choose between
    // them.
    one = Symbol(1, DPoint(0, 0), DPoint(0, 0));
    two = Symbol(2, DPoint(100, 0), DPoint(10000, 0));
    board = std::make_unique<kovtest::FakeViewer>();
    board->document = Board();
    place = new TestPlaceMode(board.get(), Board());
    board->SetMode(place);
    // Marks a pick from the schematic as under way; the right button's test expects the browse
    // mode to set it back to 0.
    place->schematicPick = 1;
    // The placement mode asks for this sheet by name after a drop, which shows up as "browse S1"
    // in the board viewer's log.
    std::strcpy(place->dialog.sheet, "S1");
    // The fixture's viewer shows the sheet: its log is the steps'.
    viewer.reset(new kovtest::FakeViewer);
    viewer->document = sheet;
    browse = new DBrowseSheetCompMode(viewer.get(), sheet, place);
    viewer->SetMode(browse);
    viewer->Take();
  }
  // The board viewer shows the fixture's board, so it goes first, while the base class still has
  // everything in place.
  void TearDown() override {
    board.reset();
    PlaceModeTest::TearDown();
  }
  bool Browsing() { return viewer->GetCurrentMode() == browse; }

  DSymImpPic* one = nullptr;
  DSymImpPic* two = nullptr;
  std::unique_ptr<kovtest::FakeViewer> board;
  TestPlaceMode* place = nullptr;
  DBrowseSheetCompMode* browse = nullptr;
};

TEST_F(DBrowseSheetCompTest, TheLaterOfTwoSymbolsHandsItsPartBack) {
  Run({M(150, 100)});
  EXPECT_EQ(browse->Symbol(), two);
  EXPECT_EQ(browse->GetCursor(), 83);
  EXPECT_STREQ(browse->GetName(), "MBrowseSheetComp");
  Run({C(150, 100)});
  EXPECT_FALSE(Browsing());
  EXPECT_EQ(place->state, DPlaceMode::stPlace);
  EXPECT_EQ(two->placedPart->selector, &place->group);
  // The pointer starts from the part's own place on the board, (10000, 0), and not from the click
  // at (150, 100), which is a point of the sheet.
  EXPECT_EQ(place->pointer, DPoint(10000, 0));
  // The board window takes the placement mode up again; the drop browses the sheet again.
  board->ActivateMode(place);
  EXPECT_EQ(ActionName(), "Размещение");
  board->Take();
  place->EnterPoint(DPoint(12000, 3000), context);
  EXPECT_EQ(two->placedPart->position, DPoint(12000, 3000));
  kovtest::ModeLog log = board->Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "browse S1"), log.end());
}

TEST_F(DBrowseSheetCompTest, ASymbolWithoutAPartOrOnAnotherBoardKeepsTheMode) {
  DSymImpProp prop;
  auto* bare = new DSymImpPic(DPoint(30000, 0), prop, "COMP", symbol, nullptr, "");
  sheet->Insert(bare);
  ASSERT_EQ(bare->placedPart, nullptr);
  // Makes the placement mode hold the part of symbol one beforehand. Without a held group the null
  // selector checked below would prove nothing about the click.
  place->TakeByName("DD1");
  Run({M(30050, 100), C(30050, 100)});
  EXPECT_TRUE(Browsing());
  // PlaceDone ran: the group let go.
  EXPECT_EQ(one->placedPart->selector, nullptr);

  auto* other = new DPlatePic("Плата 2", "");
  other->boardNumber = 2;
  project->Insert(other);
  // The area ties the square from (49000, -1000) to (52000, 2000) to the second board. It goes in
  // before symbol 3, whose point (50000, 0) lies inside, so that the new part lands on that board
  // and not on the one being placed.
  NCommon::NVector<DPoint> outline(0, 4);
  for (DPoint p : {DPoint(49000, -1000), DPoint(52000, -1000), DPoint(52000, 2000), DPoint(49000, 2000)})
    outline.Add(p);
  DLineProp line(0, 0, 0);
  sheet->Insert(new DAreaPic(outline, line, other));
  DSymImpPic* far = Symbol(3, DPoint(50000, 0), DPoint(50000, 0));
  ASSERT_NE(far->placedPart, nullptr);
  ASSERT_EQ(far->placedPart->GetPlate(), other);
  Run({M(50050, 100), C(50050, 100)});
  EXPECT_TRUE(Browsing());
  EXPECT_EQ(place->state, DPlaceMode::stChoose);
}

TEST_F(DBrowseSheetCompTest, TheRightButtonEndsThePick) {
  Run({R});
  EXPECT_FALSE(Browsing());
  EXPECT_EQ(place->schematicPick, 0);
}

TEST_F(DBrowseSheetCompTest, ThePromptShowsInformationOnlyWithTheOption) {
  viewer->options.showIdents = 0;
  Run({M(150, 100), M(9000, 9000)});
  // Searching backwards from position 0 gives 0 only for a line that starts with "prompt", so
  // other log lines pass.
  for (const Step& s : steps)
    for (const std::string& line : s.log) EXPECT_NE(line.rfind("prompt", 0), 0u) << line;
  viewer->options.showIdents = 1;
  Run({M(9000, 9001)});
  EXPECT_EQ(steps.back().log, (kovtest::ModeLog{"prompt Выберите элемент для расстановки"}));
}

TEST_F(DBrowseSheetCompTest, ANullPlacementModeFails) {
  try {
    // The constructor itself has to throw, so a null placement mode never gets as far as a click.
    DBrowseSheetCompMode m(viewer.get(), sheet, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 39);
    EXPECT_STREQ(e.text, "mbrowsesheetcomp");
  }
}

TEST_F(DBrowseSheetCompTest, ClicksAfterTheBoardViewerWentAreHarmless) {
  Run({M(150, 100)});
  // The placement mode goes with its viewer while the browse mode still has symbol two under the
  // pointer. The click that follows may only end the browse mode, leaving the part unselected.
  // TearDown's own reset then finds an empty pointer, which does nothing.
  board.reset();
  Run({C(150, 100)});
  EXPECT_FALSE(Browsing());
  EXPECT_EQ(two->placedPart->selector, nullptr);
}

TEST_F(DBrowseSheetCompTest, ASymbolUndoneAwayIsNotTaken) {
  DSymImpProp prop;
  {
    // The action ends with the block, so the Undo step below takes back exactly this insertion.
    DUndoAction action(project->GetUndo(), "Вставка");
    sheet->Insert(new DSymImpPic(DPoint(30000, 0), prop, "COMP", symbol, package, ""));
  }
  // No move comes between the undo and the click, so the symbol found by the first move must
  // already be forgotten when the click arrives.
  Run({M(30050, 100), Undo, C(30050, 100)});
  EXPECT_TRUE(Browsing());
  EXPECT_EQ(browse->Symbol(), nullptr);
  EXPECT_EQ(place->state, DPlaceMode::stChoose);
}

}  // namespace
