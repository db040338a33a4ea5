// The pin placement modes on a symbol and a part with a real journal: runs of
// pins with proposals, the typed text, cancelling, the states' tables, the
// overlay and the smart search.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dprtpinmode.h"
#include "dsympinmode.h"
#include "modetest.h"

namespace {

using kovtest::FakeViewer;
using kovtest::RecordingContext;

// Both modes keep the last offsets and text of a run in a static member, so it outlives the mode
// and would leak from one test into the next. The fixture therefore resets both runs before and
// after a test. The symbol and the part are members because the tests read the placed pins back
// from them.
class DPinModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    DSymPinMode::run = DPinRun();
    DPrtPinMode::run = DPinRun();
    symbol = Add(new DSymbolPic("SYM", ""));
    part = Add(new DPrtPic("PRT", ""));
  }
  void TearDown() override {
    ModeTest::TearDown();
    DSymPinMode::run = DPinRun();
    DPrtPinMode::run = DPinRun();
  }

  // A started mode held by the viewer, the automation calls so far forgotten.
  template <class M>
  M* Make(DGraphTopPic* document) {
    // This Make hides the one of the base class, so the base version has to be named explicitly.
    // The calls are cleared after the mode has started, which leaves only those the test itself
    // causes.
    M* m = ModeTest::Make<M>(document);
    kovtest::Twin().calls.clear();
    return m;
  }
  // Make(true) and Make(false) land here because the template above cannot deduce M from a bool.
  // Tests that treat both kinds alike work through the common base pointer.
  DPinPlaceMode* Make(bool sym) {
    if (sym) return Make<DSymPinMode>(symbol);
    return Make<DPrtPinMode>(part);
  }

  DSymbolPic* symbol = nullptr;
  DPrtPic* part = nullptr;
};

// One pin takes the states stPoint, stPlace, stType and stSecond in turn and ends in stPoint,
// ready for the next. The first pin sets the offsets and the text; the second is placed from the
// proposals alone.
TEST_F(DPinModeTest, RowOfSymbolPinsKeepsTheOffsetsAndCountsOn) {
  DSymPinMode* m = Make<DSymPinMode>(symbol);
  // The first pin of the run: empty text, both marks on the pin point.
  m->EnterPoint(DPoint(1000, 1000), context);
  EXPECT_EQ(m->state, DPinPlaceMode::stPlace);
  EXPECT_EQ(m->markPoint, DPoint(1000, 1000));
  EXPECT_EQ(m->markKind, 2048);
  // The second click fixes where the name goes and opens the editor there. The text is empty
  // because the run has no last text yet.
  m->EnterPoint(DPoint(1250, 1000), context);
  EXPECT_EQ(m->state, DPinPlaceMode::stType);
  ASSERT_NE(m->editor, nullptr);
  EXPECT_STREQ(m->editor->GetText(), "");
  EXPECT_EQ(m->editor->textProp.position, DPoint(1250, 1000));
  Type(m, "A7");
  // Enter closes the editor and moves on to the number. No number offset has been recorded so far,
  // so the mark falls back to the pin point.
  m->KeyCommand(DK_ENTER, context);
  EXPECT_EQ(m->state, DPinPlaceMode::stSecond);
  EXPECT_EQ(m->editor, nullptr);
  EXPECT_EQ(m->markPoint, DPoint(1000, 1000));
  // This click completes the pin: it is inserted into the symbol, the journal gets its action and
  // the mark is cleared.
  m->EnterPoint(DPoint(1000, 1250), context);
  EXPECT_EQ(m->state, DPinPlaceMode::stPoint);
  EXPECT_EQ(m->markKind, 0);
  ASSERT_EQ(symbol->pins.Count(), 1);
  EXPECT_EQ(ActionName(), "Вставка");

  // The next pin: proposals at the last offsets, entered with the space bar.
  m->EnterPoint(DPoint(1000, 1500), context);
  // The first name stood at (1250, 1000) for a pin at (1000, 1000), an offset of (250, 0). Added
  // to the new pin point (1000, 1500) it gives (1250, 1500).
  EXPECT_EQ(m->markPoint, DPoint(1250, 1500));
  // Finish enters the proposed mark as a click on it would, so the editor opens with the counted
  // text.
  m->Finish(context);
  ASSERT_NE(m->editor, nullptr);
  EXPECT_STREQ(m->editor->GetText(), "A8");
  EXPECT_EQ(m->editor->textProp.position, DPoint(1250, 1500));
  m->KeyCommand(DK_ENTER, context);
  // The number offset of the first pin was (0, 250), hence 1500 + 250 = 1750.
  EXPECT_EQ(m->markPoint, DPoint(1000, 1750));
  m->Finish(context);
  ASSERT_EQ(symbol->pins.Count(), 2);
  struct Want {
    DPoint point;
    const char* name;
    DPoint nameAt, numberAt;
  } want[] = {{DPoint(1000, 1000), "A7", DPoint(1250, 1000), DPoint(1000, 1250)},
              {DPoint(1000, 1500), "A8", DPoint(1250, 1500), DPoint(1000, 1750)}};
  // Both pins must show the same offsets from their own points, and the text height comes from the
  // viewer's default properties.
  for (int i = 0; i < 2; ++i) {
    DSymPinPic* pin = symbol->pins[i];
    EXPECT_EQ(pin->point, want[i].point);
    EXPECT_STREQ(pin->name.Text(), want[i].name);
    EXPECT_EQ(pin->nameProp.position, want[i].nameAt);
    EXPECT_EQ(pin->numberProp.position, want[i].numberAt);
    EXPECT_EQ(pin->nameProp.height, viewer->defProp.pinNameProp.height);
  }
  // The run holds the text last accepted, A8, and not the next proposal; counting on happens when
  // the following editor opens.
  EXPECT_STREQ(DSymPinMode::run.lastText.Text(), "A8");
  EXPECT_STREQ(DPrtPinMode::run.lastText.Text(), "");  // each class keeps its own run
}

