// The select mode on real documents: gestures and what they select, masks,
// moves and copies with their undo actions, the quarter turn, the reference
// point of copies, the property bar, deletion, paste and the inconsistent
// states.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dautomation.h"
#include "objectlist.h"
#include "selecttest.h"

namespace {

using selecttest::SelectTest;
using selecttest::TestSelectMode;

// Drives one select mode with presses, drags and keys, and checks what it leaves in the document,
// the undo journal, the viewer's log and the recorded drawing calls. The helpers act through
// `mode` on `sheet`, so a test that opens another document also replaces `mode`. The log and
// `context.calls` accumulate: a test empties them with `Take()` or `clear()` just before the step
// it measures. Objects are recognised by the names given to them, and `Selected()` joins the names
// of the selected ones. Several tests click empty space before `Undo()`, so that the selection is
// at rest when the action is taken back.
const char* const kNone = "Нет выбранных элементов";
const char* const kPresent = "Имеются выбранные элементы. Их можно переносить, копировать и изменять";

class DSelectModeTest : public SelectTest {
 protected:
  // L1 and L2 cross at (500, 0); R has its lower edge on y = 0; S covers
  // (4900,-100)-(5300,900); W is a wire of net N1.
  void Fixture() {
    Line("L1", DPoint(0, 0), DPoint(1000, 0));
    Line("L2", DPoint(500, -500), DPoint(500, 500));
    Rect("R", DPoint(2000, 0), DPoint(3000, 1000));
    Place("S", DPoint(5000, 0));
    Wire("W", "N1", DPoint(7000, 0), DPoint(8000, 0));
    // Building the objects must not be journaled, because tests that use this setup later take an
    // empty journal as proof that gestures changed nothing.
    ASSERT_TRUE(project->GetUndo()->IsEmpty());
  }
};

// The cases form one chain: each starts from the selection the previous one left. "Shift adds"
// gives "L1 R" only because R was selected just before, so a case cannot be moved or removed
// without checking those after it.
TEST_F(DSelectModeTest, GesturesSelectWhatTheyShould) {
  Fixture();
  auto* tool = new kovtest::FakeMode(viewer.get(), sheet, "MLine");
  viewer->SetMode(tool);
  viewer->SetMode(mode);  // the tool is the previous mode now
  // Empties the log of the two activations, so that the prompts read below come from the gestures.
  viewer->Take();
  enum Op { Press, ShiftPress, Band, ShiftBand, Right };
  struct Case {
    const char* what;
    Op op;
    DPoint a, b;
    const char* selected;
    int state;
    const char* prompt;
  } cases[] = {
      {"an unselected object selects everything under the point", Press, {500, 0}, {}, "L1 L2", 2, kPresent},
      {"another object replaces the selection", Press, {2500, 0}, {}, "R", 2, kPresent},
      {"Shift adds", ShiftPress, {200, 0}, {}, "L1 R", 2, kPresent},
      {"a selected object keeps the selection", Press, {200, 0}, {}, "L1 R", 2, kPresent},
      {"empty space clears", Press, {9000, 9000}, {}, "", 0, kNone},
      {"a band selects only what it crosses", Band, {100, -100}, {300, 100}, "L1", 2, kPresent},
      {"after a click", Press, {2500, 0}, {}, "R", 2, kPresent},
      {"a band without Shift drops the old selection", Band, {100, -100}, {300, 100}, "L1", 2, kPresent},
      {"a band with Shift adds", ShiftBand, {2900, 900}, {3100, 1100}, "L1 R", 2, kPresent},
      {"a band over nothing clears", Band, {9000, 9000}, {9500, 9500}, "", 0, kNone},
      {"a wire", Press, {7500, 0}, {}, "W", 2, "Цепь: N1"},
      {"a placed symbol", Press, {5100, 300}, {}, "S", 2, "DD0 COMP"},
      {"a right click over an object opens the menu only", Right, {5100, 300}, {}, "S", 2, "DD0 COMP"},
      {"a right click over a selected wire too", Right, {7500, 0}, {}, "S", 2, "Цепь: N1"},
      {"a right click on empty space clears", Right, {9000, 9000}, {}, "", 0, kNone},
  };
  // A running total over the chain, not a count per case: it goes to 1 and then 2 at the two right
  // clicks over objects, and must stay 2 at the one on empty space.
  int popups = 0;
  kovtest::ModeLog log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    switch (c.op) {
      case Press:
      case ShiftPress: Click(c.a, c.op == ShiftPress); break;
      case Band:
      case ShiftBand: DragFromTo(c.a, c.b, c.op == ShiftBand); break;
      // `CancelPoint` is the right click. It gets no press before it, so the selection it works on
      // is the one left by the case before.
      case Right: mode->CancelPoint(c.a, context); break;
    }
    // A right case with an expected selection is one over an object, which opens the menu. With an
    // empty expectation it only clears, and the total stays.
    if (c.op == Right && c.selected[0]) ++popups;
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(mode->state, c.state);
    EXPECT_EQ(mode->popups, popups);
    EXPECT_EQ(LastPrompt(), c.prompt);
    // Even the right click that clears the selection stays in the select mode. Leaving for the
    // tool takes a further one, made after the loop.
    EXPECT_EQ(viewer->GetCurrentMode(), mode);
  }
  // Nothing moved, nothing journaled.
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  // With nothing selected a right click returns to the tool, as it was.
  mode->CancelPoint(DPoint(9000, 9000), context);
  EXPECT_EQ(viewer->GetCurrentMode(), tool);
  // Still one start: the return activates the tool again but does not start it afresh, so work
  // half done in it would not be reset.
  EXPECT_EQ(tool->starts, 1);
  EXPECT_EQ(mode->state, 0);
  // Nothing of the select mode's shows after the tool's activation.
  EXPECT_EQ(viewer->Take().back(), "activate MLine");
}

