// The in-place editor: keys over caret, selection and flags, the caret and
// selection rules, growth, clipboard text and drawing.
#include <gtest/gtest.h>

#include <string>

#include "deditor.h"
#include "dmodekey.h"
#include "kovtest.h"
#include "recordingcontext.h"

namespace {

// Logs the clipboard hooks, which a window-bound editor fills.
class Editor : public DEditor {
 public:
  // The defaults, a step of 200 and a capacity of 250, are what the growth test counts with.
  Editor(const char* text, int step = 200, int capacity = 250) : DEditor(Prop(), step, capacity, text) {}
  // Anchor (1000,1000) and height 800 are the base of the coordinates in the drawing test, where
  // one character comes out 600 wide.
  static DTextProp Prop() {
    DTextProp p;
    p.position = DPoint(1000, 1000);
    p.height = 800;
    return p;
  }
  void Copy() override { calls += "copy "; }
  // Puts in a known "P", so that a case shows where the text went and what it replaced, as well as
  // that the hook was called.
  void Paste() override {
    calls += "paste ";
    PasteText("P", 1);
  }
  std::string calls;
};

// One key: the editor before it, the key, and the editor after it. The result is 0 when the edit
// is cancelled, 1 when it is accepted and 2 when it goes on. The calls are the clipboard hooks in
// order, each followed by a space.
struct KeyCase {
  const char* what;
  const char* text;
  int caret, start, end;  // -1: as a new editor leaves them
  int insert, shift, ctrl;
  int code;
  int result;
  const char* after;
  int caretAfter, startAfter, endAfter;
  const char* calls;
};

// The same key can do different things by flag and selection: Insert toggles by itself, pastes
// with Shift, also when Ctrl is held, and copies with Ctrl alone. A cut shows as "copy " plus the
// missing text, and Shift+Delete with nothing selected leaves the clipboard alone.
const KeyCase keyCases[] = {
    {"a new editor's text is replaced by typing", "abc", -1, -1, -1, 1, 0, 0, 'x', 2, "x", 1, 1, 1, ""},
    {"a character at the caret", "ac", 1, 1, 1, 1, 0, 0, 'b', 2, "abc", 2, 2, 2, ""},
    {"character 255 is typed", "", 0, 0, 0, 1, 0, 0, 255, 2, "\xff", 1, 1, 1, ""},
    {"control characters are not", "ab", 1, 1, 1, 1, 0, 0, 9, 2, "ab", 1, 1, 1, ""},
    {"overwrite in the middle replaces one for one", "abc", 1, 1, 1, 0, 0, 0, 'x', 2, "axc", 2, 2, 2, ""},
    {"overwrite at the end lengthens", "abc", 3, 3, 3, 0, 0, 0, 'x', 2, "abcx", 4, 4, 4, ""},
    {"Enter accepts", "abc", 1, 1, 1, 1, 0, 0, DK_ENTER, 1, "abc", 1, 1, 1, ""},
    {"Escape on the initial text cancels", "abc", 1, 1, 1, 1, 0, 0, DK_ESCAPE, 0, "abc", 1, 1, 1, ""},
    {"Escape on an empty new text cancels", "", 0, 0, 0, 1, 0, 0, DK_ESCAPE, 0, "", 0, 0, 0, ""},
    {"left collapses the selection", "abc", 2, 1, 2, 1, 0, 0, DK_LEFT, 2, "abc", 1, 1, 1, ""},
    {"right stops at the end", "abc", 3, 3, 3, 1, 0, 0, DK_RIGHT, 2, "abc", 3, 3, 3, ""},
    {"Shift+right extends", "abc", 1, 1, 1, 1, 1, 0, DK_RIGHT, 2, "abc", 2, 1, 2, ""},
    {"Shift+Home selects back to the start", "abc", 2, 2, 2, 1, 1, 0, DK_HOME, 2, "abc", 0, 0, 2, ""},
    {"End goes to the length", "abc", 0, 0, 0, 1, 0, 0, DK_END, 2, "abc", 3, 3, 3, ""},
    {"Insert toggles overwrite", "abc", 1, 1, 1, 1, 0, 0, DK_INSERT, 2, "abc", 1, 1, 1, ""},
    {"Insert toggles back", "abc", 1, 1, 1, 0, 0, 0, DK_INSERT, 2, "abc", 1, 1, 1, ""},
    {"Shift+Insert pastes", "abc", 1, 1, 1, 1, 1, 0, DK_INSERT, 2, "aPbc", 2, 2, 2, "paste "},
    {"Shift+Ctrl+Insert pastes", "abc", 1, 1, 1, 1, 1, 1, DK_INSERT, 2, "aPbc", 2, 2, 2, "paste "},
    {"Ctrl+Insert copies", "abc", 2, 0, 2, 1, 0, 1, DK_INSERT, 2, "abc", 2, 0, 2, "copy "},
    {"Delete takes the character right of the caret", "abc", 1, 1, 1, 1, 0, 0, DK_DELETE, 2, "ac", 1, 1, 1, ""},
    {"Delete at the end changes nothing", "abc", 3, 3, 3, 1, 0, 0, DK_DELETE, 2, "abc", 3, 3, 3, ""},
    {"Delete takes the selection", "abcd", 3, 1, 3, 1, 0, 0, DK_DELETE, 2, "ad", 1, 1, 1, ""},
    {"Shift+Delete with a selection cuts", "abcd", 3, 1, 3, 1, 1, 0, DK_DELETE, 2, "ad", 1, 1, 1, "copy "},
    {"Shift+Delete without one only deletes", "abc", 1, 1, 1, 1, 1, 0, DK_DELETE, 2, "ac", 1, 1, 1, ""},
    {"Backspace takes the character left of the caret", "abc", 2, 2, 2, 1, 0, 0, DK_BACKSPACE, 2, "ac", 1, 1, 1, ""},
    {"Backspace at the start changes nothing", "abc", 0, 0, 0, 1, 0, 0, DK_BACKSPACE, 2, "abc", 0, 0, 0, ""},
    {"Backspace takes the selection", "abcd", 3, 1, 3, 1, 0, 0, DK_BACKSPACE, 2, "ad", 1, 1, 1, ""},
    {"copy command", "abc", 2, 0, 2, 1, 0, 0, DK_COPY, 2, "abc", 2, 0, 2, "copy "},
    {"paste command replaces the selection", "abc", 2, 0, 2, 1, 0, 0, DK_PASTE, 2, "Pc", 1, 1, 1, "paste "},
    {"cut command", "abc", 2, 0, 2, 1, 0, 0, DK_CUT, 2, "c", 0, 0, 0, "copy "},
    {"select all", "abc", 1, 1, 1, 1, 0, 0, DK_SELECTALL, 2, "abc", 3, 0, 3, ""},
    {"other keys are ignored", "abc", 1, 1, 1, 1, 0, 0, DK_UP, 2, "abc", 1, 1, 1, ""},
    {"the delete of a duplicate is not", "abc", 1, 1, 1, 1, 0, 0, DK_DUPLICATE, 2, "abc", 1, 1, 1, ""},
};

TEST(DEditor, KeyCommandOverCaretSelectionAndFlags) {
  for (const KeyCase& c : keyCases) {
    SCOPED_TRACE(c.what);
    Editor e(c.text);
    // A negative caret leaves the editor as constructed, with its text selected, which is why
    // typing then replaces everything.
    if (c.caret >= 0) {
      e.caret = c.caret;
      e.selStart = c.start;
      e.selEnd = c.end;
    }
    // The flags are set directly instead of through key presses, so one KeyCommand is tested at a
    // time.
    e.insert = static_cast<uint8_t>(c.insert);
    e.shift = static_cast<uint8_t>(c.shift);
    e.ctrl = static_cast<uint8_t>(c.ctrl);
    EXPECT_EQ(e.KeyCommand(c.code), c.result);
    EXPECT_STREQ(e.GetText(), c.after);
    // The length is kept apart from the text, so it is checked against it after each key.
    EXPECT_EQ(e.length, static_cast<int>(std::string(c.after).size()));
    EXPECT_EQ(e.caret, c.caretAfter);
    EXPECT_EQ(e.selStart, c.startAfter);
    EXPECT_EQ(e.selEnd, c.endAfter);
    EXPECT_EQ(e.calls, c.calls);
    // Insert changes the flag just when neither Shift nor Ctrl is held; in the other cases the
    // flag must stay as it was.
    bool toggled = c.code == DK_INSERT && !c.shift && !c.ctrl;
    EXPECT_EQ(e.insert, toggled ? !c.insert : c.insert);
  }
}

TEST(DEditor, NewEditorHoldsItsTextSelectedAndEscapeRestoresThenCancels) {
  Editor e("abc");
  EXPECT_EQ(e.length, 3);
  EXPECT_EQ(e.caret, 3);
  EXPECT_EQ(e.selStart, 0);
  EXPECT_EQ(e.selEnd, 3);
  EXPECT_EQ(e.insert, 1);
  EXPECT_EQ(e.capacity, 250);
  // A click inside or outside the text gives the same result as Enter.
  EXPECT_EQ(e.Click(DPoint(5, 5)), 1);
  e.KeyCommand('x');
  // The first Escape finds a changed text, puts "abc" back selected and goes on editing. Revert
  // then returns 0, as there is nothing left to restore, which is the result that cancels.
  EXPECT_EQ(e.KeyCommand(DK_ESCAPE), 2);
  EXPECT_STREQ(e.GetText(), "abc");
  EXPECT_EQ(e.selStart, 0);
  EXPECT_EQ(e.selEnd, 3);
  EXPECT_EQ(e.Revert(), 0);
}

TEST(DEditor, ShiftAndCtrlAreHeldUntilReleased) {
  Editor e("abc");
  EXPECT_EQ(e.KeyCommand(DK_SHIFT), 2);
  EXPECT_EQ(e.KeyCommand(DK_CONTROL), 2);
  EXPECT_EQ(e.shift, 1);
  EXPECT_EQ(e.ctrl, 1);
  // KeyUp returns 0 for the two keys it handles and something else for a key that is not its own.
  // Releasing one flag leaves the other held.
  EXPECT_NE(e.KeyUp(DK_LEFT), 0);
  EXPECT_EQ(e.KeyUp(DK_SHIFT), 0);
  EXPECT_EQ(e.shift, 0);
  EXPECT_EQ(e.ctrl, 1);
  EXPECT_EQ(e.KeyUp(DK_CONTROL), 0);
  EXPECT_EQ(e.ctrl, 0);
}

TEST(DEditor, MoveCaretKeepsTheFixedSideOfTheSelection) {
  // The caret sits at one side of the selection and the other side stays fixed. Crossing it swaps
  // the roles: from 1-4 with the caret at 1, a move by 5 reaches 6, so the fixed 4 becomes the
  // start and the selection is 4-6.
  struct Case {
    int caret, start, end, delta;
    bool extend;
    int caretAfter, startAfter, endAfter;
  } cases[] = {
      {3, 1, 3, -1, false, 2, 2, 2},                                // without extending the selection collapses
      {5, 5, 5, 10, false, 6, 6, 6},                                // clamped to the length
      {2, 2, 2, -9, false, 0, 0, 0},                                // and to 0
      {2, 2, 2, 2, true, 4, 2, 4},                                  // nothing selected: between old and new caret
      {2, 2, 2, -2, true, 0, 0, 2},  {1, 1, 4, 2, true, 3, 3, 4},   // at the start: the start follows
      {1, 1, 4, 3, true, 4, 4, 4},                                  // up to the end: nothing left
      {1, 1, 4, 5, true, 6, 4, 6},                                  // past the end: the old end becomes the start
      {1, 1, 4, -5, true, 0, 0, 4},  {4, 1, 4, -2, true, 2, 1, 2},  // at the end: the end follows
      {4, 1, 4, -4, true, 0, 0, 1},                                 // past the start: the old start becomes the end
      {4, 1, 4, 9, true, 6, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.caret) + " " + std::to_string(c.start) + "-" + std::to_string(c.end) + " by " +
                 std::to_string(c.delta));
    // Six characters, so 6 is the furthest place the caret can reach: 4 + 9 is cut to 6.
    Editor e("abcdef");
    e.caret = c.caret;
    e.selStart = c.start;
    e.selEnd = c.end;
    e.MoveCaret(c.delta, c.extend);
    EXPECT_EQ(e.caret, c.caretAfter);
    EXPECT_EQ(e.selStart, c.startAfter);
    EXPECT_EQ(e.selEnd, c.endAfter);
  }
}

