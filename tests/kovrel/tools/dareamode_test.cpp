// The board area mode through the mode driver: the outline's clicks, the
// board asked for (found, created, refused), and the symbols the area takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consistencywalk.h"
#include "dareamode.h"
#include "modetest.h"

namespace {

// The board question answered from the viewer's queue: the name typed (a zero
// result refuses), then for a missing name the Yes or No of the box.
class TestAreaMode : public DAreaMode {
 public:
  using DAreaMode::DAreaMode;
  kovtest::FakeViewer* Fake() { return static_cast<kovtest::FakeViewer*>(viewer); }
  // Takes one queued answer for the name and a second one only when FindPlate sets missing, so a
  // test has to queue them in that order. A null return places no area and leaves the outline open
  // for another try.
  DPlatePic* GetPlate() override {
    kovtest::Answer name = Fake()->Ask("board");
    if (!name.result) return nullptr;
    bool missing = false;
    DPlatePic* board = FindPlate(name.text.c_str(), missing);
    if (missing && Fake()->Ask("create").result) board = CreatePlate(name.text.c_str());
    return board;
  }
};

class DAreaModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("Лист", ""));
    board = Add(new DPlatePic("Плата", ""));
    viewer->defProp.lineMode = DProp::modeFree;
    mode = Make<TestAreaMode>(sheet);
    mode->Refresh(context);
    // Drops the actions recorded by the setup, so that IsEmpty and ActionName in a test speak of
    // the mode's own work.
    project->GetUndo()->Reset();
    viewer->Take();
  }
  // A null name queues a zero result, which refuses the name. The default create of -1 queues no
  // second answer, because a board that is found never leads to the create question and a leftover
  // answer would be taken by the next one.
  void Answer(const char* name, int create = -1) {
    viewer->answers.push_back({name ? 1 : 0, name ? name : ""});
    if (create >= 0) viewer->answers.push_back({create, ""});
  }

  DSheetPic* sheet = nullptr;
  DPlatePic* board = nullptr;
  TestAreaMode* mode = nullptr;
};