// A mask hides a class from the pointer, both for clicks and for bands, but select-all ignores it.
// Each case masks one class and aims the click and the band at an object of that class.
TEST_F(DSelectModeTest, MaskedClassesAreLeftToSelectAll) {
  Fixture();
  struct Case {
    // A pointer to member, so that one loop can clear a different flag of the shared
    // `DEnvir::envir` in each case.
    uint8_t DEnvir::*mask;
    DPoint click;
    DPoint bandFrom, bandTo;
  } cases[] = {{&DEnvir::graphicsUnmasked, {200, 0}, {100, -100}, {300, 100}},
               {&DEnvir::componentsUnmasked, {5100, 300}, {5000, 200}, {5100, 300}},
               {&DEnvir::netsUnmasked, {7500, 0}, {7400, -100}, {7600, 100}}};
  for (const Case& c : cases) {
    // Lifts the mask of the case before; otherwise the masks would pile up and a later case could
    // pass because of an earlier flag.
    DEnvir::envir->SetDefaults();
    DEnvir::envir->*c.mask = 0;
    Click(c.click);
    EXPECT_EQ(Selected(), "");
    // The hit test itself must come back empty, which shows that the mask works there and not
    // merely in the handling of the click.
    EXPECT_EQ(mode->CheckPoint(c.click), 0);
    DragFromTo(c.bandFrom, c.bandTo);
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(mode->KeyCommand(DK_SELECTALL, context));
    EXPECT_EQ(Selected(), "L1 L2 R S W");
    EXPECT_EQ(mode->state, 2);
    // Drops the full selection, so the next case's click starts with nothing selected.
    Click(DPoint(9000, 9000));
  }
}

// On a board: a trace T (0,0)-(1000,0) on the top trace layer and a via V at
// (2000,0), both of net N; conductors can be masked.
TEST_F(DSelectModeTest, BoardGesturesAndTheConductorMask) {
  auto* board = new DPlatePic("B", "");
  project->Insert(board);
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  DRoadProp road;
  road.width = 100;
  road.layer = 11;  // the default top trace layer
  Named("T", new DTrasePic(DPoint(0, 0), DPoint(1000, 0), road), net);
  Named("V", new DViaPic(DPoint(2000, 0), DIntProp<int>(3)), net);
  // The fixture's mode belongs to the sheet. A second one is made for the board and put into
  // `mode`, since the click and drag helpers and `Selected()` work through that member.
  auto* m = new TestSelectMode(viewer.get(), board);
  viewer->SetSelectMode(m);
  mode = m;
  struct Case {
    bool masked;
    DPoint a, b;  // a click at a, or a band from a to b
    bool shift;
    const char* selected;
  } cases[] = {{false, {500, 0}, {500, 0}, false, "T"},        {false, {2000, 0}, {2000, 0}, true, "T V"},
               {false, {1900, -100}, {2100, 100}, false, "V"}, {false, {-100, -100}, {2100, 100}, false, "T V"},
               {true, {500, 0}, {500, 0}, false, ""},          {true, {-100, -100}, {2100, 100}, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a.x) + " " + c.selected);
    // Conductors on a board obey the same flag as wires on a sheet. The flag is written in every
    // case, so no case depends on the one before for its mask.
    DEnvir::envir->netsUnmasked = !c.masked;
    // Equal points stand for a click, different ones for a band, which spares the table a separate
    // field for the gesture.
    if (c.a == c.b)
      Click(c.a, c.shift);
    else
      DragFromTo(c.a, c.b, c.shift);
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(mode->state, c.selected[0] ? 2 : 0);
  }
  // The last case left the conductors masked, so this also shows that select-all passes over the
  // mask on a board.
  mode->KeyCommand(DK_SELECTALL, context);
  EXPECT_EQ(Selected(), "T V");
}