// A part asks for the number before the name, the reverse of a symbol. The clicks here are the pad
// at (0, 0), the number at (0, 300) and the name at (400, 0).
TEST_F(DPinModeTest, PadOfAPartTakesTheNumberFirstAndKeepsTheMark) {
  DPrtPinMode* m = Make<DPrtPinMode>(part);
  EXPECT_EQ(m->padProp.flags, 7);
  m->EnterPoint(DPoint(0, 0), context);
  m->EnterPoint(DPoint(0, 300), context);
  Type(m, "12");
  // The point (9, 9) only ends the typing. It must not become the position of the name, which is
  // checked to be (400, 0) below.
  m->EnterPoint(DPoint(9, 9), context);  // a click accepts the number
  EXPECT_EQ(m->state, DPinPlaceMode::stSecond);
  m->EnterPoint(DPoint(400, 0), context);
  // After the pad is placed the mark kind stays, whereas the symbol mode sets it to 0 at the same
  // step.
  EXPECT_EQ(m->markKind, 2048);
  ASSERT_EQ(part->pins.Count(), 1);
  DPrtPinPic* pad = part->pins[0];
  EXPECT_EQ(pad->position, DPoint(0, 0));
  EXPECT_STREQ(pad->number.Text(), "12");
  EXPECT_EQ(pad->numberProp.position, DPoint(0, 300));
  EXPECT_EQ(pad->nameProp.position, DPoint(400, 0));
  // The unary plus hands the macro a promoted copy of the flags instead of a reference to the
  // field. The value must equal the one the mode started with.
  EXPECT_EQ(+pad->padProp.flags, 7);
  // Offsets are kept relative to the pad. It stands at the origin here, so they equal the clicked
  // points.
  EXPECT_EQ(DPrtPinMode::run.numberOffset, DPoint(0, 300));
  EXPECT_EQ(DPrtPinMode::run.nameOffset, DPoint(400, 0));
  EXPECT_STREQ(DPrtPinMode::run.lastText.Text(), "12");
}