TEST_F(DAreaModeTest, ASecondClickOnTheLastPointRemovesIt) {
  Run({C(0, 0), C(1000, 0), C(1000, 1000)});
  EXPECT_STREQ(mode->GetPrompt(), "Укажите очередную точку области платы (Enter - завершение)");
  Run({C(1000, 1000)});
  EXPECT_EQ(mode->points.Count(), 2);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите очередную точку области платы");
  EXPECT_STREQ(mode->GetGuideName(), "AreaNextPoint");
  // Each click meets the last point left, so it removes that point. When only (0, 0) remains it is
  // both the first and the last point, and removal wins over closing: the mode falls back to state
  // 0 with nothing placed.
  Run({C(1000, 0), C(0, 0)});
  EXPECT_EQ(mode->state, 0);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите начальную точку области платы");
  EXPECT_STREQ(mode->GetGuideName(), "AreaFirstPoint");
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

TEST_F(DAreaModeTest, AClickOnTheFirstPointClosesEvenAfterTwo) {
  Answer("Плата");
  Run({C(0, 0), C(1000, 0), M(10, 10)});
  ExpectHideUndoesShow(mode);
  Run({C(0, 0)});
  ASSERT_EQ(sheet->areas.Count(), 1);
  EXPECT_EQ(sheet->areas[0]->board, board);
  // The closing click adds no vertex of its own, so the area keeps just the two points clicked
  // before it.
  EXPECT_EQ(sheet->areas[0]->vertices.Count(), 2);
  EXPECT_EQ(ActionName(), "Вставка");
  EXPECT_EQ(mode->state, 0);
}

TEST_F(DAreaModeTest, FinishAndEnterNeedThreePoints) {
  // Two points are too few for Finish and for Enter, so no answer is queued here. Both leave the
  // outline as it was in state 1, and the click at (1000, 1000) below becomes its third point.
  Run({C(0, 0), C(1000, 0), F, K(DK_ENTER)});
  EXPECT_EQ(sheet->areas.Count(), 0);
  EXPECT_EQ(mode->state, 1);
  Answer("Плата");
  Run({C(1000, 1000), K(DK_ENTER)});
  ASSERT_EQ(sheet->areas.Count(), 1);
  EXPECT_EQ(sheet->areas[0]->vertices.Count(), 3);
  Answer("Плата");
  Run({C(0, 0), C(1000, 0), C(1000, 1000), F});
  EXPECT_EQ(sheet->areas.Count(), 2);
  // Escape keeps its meaning: the outline goes, then the mode.
  Run({C(0, 0), Esc});
  EXPECT_EQ(mode->state, 0);
  Run({Esc});
  EXPECT_NE(viewer->GetActiveMode(), mode);
}

TEST_F(DAreaModeTest, AMissingBoardIsCreatedAndOutlivesTheArea) {
  // The placed symbols and their parts are on the default board at first.
  DSymbolPic* symbol = modeltest::AddSymbol(*project, "SYM");
  DPrtPic* package = modeltest::AddPackage(*project, "PKG", 2);
  // The area drawn below spans 0 to 10000 on both axes, so the symbol at (2000, 2000) lies inside
  // it and the one at (20000, 2000) outside. That is why the new board ends up with exactly one
  // part.
  modeltest::PlaceSymbol(*sheet, DPoint(2000, 2000), symbol, package);
  modeltest::PlaceSymbol(*sheet, DPoint(20000, 2000), symbol, package);
  project->GetUndo()->Reset();

  Answer("Новая", 1);
  Run({C(0, 0), C(10000, 0), C(10000, 10000), C(0, 10000), F});
  EXPECT_EQ(ActionNames().back(), "Вставка");
  ASSERT_EQ(sheet->areas.Count(), 1);
  auto* created = dynamic_cast<DPlatePic*>(project->FindObject("Новая"));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(sheet->areas[0]->board, created);
  EXPECT_TRUE(kovtest::IsSound(*project));

  // The part's change of board has to survive saving as well, so the count is taken from a second
  // project loaded from the saved form.
  DProjectPic loaded("u", true);
  modeltest::LoadInto(loaded, modeltest::SaveOf(*project));
  auto* savedBoard = dynamic_cast<DPlatePic*>(loaded.FindObject("Новая"));
  ASSERT_NE(savedBoard, nullptr);
  EXPECT_EQ(savedBoard->parts.Count(), 1);
  EXPECT_TRUE(kovtest::IsSound(loaded));

  // Creating the board and inserting the area are two actions, the insertion on top. One undo
  // takes back the area alone; the board stays and its creation is the next action to undo.
  UndoLastAction(viewer.get());
  EXPECT_EQ(sheet->areas.Count(), 0);
  EXPECT_EQ(project->FindObject("Новая"), created);
  EXPECT_EQ(ActionName(), "Создание платы");
  EXPECT_TRUE(kovtest::IsSound(*project));
}

TEST_F(DAreaModeTest, ARefusedOrForeignNameKeepsTheOutline) {
  modeltest::AddSymbol(*project, "SYM");
  // One case for each F below: a name that belongs to a symbol, a refused name, and a missing name
  // with No to creating it. The same outline has to outlast all three.
  Answer("SYM");
  Answer(nullptr);
  Answer("Нет", 0);
  Run({C(0, 0), C(1000, 0), C(1000, 1000), F, F, F});
  EXPECT_EQ(sheet->areas.Count(), 0);
  EXPECT_EQ(mode->state, 1);
  EXPECT_EQ(mode->points.Count(), 3);
  EXPECT_EQ(project->FindObject("Нет"), nullptr);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

}  // namespace

namespace {

// The sheet was never inserted into a project, so there is nowhere to look the name up. FindPlate
// is called directly, which needs no queued answer, and ADD_FAILURE reports the case where it
// returns instead of throwing.
TEST_F(DAreaModeTest, ASheetWithoutAProjectIsAnError) {
  DSheetPic alone("Сам", "");
  TestAreaMode orphan(viewer.get(), &alone);
  bool missing = false;
  try {
    orphan.FindPlate("Плата", missing);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 15);
    EXPECT_STREQ(e.text, "mwarea");
  }
}

}  // namespace