TEST_F(DSelectModeTest, CursorFollowsTheStateAndWhatIsUnderThePointer) {
  Fixture();
  // Selects L1, which makes (200,0) a point over a selected object, while R at (2500,0) stays
  // unselected. With Ctrl held the two give different cursors, 82 and 83.
  Click(DPoint(200, 0));
  struct Case {
    int state;
    DPoint at;
    bool ctrl;
    int cursor;
  } cases[] = {{0, {9000, 9000}, false, 80}, {2, {200, 0}, false, 81}, {2, {200, 0}, true, 82},
               {2, {2500, 0}, true, 83},     {1, {200, 0}, false, 86}, {3, {200, 0}, false, 84},
               {4, {200, 0}, false, 85},     {7, {200, 0}, false, 97}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    mode->MovePoint(c.at, context);
    if (c.ctrl) mode->KeyCommand(DK_CONTROL, context);
    // The state is written directly instead of being reached by gestures, so that `GetCursor` is
    // tested alone. It is set after the move and the key, as those are events the mode handles and
    // could answer with a change of state.
    mode->state = c.state;
    EXPECT_EQ(mode->GetCursor(), c.cursor);
    mode->KeyUp(DK_CONTROL, context);
  }
  // A state without a cursor is an error and not a default arrow, so a new state needs its own
  // branch in `GetCursor`.
  for (int state : {5, 6, 8, -1}) {
    mode->state = state;
    EXPECT_THROW(mode->GetCursor(), NCommon::NError);
  }
  mode->state = 2;
  EXPECT_STREQ(mode->GetName(), "MSelect");
  EXPECT_EQ(mode->GetCommand(), 106);
}

TEST_F(DSelectModeTest, APromptShowsTheObjectUnderThePointerWhenAsked) {
  Fixture();
  struct Case {
    bool show;
    DPoint at;
    const char* prompt;
  } cases[] = {{true, {7500, 0}, "Цепь: N1"}, {true, {200, 0}, kNone}, {false, {7500, 0}, "-"}};
  for (const Case& c : cases) {
    viewer->options.showIdents = c.show;
    // Without this `LastPrompt()` could return the prompt of the case before. With an empty log it
    // gives "-", which is how the last case shows that the move wrote no prompt at all.
    viewer->Take();
    mode->MovePoint(c.at, context);
    EXPECT_EQ(LastPrompt(), c.prompt);
    // The position is kept whether or not prompts are shown; other operations, such as the quarter
    // turn, use it.
    EXPECT_EQ(mode->pointer, c.at);
  }
}

TEST_F(DSelectModeTest, ADragMovesTheSelectionAsOneUndoableAction) {
  DLinePic* line = Line("L", DPoint(0, 0), DPoint(1000, 0));
  // The whole project as text, so that the comparison after the undo also notices side effects
  // outside the moved line.
  std::string before = kovtest::ObjectText(*project);
  Click(DPoint(500, 0));
  viewer->Take();
  // The press point lies on the selected line, so this begins a move (state 4) and not a band
  // (state 1).
  mode->BeginDrag(DPoint(500, 0), context);
  EXPECT_EQ(mode->state, 4);
  mode->Drag(DPoint(700, 300), context);
  // The objects move during the drag, drawn in the overlay colour.
  EXPECT_EQ(line->a, DPoint(200, 300));
  mode->EndDrag(DPoint(1000, 500), context);
  EXPECT_EQ(mode->state, 2);
  // The offset counts from the press and not from the last drag position: (1000,500) minus (500,0)
  // is (500,500). Adding it to the (200,300) already applied would put the line at (700,800).
  EXPECT_EQ(line->a, DPoint(500, 500));
  EXPECT_EQ(line->b, DPoint(1500, 500));
  EXPECT_EQ(Selected(), "L");
  // `context` has been recording since the start of the test, so this covers the lines drawn at
  // the click as well as those of the drag.
  for (const kovtest::DrawCall* c : context.Of("DrawLine")) EXPECT_EQ(c->convertedLayer, DSelectMode::layerOverlay);
  EXPECT_EQ(ActionName(), "Перенос");
  Click(DPoint(9000, 9000));
  project->GetUndo()->Undo();
  EXPECT_EQ(kovtest::ObjectText(*project), before);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

TEST_F(DSelectModeTest, AMovedSymbolTakesItsWiresAndOneUndoRestoresAll) {
  DSymImpPic* placed = Place("S", DPoint(5000, 0));
  Wire("W", "N1", DPoint(5000, 0), DPoint(6000, 0));
  // The wire starts at the symbol's position, where pin 0 lies. Without this connection the drag
  // would have no wire to take along and the test would prove nothing.
  ASSERT_TRUE(placed->pins[0].connected);
  std::string before = kovtest::ObjectText(*project);
  DragFromTo(DPoint(5100, 300), DPoint(5100, 1300));
  EXPECT_EQ(placed->position, DPoint(5000, 1000));
  Click(DPoint(9000, 9000));
  EXPECT_TRUE(placed->pins[0].connected);
  // Makes sure that the move changed the document, so that the equality after the undo means
  // something.
  EXPECT_NE(kovtest::ObjectText(*project), before);
  EXPECT_EQ(ActionName(), "Перенос");
  project->GetUndo()->Undo();
  EXPECT_EQ(kovtest::ObjectText(*project), before);
}

// Dropping a wire on a pin does not connect it yet; that happens when the selection is let go. The
// cases are three ways of letting go. The one that destroys the viewer must stay last, because the
// mode ends with it and no further gesture is possible.
TEST_F(DSelectModeTest, AWireDraggedOntoAPinConnectsWhenReleased) {
  struct Case {
    const char* release;
    std::function<void()> act;
  } cases[] = {{"a click elsewhere", [&] { Click(DPoint(90000, 90000)); }},
               // Shift held at the press keeps the selection; let go before the release.
               {"a band elsewhere",
                [&] {
                  mode->KeyCommand(DK_SHIFT, context);
                  mode->EnterPoint(DPoint(90000, 90000), context);
                  mode->BeginDrag(DPoint(90000, 90000), context);
                  mode->KeyUp(DK_SHIFT, context);
                  mode->EndDrag(DPoint(95000, 95000), context);
                }},
               {"the mode's end", [&] { viewer.reset(); }}};
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release);
    DSymImpPic* placed = Place("S", DPoint(x + 5000, 0));
    DWirePic* wire = Wire("W", "N2", DPoint(x + 3000, 500), DPoint(x + 4000, 500));
    ASSERT_FALSE(placed->pins[1].connected);
    // Moves the wire by 1000, which brings its end from x + 4000 to x + 5000, exactly on pin 1 at
    // (x + 5000, 500).
    DragFromTo(DPoint(x + 3500, 500), DPoint(x + 4500, 500));
    EXPECT_EQ(wire->end, DPoint(x + 5000, 500));
    // Still unconnected after the button is released, because the wire is still selected and may
    // be dragged on.
    EXPECT_FALSE(placed->pins[1].connected);
    c.act();
    EXPECT_TRUE(placed->pins[1].connected);
    EXPECT_STREQ(placed->pins[1].net, "N2");
    EXPECT_EQ(wire->selector, nullptr);
    // The connection made at the release opens no action of its own: the last one is still the
    // move.
    EXPECT_EQ(ActionName(), "Перенос");
    // The next symbol and wire go 10000 further right, clear of the ones already connected.
    x += 10000;
  }
}