// The number inside a text is counted on and the letters around it stay: A9B becomes A10B and 9
// becomes 10, growing by a digit. CLK has no number and is proposed unchanged. Typed text is cut
// to seven characters, so ABCDEFGHIJ is stored as ABCDEFG.
TEST_F(DPinModeTest, ProposalIsTheLastTextCountedOnAndTypedTextIsCut) {
  struct Case {
    bool sym;
    const char* last;
    const char* proposed;
    const char* typed;  // null: accept the proposal
    const char* stored;
  } cases[] = {{true, "A7", "A8", nullptr, "A8"},       {true, "CLK", "CLK", nullptr, "CLK"},
               {true, "A9B", "A10B", nullptr, "A10B"},  {false, "9", "10", nullptr, "10"},
               {true, "", "", "ABCDEFGHIJ", "ABCDEFG"}, {false, "", "", "123456789", "1234567"}};
  // The last text is written into the run before the mode is made, which makes a case independent
  // of the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sym ? "symbol " : "part ") + c.last);
    (c.sym ? DSymPinMode::run : DPrtPinMode::run).lastText = c.last;
    DPinPlaceMode* m = Make(c.sym);
    m->EnterPoint(DPoint(0, 0), context);
    m->EnterPoint(DPoint(100, 0), context);
    ASSERT_NE(m->editor, nullptr);
    EXPECT_STREQ(m->editor->GetText(), c.proposed);
    if (c.typed) Type(m, c.typed);
    m->KeyCommand(DK_ENTER, context);
    m->EnterPoint(DPoint(0, 100), context);
    EXPECT_STREQ(m->typed.Text(), c.stored);
    // The run must remember the cut text, not what was typed, or the next proposal would start
    // from a longer string.
    EXPECT_STREQ((c.sym ? DSymPinMode::run : DPrtPinMode::run).lastText.Text(), c.stored);
  }
  // Pins pile up over the loop: four symbol cases and two part cases, so the last index of each
  // list is its cut text.
  ASSERT_EQ(symbol->pins.Count(), 4);
  EXPECT_STREQ(symbol->pins[3]->name.Text(), "ABCDEFG");
  ASSERT_EQ(part->pins.Count(), 2);
  EXPECT_STREQ(part->pins[1]->number.Text(), "1234567");
}

TEST_F(DPinModeTest, RightClicksGoBackAndDropThePin) {
  for (bool sym : {true, false}) {
    SCOPED_TRACE(sym);
    DPinPlaceMode* m = Make(sym);
    m->EnterPoint(DPoint(0, 0), context);
    // After the pin point alone a right click returns to stPoint, and the same point can be
    // entered again.
    m->CancelPoint(DPoint(), context);
    EXPECT_EQ(m->state, DPinPlaceMode::stPoint);
    m->EnterPoint(DPoint(0, 0), context);
    m->EnterPoint(DPoint(100, 0), context);
    Type(m, "X1");
    m->KeyCommand(DK_ENTER, context);
    ASSERT_EQ(m->state, DPinPlaceMode::stSecond);
    // Here the text is already accepted, yet the right click drops the whole pin. The journal must
    // stay empty, since a pin is inserted only when its second text is placed.
    m->CancelPoint(DPoint(), context);
    EXPECT_EQ(m->state, DPinPlaceMode::stPoint);
    EXPECT_TRUE(project->GetUndo()->IsEmpty());
    // With no pin begun, a right click leaves the mode. The viewer no longer has it as its current
    // mode, so m is not used after this.
    m->CancelPoint(DPoint(), context);
    EXPECT_EQ(viewer->GetCurrentMode(), nullptr);  // the mode is left
  }
  EXPECT_EQ(symbol->pins.Count(), 0);
  EXPECT_EQ(part->pins.Count(), 0);
}

// The symbol mode ends the typing only by Enter or Escape.
TEST_F(DPinModeTest, ClicksWhileTyping) {
  // The symbol case goes through the click and Escape checks in the loop. The part case leaves
  // typing at its second right click, so its click is tried separately below the loop.
  struct Case {
    bool sym;
    int afterClick;
    int afterSecondRightClick;
  } cases[] = {{true, DPinPlaceMode::stType, DPinPlaceMode::stType},
               {false, DPinPlaceMode::stSecond, DPinPlaceMode::stPoint}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sym);
    DPinPlaceMode* m = Make(c.sym);
    m->EnterPoint(DPoint(0, 0), context);
    m->EnterPoint(DPoint(100, 0), context);
    Type(m, "Q");
    // The typed Q was not accepted, so the editor goes back to the proposal, which is empty
    // because the run has no last text.
    m->CancelPoint(DPoint(), context);  // restores the proposal, typing goes on
    EXPECT_EQ(m->state, DPinPlaceMode::stType);
    ASSERT_NE(m->editor, nullptr);
    EXPECT_STREQ(m->editor->GetText(), "");
    m->CancelPoint(DPoint(), context);
    EXPECT_EQ(m->state, c.afterSecondRightClick);
    if (m->state != DPinPlaceMode::stType) continue;
    m->EnterPoint(DPoint(5, 5), context);
    EXPECT_EQ(m->state, c.afterClick);
    // Escape gives up the pin from the typing state and reports the key as handled.
    EXPECT_TRUE(m->KeyCommand(DK_ESCAPE, context));
    EXPECT_EQ(m->state, DPinPlaceMode::stPoint);
  }
  DPinPlaceMode* m = Make(false);
  m->EnterPoint(DPoint(0, 0), context);
  m->EnterPoint(DPoint(100, 0), context);
  // For a part a click ends the typing even when the text is empty.
  m->EnterPoint(DPoint(5, 5), context);
  EXPECT_EQ(m->state, DPinPlaceMode::stSecond);
}

