/*
 * Checks what the export's preparation does about pad stacks: types in use that have no stack, and
 * stacks whose shapes on a layer are wrong. A test puts types and stacks on the fixture's board,
 * then calls Prepare with the answers to give, in the order the questions will come. Prepare's
 * result, the script's texts and the board's pad table are compared afterwards. The setup has to
 * be complete before Prepare, since that one call does both the asking and the repairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commandaction.h"
#include "routefixture.h"

namespace {

using routetest::RouteTest;
using Texts = std::vector<std::string>;

const char* const kAutoText = "Площадка создана автоматически программой экспорта в Specctra";
const std::string kDefine = "ask В Вашем проекте определены не все КП, доопределить?";

std::string DeleteQuestion(const char* layer) {
  return std::string(
             "ask Контактная площадка должена на каждом слое должна быть единственным прямоугольником, "
             "окружностью или регионом! Удалить все со слоя \"") +
         layer + "\"?";
}

std::string ShapeQuestion(int type) {
  return "ask Контур площадки с типом " + std::to_string(type) + " не определен! Определить его автоматически?";
}

class PadTest : public RouteTest {
 protected:
  // The stack's objects on the layer: their types.
  static std::vector<int> On(DPrtPic* stack, int layer) {
    // An object that lies on the layer keeps it from being deleted, so a false CanDelLayer picks
    // the objects on it.
    std::vector<int> types;
    for (DGraphObjectPic* g : stack->graphics)
      if (!g->CanDelLayer(layer)) types.push_back(g->GetObjType());
    return types;
  }
  // The one default square of an automatic stack.
  void ExpectDefaultSquare(DPrtPic* stack) {
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->graphics.Count(), 1);
    EXPECT_EQ(stack->graphics[0]->GetObjType(), 2);
    EXPECT_EQ(stack->graphics[0]->GetOverRect(), DRect(-500, -500, 500, 500));
    EXPECT_EQ(On(stack, pads).size(), 1u);
  }
  // Null stands both for a type missing from the table and for an entry without a stack; a test
  // that must tell them apart reads padTable itself.
  DPrtPic* PadOf(int type) {
    int at = board->padTable.Find(type);
    return at < 0 ? nullptr : board->padTable[at].pad;
  }
  void UseTypes(int first, int second) {
    package->pins[0]->padProp.pad = first;
    package->pins[1]->padProp.pad = second;
    package->UpdateImp();
  }
};

// One yes covers both missing stacks: the question comes once, and entries for 2 and 0 join the
// one for 1, which makes 3.
TEST_F(PadTest, MissingStacksAreMadeWithConsent) {
  // Types 1 and 2 in use, a stack for 1 only and none for the vias.
  UseTypes(1, 2);
  ClearPads();
  Stack(1, Stack("PAD1"));
  ASSERT_TRUE(Prepare({true}));
  EXPECT_EQ(script.Boxes(), Texts{kDefine});
  ASSERT_EQ(board->padTable.Count(), 3);
  DPrtPic* two = PadOf(2);
  DPrtPic* zero = PadOf(0);
  ExpectDefaultSquare(two);
  ExpectDefaultSquare(zero);
  EXPECT_STREQ(two->GetName(), "КП с типом 2");
  EXPECT_STREQ(zero->GetName(), "КП с типом 0");
  EXPECT_STREQ(two->param.Text(), kAutoText);
  EXPECT_EQ(project->FindObject("КП с типом 2"), two);
}

// A no still lets Prepare pass. The table grows from {1, PAD1}, {-1, none} to four entries, with
// {2, none} at index 2 and {0, none} at index 3.
TEST_F(PadTest, NoLeavesEntriesWithoutStacks) {
  UseTypes(1, 2);
  ClearPads();
  Stack(1, Stack("PAD1"));
  Stack(-1, nullptr);
  // Counted after PAD1 is made, so a difference could come only from stacks made by Prepare.
  int parts = project->parts.Count();
  ASSERT_TRUE(Prepare({false}));
  EXPECT_EQ(project->parts.Count(), parts);
  ASSERT_EQ(board->padTable.Count(), 4);
  EXPECT_EQ(board->padTable[2].pinType, 2);
  EXPECT_EQ(board->padTable[2].pad, nullptr);
  EXPECT_EQ(board->padTable[3].pinType, 0);
  EXPECT_EQ(board->padTable[3].pad, nullptr);
  // Entries of no type or no stack are not examined; the second time asks again
  // and adds no second {0, none}.
  ASSERT_TRUE(Prepare({false}));
  EXPECT_EQ(board->padTable.Count(), 4);
}

// In the rows 1 is a line, 2 the automatic square, 3 a circle and 24 a filled rectangle. Clearing
// a wrong layer leaves it empty, which raises the second question: the line row answers yes twice
// and ends with {2}, while two circles with yes and no end with an empty layer and a failed
// Prepare.
TEST_F(PadTest, StacksAreCheckedLayerByLayer) {
  DLineProp onPads(0, 0, pads);
  struct Case {
    const char* what;
    std::vector<int> shapes;  // object types put on "Площадки" instead of the circle
    std::initializer_list<bool> answers;
    bool passes;
    Texts boxes;
    // Null leaves the log unchecked.
    const char* log;
    std::vector<int> after;
  } cases[] = {
      {"a circle", {3}, {}, true, {}, nullptr, {3}},
      {"a filled rectangle", {24}, {}, true, {}, nullptr, {24}},
      {"a line",
       {1},
       {true, true},
       true,
       {DeleteQuestion("Площадки"), ShapeQuestion(3)},
       "Ошибка в КП \"PAD3\" неверный примитив!",
       {2}},
      {"a line, kept",
       {1},
       {false},
       false,
       {DeleteQuestion("Площадки")},
       "Ошибка в КП \"PAD3\" неверный примитив!",
       {1}},
      {"two circles",
       {3, 3},
       {true, false},
       false,
       {DeleteQuestion("Площадки"), ShapeQuestion(3)},
       "Ошибка в КП \"PAD3\" много примитивов!",
       {}},
      {"nothing", {}, {true}, true, {ShapeQuestion(3)}, nullptr, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpAgain();
    DPrtPic* stack = PadOf(3);
    // The shapes are gathered first and deleted together, so the list is not changed while it is
    // walked.
    DSelectorPic all;
    for (DGraphObjectPic* g : stack->graphics) all.Insert(g);
    all.DeleteAll();
    for (int type : c.shapes) {
      if (type == 3) stack->Insert(new DCirclePic(DPoint(0, 0), 300, onPads));
      if (type == 24) stack->Insert(new DFillRectPic(DPoint(0, 0), DPoint(300, 300), onPads));
      if (type == 1) stack->Insert(new DLinePic(DPoint(0, 0), DPoint(300, 0), onPads));
    }
    EXPECT_EQ(Prepare(c.answers), c.passes);
    EXPECT_EQ(script.Boxes(), c.boxes);
    if (c.log) {
      EXPECT_TRUE(script.Logged(c.log));
    }
    EXPECT_EQ(On(stack, pads), c.after);
  }
}

TEST_F(PadTest, ATakenNameGivesTheDefaultName) {
  UseTypes(3, 4);
  project->Insert(new DPrtPic("КП с типом 4", ""));
  ASSERT_TRUE(Prepare({true}));
  DPrtPic* four = PadOf(4);
  ASSERT_NE(four, nullptr);
  // Searching backwards from position 0 tests the prefix alone; what follows it is left open.
  EXPECT_EQ(std::string(four->GetName()).rfind("Без имени ", 0), 0u) << four->GetName();
  ExpectDefaultSquare(four);
}

TEST_F(PadTest, WithoutPadsLayerTheFirstPadRoleTakesTheSquare) {
  DLayerManager& m = DLayerManager::man;
  // The layer keeps its index but loses its pad role with the name, so the square has to go to the
  // layer added next.
  ASSERT_TRUE(m.SetLayerName(pads, "Прочее"));
  int role = m.NeedLayer("Верхний слой (площадки)");
  ClearPads();
  UseTypes(5, 5);
  ASSERT_TRUE(Prepare({true}));
  DPrtPic* five = PadOf(5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(On(five, role), std::vector<int>{2});
}

// The board's pad table is journaled: one undo takes the new entries out
// before the new stacks go, and the project is as it was.
TEST_F(PadTest, OneUndoTakesTheNewStacksBack) {
  UseTypes(1, 2);
  ClearPads();
  Stack(1, Stack("PAD1"));
  // Drops the steps recorded by the setup, so the single Undo below can take back nothing but the
  // command.
  project->undo->Reset();
  kovtest::Bytes before = SaveOf(*project);
  CommandAction(board, "Экспорт", [&] { EXPECT_TRUE(Prepare({true})); });
  ASSERT_EQ(board->padTable.Count(), 3);
  project->undo->Undo();
  EXPECT_EQ(board->padTable.Count(), 1);
  EXPECT_EQ(SaveOf(*project), before);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

}  // namespace