TEST_F(DSelectModeTest, CtrlDragInsertsSelectedCopies) {
  DLinePic* line = Line("L", DPoint(0, 0), DPoint(1000, 0));
  Click(DPoint(500, 0));
  // Released where it began: nothing.
  DragFromTo(DPoint(500, 0), DPoint(500, 0), false, true);
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(Selected(), "L");
  EXPECT_EQ(mode->copySource, nullptr);

  mode->KeyCommand(DK_CONTROL, context);
  mode->BeginDrag(DPoint(500, 0), context);
  EXPECT_EQ(mode->state, 3);
  EXPECT_EQ(mode->GetReference(), DPoint(500, 0));
  // Leaves only the drawing of the next `Drag` to be counted: one line that erases and one that
  // draws.
  context.calls.clear();
  mode->Drag(DPoint(600, 100), context);
  // The copies' overlay: erased at the old offset, drawn at the new.
  auto lines = context.Of("DrawLine");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->converted[0], DPoint(0, 0));
  EXPECT_EQ(lines[1]->converted[0], DPoint(100, 100));
  EXPECT_EQ(lines[1]->convertedLayer, DSelectMode::layerOverlay);
  mode->EndDrag(DPoint(1500, 500), context);
  mode->KeyUp(DK_CONTROL, context);
  ASSERT_EQ(sheet->graphics.Count(), 2);
  auto* copy = dynamic_cast<DLinePic*>(sheet->graphics[1]);
  ASSERT_NE(copy, nullptr);
  // The copy is placed by the offset from the press point: (1500,500) minus (500,0) is (1000,500),
  // so the line from (0,0) to (1000,0) is copied to (1000,500)-(2000,500).
  EXPECT_EQ(copy->a, DPoint(1000, 500));
  EXPECT_EQ(copy->b, DPoint(2000, 500));
  // The selection passes from the original to the copy, so a following drag moves the copy.
  // `selector` points at the selection holding an object and is null for one that is not selected.
  EXPECT_EQ(line->selector, nullptr);
  EXPECT_EQ(copy->selector, &mode->selection);
  EXPECT_EQ(mode->state, 2);
  EXPECT_EQ(ActionName(), "Копирование");
  Click(DPoint(9000, 9000));
  project->GetUndo()->Undo();
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(line->a, DPoint(0, 0));
}

// Without a window there is no copy iterator: the drag fails with the text
// and ends, so the next one works.
TEST_F(DSelectModeTest, ACopyWithoutIteratorFailsAndEndsTheDrag) {
  Line("L", DPoint(0, 0), DPoint(1000, 0));
  Click(DPoint(500, 0));
  mode->copies = false;
  try {
    DragFromTo(DPoint(500, 0), DPoint(1500, 0), false, true);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "DSelectMode::InsertCopy: не создан итератор копирования");
  }
  // The error cuts the drag short, so Ctrl is let go here; if it were still held, the later
  // gestures would count as copying.
  mode->KeyUp(DK_CONTROL, context);
  EXPECT_EQ(mode->copySource, nullptr);
  EXPECT_EQ(mode->state, 2);
  // An action left open by the failure would swallow the edits that follow, so the mode must close
  // it on the error path too.
  EXPECT_FALSE(project->GetUndo()->IsActionOpen());
  mode->copies = true;
  DragFromTo(DPoint(500, 0), DPoint(1500, 0), false, true);
  EXPECT_EQ(sheet->graphics.Count(), 2);
}