// Bar 9 goes with the name and bar 10 with the number, so the two kinds swap them between states 1
// and 3. While typing, the bar of the text just positioned stays.
TEST_F(DPinModeTest, EachStateShowsItsBarCursorPromptAndGuide) {
  struct Case {
    bool sym;
    int state;
    int bar;
    const char* log[3];
  } cases[] = {
      {true, 0, 7, {"cursor 87", "prompt Укажите местрасположение вывода", "guide SymPinPoint"}},
      {true, 1, 9, {"cursor 89", "prompt Укажите местрасположение имени вывода", "guide SymPinName"}},
      {true, 2, 9, {"cursor 74", "prompt Набирайте текст", "guide SymPinEnterName"}},
      {true, 3, 10, {"cursor 88", "prompt Укажите местрасположение номера вывода", "guide SymPinPlaceNumber"}},
      {false, 0, 8, {"cursor 87", "prompt Укажите местрасположение вывода", "guide PrtPinPlace"}},
      {false, 1, 10, {"cursor 88", "prompt Укажите местрасположение номера вывода", "guide PrtPinNumber"}},
      {false, 2, 10, {"cursor 74", "prompt Набирайте текст", "guide PrtPinEnter"}},
      {false, 3, 9, {"cursor 89", "prompt Укажите местрасположение имени вывода", "guide PrtPinName"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sym ? "symbol " : "part ") + std::to_string(c.state));
    DPinPlaceMode* m = Make(c.sym);
    // The state is set directly, without clicks, so its announcements are seen apart from those of
    // the steps leading to it.
    m->SetState(c.state);
    // The complete log is compared, so an additional call or another order fails: automation
    // first, then cursor, prompt and guide.
    EXPECT_EQ(viewer->Take(),
              (kovtest::ModeLog{"automation 2 " + std::to_string(c.bar) + " 0", c.log[0], c.log[1], c.log[2]}));
    EXPECT_EQ(kovtest::Twin().calls.back().p, nullptr);
    EXPECT_EQ(m->GetPropKind(), c.bar);
    EXPECT_STREQ(m->GetName(), c.sym ? "MSymPin" : "MPrtPin");
    EXPECT_EQ(m->GetCommand(), c.sym ? 145 : 169);
  }
}

