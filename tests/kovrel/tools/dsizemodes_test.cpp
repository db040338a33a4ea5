// The dimension modes on a board: what a linear and a diameter dimension
// insert, their labels, alignments and previews, the mark under the space
// bar and the per-state tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dsizemodes.h"
#include "modetest.h"

namespace {

using kovtest::RecordingContext;

// Gives both dimension modes an empty board and known defaults. The tests drive a mode with
// scripted input, then read the board's graphics in insertion order, the label editor and the
// property bar.
class DSizeModesTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    board = Add(new DPlatePic("Плата", ""));
    // With smart mode off the points are taken just as scripted. The one test that needs the pull
    // towards existing graphics turns it on itself.
    viewer->options.smartMode = 0;
    viewer->defProp.lineProp = DLineProp(15, 0, 3);
    viewer->defProp.textProp.height = 300;
    // Both alignments start at 0, so the values 1 and 2 expected of a label further down can only
    // come from the mode.
    viewer->defProp.textProp.hAlign = 0;
    viewer->defProp.textProp.vAlign = 0;
  }
  // Gives null both for an index past the end and for a graphic of another type, which is why the
  // tests assert the result before they use it.
  template <class T>
  T* Graphic(int i) {
    return i < board->graphics.Count() ? dynamic_cast<T*>(board->graphics[i]) : nullptr;
  }
  // The lines the overlay draws in the mode's state.
  std::vector<std::string> Lines(DMode* m) {
    RecordingContext c;
    c.SetInvertMode();
    m->Show(c);
    std::vector<std::string> lines;
    for (const kovtest::DrawCall* call : c.Of("DrawLine")) lines.push_back(Describe(*call));
    return lines;
  }

  DPlatePic* board = nullptr;
};

// The larger distance decides the direction: 4000 across against 1000 up gives a horizontal
// dimension. The label is that distance divided by 40, so 4000 reads "100".
TEST_F(DSizeModesTest, HorizontalDimensionIsTheDimensionThenItsLabel) {
  auto* m = Make<DLineSizeMode>(board);
  Run({M(0, 0), C(0, 0), M(4000, 1000), C(4000, 1000)});
  EXPECT_STREQ(m->label, "100");
  Run({M(2000, 3000), C(2000, 3000)});
  // The third click opens the label editor and inserts nothing yet. The bar changes from kind 3 to
  // kind 4 for the text, and goes back once Enter has closed the editor.
  EXPECT_EQ(m->state, DLineSizeMode::stEdit);
  EXPECT_EQ(kovtest::Twin().bar.kind, 4);
  ASSERT_NE(m->editor, nullptr);
  EXPECT_STREQ(m->editor->GetText(), "100");
  Run({K(DK_ENTER)});
  EXPECT_EQ(m->state, 0);
  EXPECT_EQ(m->editor, nullptr);
  EXPECT_EQ(kovtest::Twin().bar.kind, 3);
  ASSERT_EQ(board->graphics.Count(), 2);
  auto* size = Graphic<DLineSizePic>(0);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->p1, DPoint(0, 0));
  EXPECT_EQ(size->p2, DPoint(4000, 1000));
  EXPECT_EQ(size->pos, DPoint(2000, 3000));
  EXPECT_EQ(size->lineProp.width, 15);
  auto* text = Graphic<DTextPic>(1);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->text.Text(), "100");
  EXPECT_EQ(text->textProp.vAlign, 2);
  EXPECT_EQ(text->textProp.hAlign, 1);
  EXPECT_EQ(text->textProp.angle.value, 0);
  EXPECT_EQ(text->textProp.height, 300);
  EXPECT_EQ(text->textProp.position, DPoint(2000, 3000));
  // Each is its own insertion.
  DUndo* undo = project->GetUndo();
  EXPECT_EQ(ActionName(), "Вставка");
  // The dimension and its label are two actions of the same name, so the first undo removes the
  // label alone and the second removes the dimension.
  undo->Undo();
  EXPECT_EQ(board->graphics.Count(), 1);
  EXPECT_EQ(ActionName(), "Вставка");
  undo->Undo();
  EXPECT_EQ(board->graphics.Count(), 0);
  EXPECT_TRUE(undo->IsEmpty());
}

// With 1000 both ways the preview and the result differ: the preview lines stand above the points,
// up to y 1200 with the dimension line at 1160, while the finished label is turned by 90000, as
// for a vertical dimension.
TEST_F(DSizeModesTest, EqualSidesMeasureVerticallyWithAHorizontalPreview) {
  auto* m = Make<DLineSizeMode>(board);
  Run({M(0, 0), C(0, 0), M(1000, 1000)});
  EXPECT_EQ(Lines(m),
            (std::vector<std::string>{"DrawLine 0,0 0,1200 l-13 w0 s0", "DrawLine 1000,1000 1000,1200 l-13 w0 s0",
                                      "DrawLine 0,1160 1000,1160 l-13 w0 s0"}));
  Run({C(1000, 1000)});
  EXPECT_STREQ(m->label, "25");
  Run({M(3000, 500), C(3000, 500), K(DK_ENTER)});
  auto* text = Graphic<DTextPic>(1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->textProp.angle.value, 90000);
  EXPECT_EQ(text->textProp.hAlign, 1);
}