TEST_F(DSelectModeTest, QuarterTurnIsOneActionAboutThePointer) {
  DLinePic* line = Line("L", DPoint(0, 0), DPoint(1000, 0));
  // Turned after a move: undoing the turn leaves the move.
  DragFromTo(DPoint(500, 0), DPoint(500, 0));
  // The turn is made about the last pointer position, so the pointer is put on the line's end `a`,
  // which must then stay in place. End `b` goes from (1000,0) to (0,1000).
  mode->MovePoint(DPoint(0, 0), context);
  EXPECT_TRUE(mode->KeyCommand(DK_F7, context));
  EXPECT_EQ(line->a, DPoint(0, 0));
  EXPECT_EQ(line->b, DPoint(0, 1000));
  EXPECT_EQ(ActionName(), "Поворот");
  project->GetUndo()->Undo();
  EXPECT_EQ(line->b, DPoint(1000, 0));
  EXPECT_EQ(ActionName(), "Перенос");
  // Only a present selection turns; the view is marked modified all the same.
  Click(DPoint(9000, 9000));
  viewer->Take();
  EXPECT_TRUE(mode->KeyCommand(DK_F7, context));
  // The exact list matters: nothing but the modified mark may be logged when there is nothing to
  // turn.
  EXPECT_EQ(viewer->Take(), kovtest::ModeLog{"modified"});
  EXPECT_EQ(line->b, DPoint(1000, 0));
}

// The reference is the lower left corner of the selection's bounds, cut to a multiple of the grid
// step on each axis. A step of zero or less counts as 1.
TEST_F(DSelectModeTest, CopyTakesTheLowerLeftCornerOnTheGrid) {
  struct Case {
    DPoint grid;
    DPoint corner;
    DPoint reference;
  } cases[] = {{{250, 250}, {1260, -1260}, {1250, -1250}},
               {{250, 100}, {-1260, 1260}, {-1250, 1200}},
               {{0, 0}, {1260, -1260}, {1260, -1260}},  // no grid: a step of 1
               {{-5, 1}, {7, 9}, {7, 9}}};
  for (const Case& c : cases) {
    Line("L", c.corner, DPoint(c.corner.x + 500, c.corner.y + 500));
    mode->KeyCommand(DK_SELECTALL, context);
    viewer->grid = c.grid;
    viewer->Take();
    EXPECT_TRUE(mode->KeyCommand(DK_COPY, context));
    // Rounding goes towards zero and not to the nearest step: with a step of 100, 1260 gives 1200,
    // and with a step of 250, -1260 gives -1250, where rounding down would give -1500.
    EXPECT_EQ(mode->GetReference(), c.reference);
    EXPECT_EQ(viewer->Take(),
              kovtest::ModeLog{"clipboard " + std::to_string(c.reference.x) + "," + std::to_string(c.reference.y)});
    // Removes this case's line; otherwise select-all in the next case would take it too and shift
    // the corner.
    mode->KeyCommand(DK_DELETE, context);
  }
  // Nothing selected: no clipboard.
  viewer->Take();
  mode->KeyCommand(DK_COPY, context);
  EXPECT_EQ(viewer->Take().size(), 0u);
}