// The value 3 in clicks stands for two clicks, a typed and accepted text, and a move. With none
// there is no mark yet and the overlay is empty.
TEST_F(DPinModeTest, OverlayOfEachState) {
  struct Case {
    bool sym;
    int clicks;
    const char* ops;
  } cases[] = {{true, 0, ""},
               {true, 1, "DrawCross DrawCursor"},
               {true, 2, "DrawTextBox DrawLine DrawCross DrawCursor"},
               {true, 3, "DrawRect DrawText DrawCross DrawCursor"},
               {false, 3, "DrawRect DrawText DrawPadPoint DrawCursor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sym ? "symbol " : "part ") + std::to_string(c.clicks));
    DPinPlaceMode* m = Make(c.sym);
    const DPoint clicks[] = {DPoint(0, 0), DPoint(100, 0)};
    for (int i = 0; i < c.clicks && i < 2; ++i) m->EnterPoint(clicks[i], context);
    if (c.clicks == 3) {
      Type(m, "B2");
      m->KeyCommand(DK_ENTER, context);
      // The move puts the second text at (0, 400) whatever offset an earlier case left in the run,
      // which fixes the frame checked below.
      m->MovePoint(DPoint(0, 400), context);
    }
    RecordingContext shown;
    m->Show(shown);
    std::string ops;
    for (const kovtest::DrawCall& call : shown.calls) ops += (ops.empty() ? "" : " ") + call.op;
    EXPECT_EQ(ops, c.ops);
    if (c.clicks != 3) continue;
    const kovtest::DrawCall& frame = shown.calls[0];
    // The text still to be placed is the number for a symbol and the name for a part.
    DTextProp second = c.sym ? m->numberProp : m->nameProp;
    EXPECT_EQ(second.position, DPoint(0, 400));
    DRect r;
    // The frame is the box of the sample text 37 at that position, so it does not depend on what
    // was typed.
    second.CalcOverRect("37", &r, true);
    EXPECT_EQ(frame.points, (std::vector<DPoint>{r.LeftBottom(), r.RightTop()}));
    EXPECT_EQ(frame.style, 1);
    EXPECT_EQ(frame.width, 0);
    EXPECT_EQ(shown.calls[1].text, "B2");
  }
}

// The smart search of the pin point asks for the kinds of the view options;
// with the smart mode off the mark is neither shown nor entered.
TEST_F(DPinModeTest, SmartSearchTakesTheKindsOfTheViewOptions) {
  DSymPinProp pinProp;
  pinProp.layer = 1;
  DTextProp text = viewer->defProp.pinNameProp;
  symbol->Insert(new DSymPinPic(DPoint(0, 0), pinProp, "P", text, text));
  DLineProp line(0, 0, 0);
  symbol->Insert(new DLinePic(DPoint(500, 500), DPoint(900, 500), line));
  // The cursor is at (100, 100). With -1 the pin at (0, 0), about 141 away, wins over the line end
  // at (500, 500), about 566 away. The middle of the line is (500 + 900) / 2 = 700. With 0 nothing
  // is searched for and the mark stays on the cursor.
  struct Case {
    int32_t kinds;
    DPoint mark;
    int kind;
  } cases[] = {{-1, DPoint(0, 0), DSnapInfo::spPin},
               {DSnapInfo::spEnd, DPoint(500, 500), DSnapInfo::spEnd},
               {DSnapInfo::spMiddle, DPoint(700, 500), DSnapInfo::spMiddle},
               {0, DPoint(100, 100), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    viewer->options.smartKinds = c.kinds;
    DPinPlaceMode* m = Make(true);
    m->MovePoint(DPoint(100, 100), context);
    // The pin point follows the raw cursor; only the mark jumps to the found point until it is
    // entered.
    EXPECT_EQ(m->pinPoint, DPoint(100, 100));
    EXPECT_EQ(m->markPoint, c.mark);
    EXPECT_EQ(m->markKind, c.kind);
    // A move costs one hide and one show; a move to the same point nothing.
    RecordingContext moved;
    m->MovePoint(DPoint(100, 100), moved);
    EXPECT_TRUE(moved.calls.empty());
    m->MovePoint(DPoint(101, 100), moved);
    // The mark is drawn once to hide it and once to show it. Without a mark there is no cursor to
    // draw, but the invert mode is still set for both passes.
    EXPECT_EQ(moved.Count("DrawCursor"), c.kind ? 2 : 0);
    EXPECT_EQ(moved.Count("SetInvertMode"), 2);
  }
  viewer->options.smartKinds = -1;
  for (int smart : {1, 0}) {
    SCOPED_TRACE(smart);
    viewer->options.smartMode = static_cast<uint8_t>(smart);
    DPinPlaceMode* m = Make(true);
    m->MovePoint(DPoint(100, 100), context);
    RecordingContext shown;
    m->Show(shown);
    EXPECT_EQ(shown.Count("DrawCursor"), smart);
    // With the smart mode on, Finish takes the mark, so the pin point becomes (0, 0) and the state
    // advances. With it off nothing is entered and the state stays.
    m->Finish(context);
    EXPECT_EQ(m->state, smart ? DPinPlaceMode::stPlace : DPinPlaceMode::stPoint);
    EXPECT_EQ(m->pinPoint, smart ? DPoint(0, 0) : DPoint(100, 100));
  }
}

}  // namespace