// In the first state there is no point to measure from, so moving draws no line. In the second the
// distances are 500 and 5000, which makes the preview vertical.
TEST_F(DSizeModesTest, PreviewsOfTheFirstAndSecondState) {
  auto* m = Make<DLineSizeMode>(board);
  Run({M(1000, 0)});
  EXPECT_TRUE(Lines(m).empty());
  Run({C(1000, 0), M(500, 5000)});
  // The side lines run to x 300, which is 200 left of the smaller x of 500, and the dimension line
  // stands at x 260.
  EXPECT_EQ(Lines(m),
            (std::vector<std::string>{"DrawLine 1000,0 300,0 l-13 w0 s0", "DrawLine 500,5000 300,5000 l-13 w0 s0",
                                      "DrawLine 260,0 260,5000 l-13 w0 s0"}));
  Run({C(500, 5000), M(0, 2000)});
  RecordingContext c;
  c.SetInvertMode();
  m->Show(c);
  ASSERT_EQ(c.Count("DrawText"), 1);
  // The third state previews the label as well: 5000 / 40 = 125.
  EXPECT_EQ(c.Of("DrawText")[0]->text, "125");
  ExpectHideUndoesShow(m);
}

// The label's place is compared with the measured span, here x from 0 to 4000: left of it gives 0,
// right of it gives 2, and within it gives 1, with both ends counted as within.
TEST_F(DSizeModesTest, LabelAlignsWithWhereItStands) {
  struct Case {
    int x, align;
  } cases[] = {{-1000, 0}, {0, 1}, {2000, 1}, {4000, 1}, {5000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto* m = Make<DLineSizeMode>(board);
    Run({M(0, 0), C(0, 0), M(4000, 0), C(4000, 0), M(c.x, 1000), C(c.x, 1000)});
    ASSERT_NE(m->editor, nullptr);
    EXPECT_EQ(m->editor->textProp.hAlign, c.align);
    EXPECT_EQ(viewer->defProp.textProp.hAlign, c.align);  // the defaults keep it
    // Cancelling closes the editor before the next case makes its own mode. The default alignment
    // is not reset, so each case also has to replace the value left by the one before.
    Run({Esc});
  }
}

TEST_F(DSizeModesTest, LongLabelIsCutAndCancelInsertsNothing) {
  auto* m = Make<DLineSizeMode>(board);
  // Cancelling in the editor must drop the dimension as well as the label. The same clicks are
  // then repeated in the same mode, which shows that it starts afresh.
  Run({C(0, 0), C(4000, 0), C(2000, 1000)});
  Run({Esc});
  EXPECT_EQ(m->state, 0);
  EXPECT_EQ(m->editor, nullptr);
  EXPECT_EQ(board->graphics.Count(), 0);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  Run({C(0, 0), C(4000, 0), C(2000, 1000)});
  Type(m, std::string(40, 'x').c_str());
  // The text is read before Enter because the editor is gone afterwards. The editor takes more
  // than 31 characters, and the cut is made only when the label is inserted.
  std::string typed = m->editor->GetText();
  ASSERT_GT(typed.size(), 31u);
  Run({K(DK_ENTER)});
  auto* text = Graphic<DTextPic>(1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text->text.Text()), typed.substr(0, 31));
}

// In smart mode the pointer at (3100, 3100) is pulled to the end of the line at (3000, 3000), and
// that point becomes the mark.
TEST_F(DSizeModesTest, SpaceEntersTheLastMarkNotThePointer) {
  DLineProp prop(10, 0, 3);
  board->Insert(new DLinePic(DPoint(3000, 3000), DPoint(5000, 3000), prop));
  auto* m = Make<DLineSizeMode>(board);
  viewer->options.smartMode = 1;
  Run({M(3100, 3100)});
  EXPECT_EQ(m->mark, DPoint(3000, 3000));
  // With smart mode off the move to (7000, 7000) leaves the mark alone, so the space bar enters
  // (3000, 3000) as the first point.
  viewer->options.smartMode = 0;
  Run({M(7000, 7000), F});
  EXPECT_EQ(m->state, DLineSizeMode::stSecond);
  EXPECT_EQ(m->first, DPoint(3000, 3000));
}