TEST(DEditor, SetSelectionOnlyInsideTheText) {
  // The start must lie before the end of the text, and the end between the start and the length.
  // So 2,2 is taken in "abc" but 3,3 is refused, and an empty text takes nothing. A refused call
  // changes neither the selection nor the caret.
  struct Case {
    const char* text;
    int a, b;
    bool applied;
  } cases[] = {{"abc", 0, 3, true},   {"abc", 2, 2, true},  {"abc", 1, 2, true},  {"abc", 3, 3, false},
               {"abc", -1, 2, false}, {"abc", 2, 1, false}, {"abc", 0, 4, false}, {"", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.a) + "," + std::to_string(c.b));
    Editor e(c.text);
    // A new editor has its text selected, which would look like an applied 0,3. Starting from
    // zeros makes a refused call visible.
    e.caret = e.selStart = e.selEnd = 0;
    e.SetSelection(c.a, c.b);
    EXPECT_EQ(e.selStart, c.applied ? c.a : 0);
    EXPECT_EQ(e.selEnd, c.applied ? c.b : 0);
    EXPECT_EQ(e.caret, c.applied ? c.b : 0);
  }
}

// The terminating zero always has room: the 250th character grows the buffer.
TEST(DEditor, GrowsByTheStepWhenTheZeroWouldNotFit) {
  Editor e("");
  // 249 characters and the zero fill the 250 bytes exactly, so the capacity has not changed yet.
  for (int i = 1; i <= 249; ++i) e.KeyCommand('a');
  EXPECT_EQ(e.capacity, 250);
  e.KeyCommand('a');
  // The new capacity is a multiple of the step, not the old one plus the step: 251 bytes are
  // needed, and the next multiple of 200 is 400, not 450.
  EXPECT_EQ(e.capacity, 400);
  EXPECT_EQ(e.length, 250);
  EXPECT_EQ(std::string(e.GetText()), std::string(250, 'a'));

  Editor small("", 10, 4);
  small.insert = 0;
  small.Insert("abc", false);
  EXPECT_EQ(small.capacity, 4);
  small.caret = 1;
  // From caret 1 three characters replace "bc" and reach length 4, so 5 bytes are needed and the
  // capacity goes from 4 to 10. The second argument leaves the inserted text selected, 1 to 4.
  small.Insert("xyz", true);  // overwrite: room counts from the caret
  EXPECT_STREQ(small.GetText(), "axyz");
  EXPECT_EQ(small.capacity, 10);
  EXPECT_EQ(small.selStart, 1);
  EXPECT_EQ(small.selEnd, 4);

  // The text given at construction can be longer than the starting capacity: 501 bytes are needed,
  // which takes three steps of 200.
  Editor big(std::string(500, 'b').c_str());
  EXPECT_EQ(big.capacity, 600);
  EXPECT_EQ(big.length, 500);
}