TEST_F(DSelectModeTest, RefreshAppliesTheBarToTheSelection) {
  DLinePic* line = Line("L", DPoint(0, 0), DPoint(1000, 0));
  // With nothing selected a changed bar value must touch no object. `Refresh` then only asks the
  // bar for its values, and the line keeps its width of 10.
  mode->props.lineProp.width = 50;
  mode->Refresh(context);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  EXPECT_EQ(line->lineProp.width, 10);
  EXPECT_EQ(kovtest::Twin().calls.back().code, GetProps);
  EXPECT_EQ(kovtest::Twin().calls.back().p, &mode->props);

  Click(DPoint(500, 0));
  // Written after the click, so that selecting the line cannot replace the value before `Refresh`
  // reads it.
  mode->props.lineProp.width = 50;  // as the bar writes it
  viewer->Take();
  mode->Refresh(context);
  EXPECT_EQ(viewer->Take(), kovtest::ModeLog({"modified", "automation 4 0 0"}));
  EXPECT_EQ(line->lineProp.width, 50);
  EXPECT_EQ(ActionName(), "Изменение свойств");
  project->GetUndo()->Undo();
  EXPECT_EQ(line->lineProp.width, 10);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

// Both codes journal the same deletion; cutting differs by the one clipboard call. The undo at the
// end of the first round brings back the lines that the second round cuts.
TEST_F(DSelectModeTest, DeleteAndCutAreOneActionEach) {
  Line("L1", DPoint(0, 0), DPoint(1000, 0));
  Line("L2", DPoint(500, -500), DPoint(500, 500));
  for (int code : {DK_DELETE, DK_CUT}) {
    SCOPED_TRACE(code);
    // The lines cross here, so one click selects both. Their common lower left corner is (0,-500),
    // the reference expected in the clipboard line.
    Click(DPoint(500, 0));
    viewer->Take();
    EXPECT_TRUE(mode->KeyCommand(code, context));
    kovtest::ModeLog log = viewer->Take();
    EXPECT_EQ(log.front(), "modified");
    EXPECT_EQ(std::count(log.begin(), log.end(), "clipboard 0,-500"), code == DK_CUT ? 1 : 0);
    EXPECT_EQ(sheet->graphics.Count(), 0);
    EXPECT_EQ(mode->state, 0);
    EXPECT_EQ(ActionName(), "Удаление");
    project->GetUndo()->Undo();
    EXPECT_EQ(sheet->graphics.Count(), 2);
    EXPECT_TRUE(project->GetUndo()->IsEmpty());
  }
}

// The modified mark depends on the code alone: it comes first even though nothing is selected here
// and the paste is refused. Copying changes nothing and leaves no mark.
TEST_F(DSelectModeTest, EditCodesMarkTheViewModifiedFirst) {
  struct Case {
    int code;
    bool consumed;
    const char* first;  // the first line logged
  } cases[] = {{DK_SHIFT, true, ""},
               {DK_CONTROL, true, ""},
               {DK_DELETE, true, "modified"},
               {DK_COPY, true, ""},
               {DK_PASTE, true, "modified"},
               {DK_CUT, true, "modified"},
               {DK_DUPLICATE, true, "modified"},
               {DK_PARAMETERS, true, "modified"},
               {DK_NUMERATE, true, "modified"},
               {DK_F7, true, "modified"},
               {DK_ESCAPE, false, ""},
               {DK_ENTER, false, ""},
               {'a', false, ""}};
  // Makes the paste fail, so that it neither changes the state nor leaves a source for the codes
  // after it.
  mode->clipboard = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(mode->KeyCommand(c.code, context), c.consumed);
    kovtest::ModeLog log = viewer->Take();
    EXPECT_EQ(log.empty() ? "" : log.front(), c.first);
    // No key release is consumed, not even that of Shift or Ctrl, although the mode clears its
    // flags on them, as the checks after the loop show.
    EXPECT_FALSE(mode->KeyUp(c.code, context));
  }
  EXPECT_EQ(mode->shift, 0);
  EXPECT_EQ(mode->ctrl, 0);
  EXPECT_EQ(mode->state, 0);
}

TEST_F(DSelectModeTest, TheBarKindFollowsTheClassOrder) {
  Line("L", DPoint(0, 0), DPoint(1000, 0));
  Place("S", DPoint(5000, 0));
  auto* board = new DPlatePic("B", "");
  project->Insert(board);
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  net->Insert(new DViaPic(DPoint(100, 100), DIntProp<int>(3)));
  struct Case {
    DOwnerPic* document;
    std::vector<DPoint> clicks;
    int kind;  // 0: SetProps
  } cases[] = {{sheet, {{5100, 300}}, 11},
               {sheet, {{500, 0}}, 3},
               {sheet, {{500, 0}, {5100, 300}}, 3},  // line before placed symbol
               {symbol, {{0, 0}}, 7},
               {board, {{100, 100}}, 0},
               {sheet, {{9000, 9000}}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TestSelectMode* m = new TestSelectMode(viewer.get(), c.document);
    viewer->SetSelectMode(m);
    mode = m;
    // The first click replaces the selection and the following ones add to it with Shift, which
    // builds the mixed selection of line and symbol.
    for (size_t i = 0; i < c.clicks.size(); ++i) Click(c.clicks[i], i > 0);
    const kovtest::AutomationCall& call = kovtest::Twin().calls.back();
    EXPECT_EQ(call.code, c.kind ? ShowPropBox : SetProps);
    // For kind 0 the expected call is `SetProps`, whose first argument is 0 as well, so one
    // comparison serves both kinds of case.
    EXPECT_EQ(call.a, c.kind);
    EXPECT_EQ(call.p, &m->props);
    m->Activate();
    EXPECT_EQ(kovtest::Twin().calls.back().code, ShowPropBox);
    // Activating the mode ends with box kind 1 whatever is selected, so the kind that suits the
    // selection comes from the clicks and not from `Activate`.
    EXPECT_EQ(kovtest::Twin().calls.back().a, 1);
  }
  EXPECT_EQ(DSelectMode::PropBoxKindOf(ocSymPinName), 9);
  // With several classes present the first in the order decides and the others are ignored. So
  // `ocWireName` with `ocIdent` gives 6, while `ocIdent` alone gives 4.
  EXPECT_EQ(DSelectMode::PropBoxKindOf(ocPrtPinNum | ocWiring), 10);
  EXPECT_EQ(DSelectMode::PropBoxKindOf(ocWireName | ocIdent), 6);
  EXPECT_EQ(DSelectMode::PropBoxKindOf(ocIdent), 4);
  EXPECT_EQ(DSelectMode::PropBoxKindOf(ocPrtImp | ocSymImp), 14);
}

TEST_F(DSelectModeTest, APasteFollowsThePointerAndOneClickPlacesIt) {
  // The second round shows that the first left nothing behind: a new paste starts from state 0 and
  // adds one more line, placed 1000 higher.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(mode->KeyCommand(DK_PASTE, context));
    EXPECT_EQ(mode->state, 7);
    EXPECT_EQ(mode->GetCursor(), 97);
    mode->MovePoint(DPoint(1000, 1000), context);
    auto lines = context.Of("DrawLine");
    ASSERT_FALSE(lines.empty());
    // Only the last line is looked at, because the context still holds the overlay drawn earlier.
    EXPECT_EQ(lines.back()->converted[0], DPoint(1000, 1000));
    mode->EnterPoint(DPoint(2000, 1000 * round), context);
    EXPECT_EQ(mode->state, 0);
    // Both the source and the project read from the clipboard are let go once the paste is placed;
    // a source left here would make the next copy fail in `BeginCopy`.
    EXPECT_EQ(mode->copySource, nullptr);
    EXPECT_EQ(mode->pasteProject, nullptr);
    ASSERT_EQ(sheet->graphics.Count(), round + 1);
    auto* pasted = dynamic_cast<DLinePic*>(sheet->graphics[round]);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->a, DPoint(2000, 1000 * round));
    // Unlike copies made with Ctrl, pasted objects are not left selected, which agrees with the
    // state going back to 0.
    EXPECT_EQ(pasted->selector, nullptr);
    EXPECT_EQ(ActionName(), "Вставка из кармана");
  }
  // A right click drops the paste, and the overlay with a repaint.
  mode->KeyCommand(DK_PASTE, context);
  viewer->Take();
  mode->CancelPoint(DPoint(0, 0), context);
  EXPECT_EQ(mode->state, 0);
  EXPECT_EQ(mode->copySource, nullptr);
  kovtest::ModeLog log = viewer->Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "redraw"), log.end());
  // A refused paste leaves the state.
  mode->clipboard = false;
  mode->KeyCommand(DK_PASTE, context);
  EXPECT_EQ(mode->state, 0);
  EXPECT_EQ(sheet->graphics.Count(), 2);
}