// Five clicks give the centre, a point on the circle, the start of the leader, its end and the
// place of the label. The label shows the diameter: 2 * 2000 / 40 = 100, after a "d".
TEST_F(DSizeModesTest, DiameterIsTheDimensionTheLeaderAndTheLabel) {
  auto* m = Make<DCircleSizeMode>(board);
  Run({M(0, 0), C(0, 0), M(2000, 0), C(2000, 0)});
  EXPECT_EQ(m->radius, 2000);
  EXPECT_STREQ(m->label, "d100");
  Run({M(1414, 1414), C(1414, 1414), M(3000, 3000), C(3000, 3000), M(3500, 3000), C(3500, 3000)});
  EXPECT_EQ(m->state, DCircleSizeMode::stEdit);
  ASSERT_NE(m->editor, nullptr);
  EXPECT_STREQ(m->editor->GetText(), "d100");
  Run({K(DK_ENTER)});
  EXPECT_EQ(m->state, 0);
  ASSERT_EQ(board->graphics.Count(), 3);
  auto* size = Graphic<DCircleSizePic>(0);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->centre, DPoint(0, 0));
  EXPECT_EQ(size->radius, 2000);
  EXPECT_EQ(size->pos, DPoint(1414, 1414));
  auto* leader = Graphic<DLinePic>(1);
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->a, DPoint(1414, 1414));
  EXPECT_EQ(leader->b, DPoint(3000, 3000));
  auto* text = Graphic<DTextPic>(2);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->text.Text(), "d100");
  EXPECT_EQ(text->textProp.position, DPoint(3500, 3000));
  // The three graphics are separate actions, so each undo takes one off the end: the label, then
  // the leader, then the dimension.
  for (int i = 3; i > 0; --i) {
    EXPECT_EQ(ActionName(), "Вставка");
    project->GetUndo()->Undo();
    EXPECT_EQ(board->graphics.Count(), i - 1);
  }
}

TEST_F(DSizeModesTest, DiameterStatesAndTheRightButton) {
  struct Row {
    const char* prompt;
    const char* guide;
    int cursor, bar;
  } rows[] = {
      {"Укажите точку центра для диаметра", "CirSizeCenter", 58, 3},
      {"Укажите радиус (точку на окружности)", "CirSizeRadius", 58, 3},
      {"Укажите точку для выноски", "CirSizePoint", 58, 3},
      {"Укажите местрасположение подписи", "CirSizePlace", 58, 3},
      {"Редактируйте текст подписи", "CirSizeEdit", 74, 4},
      {"Редактируйте текст подписи", "CirSizeEdit", 74, 4},
  };
  auto* m = Make<DCircleSizeMode>(board);
  EXPECT_STREQ(m->GetName(), "MCircleSize");
  EXPECT_EQ(m->GetCommand(), 204);
  // Each click moves the mode one state on, so row s is checked after s clicks and five clicks
  // cover the six rows.
  for (int s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(m->state, s);
    EXPECT_STREQ(m->GetPrompt(), rows[s].prompt);
    EXPECT_STREQ(m->GetGuideName(), rows[s].guide);
    EXPECT_EQ(m->GetCursor(), rows[s].cursor);
    EXPECT_EQ(m->GetPropKind(), rows[s].bar);
    if (s < 5) Run({C(1000 * (s + 1), 0)});
  }
  Run({Esc});
  // From each state between the first and the last, the right button drops all the points at once
  // and returns to state 0 without leaving the mode. Only a right click in state 0, tried at the
  // end, closes it.
  for (int s = 1; s < 5; ++s) {
    SCOPED_TRACE(s);
    for (int i = 0; i < s; ++i) Run({C(1000 * (i + 1), 0)});
    EXPECT_EQ(m->state, s);
    Run({R});
    EXPECT_EQ(m->state, 0);
    EXPECT_EQ(kovtest::Twin().bar.kind, 3);
    EXPECT_EQ(viewer->GetActiveMode(), m);
  }
  EXPECT_EQ(board->graphics.Count(), 0);
  Run({R});
  EXPECT_EQ(viewer->GetActiveMode(), nullptr);
}

// The linear mode has one state fewer to click through: three clicks lead to the editor, which
// alone changes the cursor to 74 and the bar to kind 4.
TEST_F(DSizeModesTest, LineStatesTable) {
  auto* m = Make<DLineSizeMode>(board);
  EXPECT_STREQ(m->GetName(), "MLineSize");
  EXPECT_EQ(m->GetCommand(), 203);
  const char* guides[] = {"LineSizeFirst", "LineSizeSecond", "LineSizePlace", "LineSizeEdit"};
  const int cursors[] = {61, 61, 61, 74};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(m->state, s);
    EXPECT_STREQ(m->GetGuideName(), guides[s]);
    EXPECT_EQ(m->GetCursor(), cursors[s]);
    EXPECT_EQ(m->GetPropKind(), s == 3 ? 4 : 3);
    if (s < 3) Run({C(1000 * (s + 1), 500 * s)});
  }
  EXPECT_STREQ(m->GetPrompt(), "Редактируйте текст подписи");
  Run({Esc});
}

}  // namespace