TEST(DEditor, PasteTextTakesTheFirstLineOfItsBlock) {
  // A carriage return is dropped just when a line feed follows it, so "xyz\r" keeps its own. The
  // size limits the block, as "xyzw" with 2 gives "xy", and a zero byte ends it early, as in the
  // last case.
  struct Case {
    const char* block;
    size_t size;
    const char* after;
  } cases[] = {{"xy\r\nzw", 6, "axybc"},  // the carriage return goes with the line feed
               {"xy\nzw", 5, "axybc"},   {"xyz", 3, "axyzbc"},
               {"xyz\r", 4, "axyz\rbc"}, {"xyzw", 2, "axybc"},  // never beyond the block
               {"\r\nzw", 4, "abc"},     {"", 1, "abc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    Editor e("abc");
    // Clears the selection of the new editor; otherwise the paste would replace the whole text
    // instead of going in after "a".
    e.caret = e.selStart = e.selEnd = 1;
    e.PasteText(c.block, c.size);
    EXPECT_STREQ(e.GetText(), c.after);
  }
  Editor e("abcd");
  // The pasted text takes the place of the selection, and the caret ends behind it: 1 + 1 = 2.
  e.SetSelection(1, 3);
  EXPECT_STREQ(e.SelectedText().Text(), "bc");
  e.PasteText("X", 1);
  EXPECT_STREQ(e.GetText(), "aXd");
  EXPECT_EQ(e.caret, 2);
}

TEST(DEditor, SetPropTakesTheStyleNotTheAnchor) {
  Editor e("abc");
  DTextProp style;
  // Clear marks the values as unset, so the height and the position are the ones this style really
  // carries.
  style.Clear();
  style.position = DPoint(7, 7);
  style.height = 500;
  e.SetProp(style);
  EXPECT_EQ(e.textProp.height, 500);
  EXPECT_EQ(e.textProp.position, DPoint(1000, 1000));
  EXPECT_EQ(e.textProp.layer, 0);  // unset values are skipped
}

TEST(DEditor, DrawsTextCaretAndDashedSelection) {
  // Upright, the caret after 3 characters stands at 1000 + 3 * 600 = 2800 and reaches from the
  // anchor's 1000 down by the height to 200. At 90 degrees the offset (1800,-800) turns about the
  // anchor into (800,1800), which gives (1800,2800). Negative layers are drawn as layer 0.
  struct Case {
    int angle;
    int layer;
    int drawnLayer;
    DPoint caretLow, caretHigh, selA, selB;
  } cases[] = {
      {0, -1, 0, DPoint(2800, 200), DPoint(2800, 1000), DPoint(1600, 200), DPoint(2800, 1000)},
      {0, -2, 0, DPoint(2800, 200), DPoint(2800, 1000), DPoint(1600, 200), DPoint(2800, 1000)},
      {90000, 3, 3, DPoint(1800, 2800), DPoint(1000, 2800), DPoint(1800, 1600), DPoint(1000, 2800)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    DTextProp prop = Editor::Prop();
    prop.angle = DAngle(c.angle);
    prop.layer = c.layer;
    DEditor e(prop, 200, 250, "abcd");
    e.SetSelection(1, 3);
    kovtest::RecordingContext context;
    e.Draw(context);
    // The calls are indexed below in a fixed order: the text, the caret, then the selection.
    ASSERT_EQ(context.calls.size(), 3u);
    const kovtest::DrawCall& text = context.calls[0];
    EXPECT_EQ(text.op, "DrawTextBox");
    EXPECT_EQ(text.text, "abcd");
    EXPECT_EQ(text.points[0], DPoint(1000, 1000));
    const kovtest::DrawCall& caret = context.calls[1];
    EXPECT_EQ(caret.op, "DrawLine");
    EXPECT_EQ(caret.points, (std::vector<DPoint>{c.caretLow, c.caretHigh}));
    EXPECT_EQ(caret.layer, c.drawnLayer);
    EXPECT_EQ(caret.width, 0);
    EXPECT_EQ(caret.style, 0);
    const kovtest::DrawCall& sel = context.calls[2];
    EXPECT_EQ(sel.op, "DrawRect");
    EXPECT_EQ(sel.points, (std::vector<DPoint>{c.selA, c.selB}));
    EXPECT_EQ(sel.layer, c.drawnLayer);
    EXPECT_EQ(sel.width, 0);
    // The selection's frame differs from the caret by its line style: 1 here, 0 there.
    EXPECT_EQ(sel.style, 1);
  }
  // Nothing selected: no rectangle; the caret at the start of an empty text.
  DEditor empty(Editor::Prop(), 200, 250, "");
  kovtest::RecordingContext context;
  empty.Draw(context);
  // An empty text is still drawn with a call of its own, so the caret is again the second one. It
  // stands at the anchor's x, 1000.
  ASSERT_EQ(context.calls.size(), 2u);
  EXPECT_EQ(context.calls[1].points, (std::vector<DPoint>{DPoint(1000, 200), DPoint(1000, 1000)}));
}

}  // namespace