// Calls the copy and paste steps out of their order. Each must fail with its own text, open no
// lasting action and insert nothing, so that the mode can be used again after the error.
TEST_F(DSelectModeTest, InconsistentStatesFailWithTheirTexts) {
  DLinePic* line = Line("L", DPoint(0, 0), DPoint(1000, 0));
  struct Case {
    const char* text;
    std::function<void()> act;
  } cases[] = {
      {"DSelectMode::DragCopy", [&] { mode->DragCopy(DPoint(1, 1), context); }},
      {"DSelectMode::StopCopy", [&] { mode->StopCopy(DPoint(1, 1), context); }},
      {"DSelectMode::InsertCopy", [&] { mode->InsertCopy(1, 1); }},
      {"DSelectMode::DrawCopy: нет копируемого объекта", [&] { mode->DrawCopy(context); }},
      {"DSelectMode::BeginCopy:",
       [&] {
         // A source already set means that a copy is under way, and a second one must not replace
         // it.
         mode->copySource = &mode->selection;
         mode->BeginCopy(DPoint(1, 1), context);
       }},
      {"DSelectMode::InsertCopy: не создан итератор копирования",
       [&] {
         mode->copies = false;
         mode->copySource = &mode->selection;
         mode->InsertCopy(1, 1);
       }},
      {"DSelectMode::EnterPaste: не создан итератор вставки",
       [&] {
         mode->copies = false;
         // The paste itself starts without an iterator; the error comes only when the click asks
         // for one to place the objects.
         mode->KeyCommand(DK_PASTE, context);
         mode->EnterPoint(DPoint(1, 1), context);
       }},
      {"DSelectMode::Paste: нет указателя на объект или проект для вставки",
       [&] {
         struct NoProject : selecttest::TestSelectMode {
           using TestSelectMode::TestSelectMode;
           // Reports success but supplies neither an object nor a project, the one combination
           // that `Paste` has to reject itself.
           bool PasteClipboard() override { return true; }
         };
         NoProject bare(viewer.get(), sheet);
         bare.Paste();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Click(DPoint(500, 0));
    try {
      c.act();
      ADD_FAILURE() << "no error";
    } catch (const NCommon::NError& e) {
      EXPECT_EQ(e.code, 0);
      EXPECT_STREQ(e.text, c.text);
    }
    EXPECT_FALSE(project->GetUndo()->IsActionOpen());
    // Drops whatever source or paste the case left, and the next line gives the iterators back, so
    // that every case begins from the same rest state.
    mode->CancelPaste();
    mode->copies = true;
  }
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(sheet->graphics[0], line);
}

TEST_F(DSelectModeTest, PaintDrawsTheSelectionAndTheBandInTheOverlay) {
  Line("L1", DPoint(0, 0), DPoint(1000, 0));
  Rect("R", DPoint(2000, 0), DPoint(3000, 1000));
  Click(DPoint(500, 0));
  // Begun without a press before it, so L1 stays selected while the band is drawn and `Paint` has
  // both to show.
  mode->BeginDrag(DPoint(9000, 9000), context);
  mode->Drag(DPoint(9500, 9500), context);
  // A fresh context, so that the indices used below count the calls of `Paint` alone.
  kovtest::RecordingContext paint;
  mode->Paint(paint);
  std::string ops;
  for (const kovtest::DrawCall& c : paint.calls) ops += (ops.empty() ? "" : " ") + c.op;
  // R, unselected, is drawn in copy mode on its own layer. Then come the selected L1 and the band
  // in invert mode, where drawing the same shape again erases it. L1 must not appear in the first
  // part as well.
  EXPECT_EQ(ops, "SetCopyMode DrawRect SetInvertMode DrawLine DrawRect");
  EXPECT_EQ(paint.calls[1].convertedLayer, 0);
  EXPECT_EQ(paint.calls[3].convertedLayer, DSelectMode::layerOverlay);
  const kovtest::DrawCall& band = paint.calls[4];
  EXPECT_EQ(band.points, (std::vector<DPoint>{DPoint(9000, 9000), DPoint(9500, 9500)}));
  EXPECT_EQ(band.style, 2);
  EXPECT_EQ(band.width, 0);
  EXPECT_EQ(band.layer, DSelectMode::layerOverlay);
  EXPECT_EQ(paint.mode, 1);
  // The band's drag erases and redraws it each time.
  EXPECT_EQ(context.Count("DrawRect"), 3);
}

TEST_F(DSelectModeTest, CanCopyAndCanPasteAnswerForTheDocument) {
  Line("L", DPoint(0, 0), DPoint(1000, 0));
  EXPECT_FALSE(mode->CanCopy());
  Click(DPoint(500, 0));
  EXPECT_TRUE(mode->CanCopy());
  struct Case {
    unsigned mask;
    bool accepted;
  } cases[] = {{0, true},
               {ocGraph, true},
               {ocGraph | ocSymImp | ocWiring, true},
               {DSheetPic::childClasses, true},
               {ocVia, false},
               {ocGraph | ocPrtImp, false}};
  // The mask holds the classes to be pasted. One class that a sheet cannot hold, such as
  // `ocPrtImp` beside `ocGraph`, refuses the whole paste, while an empty mask is accepted.
  for (const Case& c : cases) EXPECT_EQ(mode->CanPaste(c.mask), c.accepted) << c.mask;
}

TEST_F(DSelectModeTest, StartKeepsTheSelection) {
  Line("L", DPoint(0, 0), DPoint(1000, 0));
  Click(DPoint(500, 0));
  viewer->Take();
  mode->Start();
  EXPECT_EQ(mode->state, 0);
  EXPECT_EQ(Selected(), "L");
  // Checks the order as well as the content. The prompt is the one for no selection because it
  // follows the state, now 0, although L is still selected.
  EXPECT_EQ(viewer->Take(),
            kovtest::ModeLog({"cursor 81", "prompt " + std::string(kNone), "guide SelectNone", "redraw", "buttons"}));
}

}  // namespace

namespace {

// The window's undo releases a selection at rest first: the copies and moves
// undone are not left selected, and the journal's last action is the undone one.
TEST_F(DSelectModeTest, ReleaseForUndoLeavesNothingUndoneSelected) {
  DLinePic* line = Line("L", DPoint(0, 0), DPoint(1000, 0));
  std::string before = kovtest::ObjectText(*project);
  Click(DPoint(500, 0));
  DragFromTo(DPoint(500, 0), DPoint(1000, 500));
  ASSERT_EQ(Selected(), "L");
  mode->ReleaseForUndo();
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(mode->state, 0);
  // Undone without a click on empty space before it: `ReleaseForUndo` has already let the
  // selection go.
  project->GetUndo()->Undo();
  EXPECT_EQ(kovtest::ObjectText(*project), before);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());

  Click(DPoint(500, 0));
  DragFromTo(DPoint(500, 0), DPoint(500, 1000), false, true);
  ASSERT_EQ(sheet->graphics.Count(), 2);
  ASSERT_EQ(mode->selection.Count(), 1);
  // The selection now holds the copy, which the undo is about to remove. If it were not released
  // first, the selection would keep an object that is no longer on the sheet.
  EXPECT_NE(mode->selection.At(0), line);
  mode->ReleaseForUndo();
  EXPECT_EQ(mode->selection.Count(), 0);
  project->GetUndo()->Undo();
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(mode->selection.Count(), 0);
  EXPECT_EQ(line->selector, nullptr);

  // Under another mode the selection goes quietly: the tool keeps its prompt.
  Click(DPoint(500, 0));
  auto* tool = new kovtest::FakeMode(viewer.get(), sheet, "MLine");
  viewer->SetMode(tool);
  viewer->Take();
  mode->ReleaseForUndo();
  EXPECT_EQ(mode->selection.Count(), 0);
  EXPECT_EQ(mode->state, 0);
  // "-" means that no prompt was logged since `Take()`, so the tool's own text stays on show.
  EXPECT_EQ(LastPrompt(), "-");
  viewer->SetMode(mode);

  // A band being drawn is left alone.
  Click(DPoint(500, 0));
  mode->BeginDrag(DPoint(-100, -100), context);
  ASSERT_EQ(mode->state, 1);
  // State 1 is a gesture in progress and not a selection at rest, so nothing is released and the
  // band can still be finished normally.
  mode->ReleaseForUndo();
  EXPECT_EQ(Selected(), "L");
  mode->EndDrag(DPoint(2000, 100), context);
  EXPECT_EQ(Selected(), "L");
}

}  // namespace
