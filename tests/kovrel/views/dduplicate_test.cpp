// The array copy of the selection and the hand numbering of a placed symbol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dduplicate.h"
#include "selecttest.h"

namespace {

using selecttest::SelectTest;

class DDuplicateTest : public SelectTest {};

TEST_F(DDuplicateTest, RowsOfCopiesEachFromTheOneBefore) {
  Line("L", DPoint(0, 0), DPoint(100, 0))->Select(mode->selection);
  mode->UpdateProps();
  // The original fills the first cell, so 2 rows by 3 columns add 5 copies, row by row. Distances
  // are multiplied by the factor 100 given to Run: 10 becomes 1000 and -2.5 becomes -250. Zero
  // distances still make a copy, right on top of its source.
  struct Case {
    int rows, columns;
    double x, y;
    std::vector<DPoint> copies;  // lower-left corners, in order
  } cases[] = {
      {2, 3, 10, 5, {{1000, 0}, {2000, 0}, {0, 500}, {1000, 500}, {2000, 500}}},
      {1, 2, 0, 0, {{0, 0}}},
      {3, 1, 0, -2.5, {{0, -250}, {0, -500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows * 100 + c.columns);
    int before = sheet->graphics.Count();
    DPoint start = mode->selection.GetOverRect().LeftBottom();
    DDuplicate run;
    run.rows = c.rows;
    run.columns = c.columns;
    run.xDistance = c.x;
    run.yDistance = c.y;
    run.Run(*mode, 100);
    // Stops on a wrong count, because the loop below indexes the new objects by it.
    ASSERT_EQ(sheet->graphics.Count() - before, static_cast<int>(c.copies.size()));
    for (size_t i = 0; i < c.copies.size(); ++i) {
      DRect r = sheet->graphics[before + static_cast<int>(i)]->GetOverRect();
      EXPECT_EQ(r.x1 - start.x, c.copies[i].x) << i;
      EXPECT_EQ(r.y1 - start.y, c.copies[i].y) << i;
    }
    // The last copy ends selected, and the copies are one action.
    ASSERT_EQ(mode->selection.Count(), 1);
    EXPECT_EQ(mode->selection.At(0), sheet->graphics[sheet->graphics.Count() - 1]);
    EXPECT_EQ(mode->copySource, nullptr);
    EXPECT_EQ(ActionName(), "Дублирование");
    // The last copy is still selected at this point. The mode lets go of it before the undo takes
    // it out of the sheet.
    mode->ReleaseForUndo();
    project->GetUndo()->Undo();
    EXPECT_EQ(sheet->graphics.Count(), before);
    // Gives the next case a selection to copy, as the copies that held it are gone.
    sheet->graphics[0]->Select(mode->selection);
    mode->UpdateProps();
  }
  // Nothing selected: nothing happens.
  mode->Deselect(true);
  int count = sheet->graphics.Count();
  DDuplicate().Run(*mode, 100);
  EXPECT_EQ(sheet->graphics.Count(), count);
}

TEST_F(DDuplicateTest, NumberingIsOneUndoableAction) {
  DSymImpPic* placed = Place("S", DPoint(0, 0));
  Wire("W", "N1", DPoint(7000, 0), DPoint(8000, 0))->Select(mode->selection);
  DIdentValues values;
  // The values are read from the first selected object, which has to be a placed symbol.
  EXPECT_FALSE(values.Read(*mode)) << "a selection beginning with a wire";
  mode->selection.RemoveAll();
  placed->Select(mode->selection);
  ASSERT_TRUE(values.Read(*mode));
  EXPECT_STREQ(values.prefix.Text(), "DD");
  // A move first, then the numbering: undo takes back only the numbering.
  {
    project->GetUndo()->BeginAction();
    // The state is saved before the move and inside the action, so that the action has an earlier
    // position to go back to.
    placed->SaveState();
    placed->Move(DPoint(500, 0));
    project->GetUndo()->EndAction("Перенос");
  }
  values.prefix = "R";
  values.number = 12;
  values.section = 2;
  values.Apply(*mode);
  EXPECT_EQ(ActionName(), "Нумерация");
  NCommon::NString ident;
  placed->GetIdent(ident);
  // Just the prefix and the number are compared, as the section may add to the name after them.
  EXPECT_EQ(std::string(ident.Text()).substr(0, 3), "R12");
  project->GetUndo()->Undo();
  // A fresh object reads the values from the symbol again; the old one still holds those that were
  // applied.
  DIdentValues back;
  ASSERT_TRUE(back.Read(*mode));
  EXPECT_STREQ(back.prefix.Text(), "DD");
  EXPECT_EQ(back.number, 0);
  EXPECT_EQ(back.section, 0);
  EXPECT_EQ(placed->GetOverRect().x1, mode->selection.At(0)->GetOverRect().x1);
  // The move is on top again, so the numbering was one action of its own.
  EXPECT_EQ(ActionName(), "Перенос");
}

}  // namespace
