// The select mode's dialogs on a placed symbol in a sheet window of the test's
// own frame: commands 175, 176 and 219 by the selection, the hand numbering
// (dialog 48) and the part and parameters (dialog 68), worked through their
// controls; the tools of a master of the test under the symbol's path.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "framefixture.h"
#include "mwselect.h"
#include "userconfig.h"
#include "wdhandrenum.h"
#include "wdsymparam.h"
#include "wpropbox.h"
#include "dmodekey.h"

namespace {

using namespace framefixture;

// These are set once by SetUpTestSuite and shared by the whole suite, so a change one test makes
// to first stays for the tests that run after it.
DSheetPic* sheet;
DSymImpPic* first;
DSymImpPic* second;
DWirePic* wire;
DPrtPic* part;
WGraphWindow* graph;

// Notes the path and selection of each Enter, answers as told.
struct ToolMaster : DBMaster {
  ToolMaster() : DBMaster("test-select", 1, nullptr, currentProgram) {}
  // Menus list their tools through Enter too, without a result.
  int Enter(NWindow*, NCommon::NString* path, DSelectResultEx* result) override {
    if (!result) return 0;
    paths += std::string(path->Text()) + ";";
    // A result without a selection is noted as -1, which keeps it apart from an empty selection,
    // noted as 0.
    selected = result->selection ? result->selection->Count() : -1;
    return answer;
  }
  // Paths pile up over calls, so a test clears them before the command it checks; selected holds
  // the last call only.
  std::string paths;
  int selected = 0;
  int answer = 1;
} tool;

std::string Text(HWND dialog, int id) { return kovtest::WindowText(GetDlgItem(dialog, id)); }

class SelectDialogs : public FrameSuite {
 protected:
  static void SetUpTestSuite() {
    FrameStart start;
    start.hideGuide = false;
    graph = StartWithSheet(start, "Лист", sheet, [](DProjectPic* project, DSheetPic* sheet) {
      frame->GetProfile()->envir.showHints = 0;
      // The list gets the address of the file's own tool, so it has to come out again before the
      // frame is torn down.
      frame->masters.Add(&tool);
      DLineProp prop(0, 0, 0);
      DSymbolPic* symbol = new DSymbolPic("SYM", "");
      symbol->originSet = 1;
      project->Insert(symbol);
      symbol->SetNumSection(1);
      symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 500), prop));
      part = new DPrtPic("P1", "");
      project->Insert(part);
      DSymImpProp placement;
      placement.angle = DAngle(0);
      placement.mirror = 0;
      // Both placements share SYM, but only first has a part and parameter text. That gives the
      // dialogs something to show and the tools one common symbol path.
      first = new DSymImpPic(DPoint(0, 0), placement, "COMP", symbol, part, "R=1\r\nP=2");
      second = new DSymImpPic(DPoint(3000, 0), placement, "COMP", symbol, nullptr, "");
      sheet->Insert(first);
      sheet->Insert(second);
      wire = new DWirePic(DPoint(0, 2000), DPoint(3000, 2000), prop);
      sheet->CreateNet("N1")->Insert(wire);
    });
    ASSERT_TRUE(graph);
  }
  static void TearDownTestSuite() {
    // Removes the test's master by position, which holds as long as nothing is added to the list
    // after it. It must run before the base teardown, while the frame still exists.
    if (frame) frame->masters.Delete(frame->masters.Count() - 1);
    FrameSuite::TearDownTestSuite();
  }
  void SetUp() override { Select({}); }

  // Asks for the select mode, not the active one, so a selection can be set up even while another
  // mode runs.
  static WinSelectMode* Mode() { return dynamic_cast<WinSelectMode*>(graph->GetSelectMode()); }
  // Replaces the selection without a mouse: the old one is released, the objects are added in the
  // given order, and UpdateProps then lets the property bar follow. A failed assertion here
  // returns from this helper only, not from the calling test.
  static void Select(std::initializer_list<DGraphObjectPic*> objects) {
    WinSelectMode* mode = Mode();
    ASSERT_TRUE(mode);
    mode->Deselect(false);
    for (DGraphObjectPic* o : objects) o->Select(mode->selection);
    mode->UpdateProps();
  }
  // One digit per command in the order 175, 176, 219, so "001" means that only the component tools
  // are available.
  static std::string States() {
    std::string out;
    for (int id : {175, 176, 219}) out += std::to_string(graph->GetCommandState(id));
    return out;
  }
  // SendMessageA returns only after the command is handled, so a test that expects a dialog sets
  // up its DialogDriver before calling this.
  static LRESULT Command(int id) { return SendMessageA(graph->GetHWND(), WM_COMMAND, id, 0); }
};

TEST_F(SelectDialogs, CommandsFollowTheSelection) {
  struct Case {
    std::initializer_list<DGraphObjectPic*> selected;
    const char* states;
  };
  // Numbering and parameters want exactly one symbol, while the tools also take several: first and
  // second together give "001". A wire greys the three commands, even beside a symbol that alone
  // would give "111".
  const Case cases[] = {{{}, "000"},     {{first}, "111"},      {{second}, "111"}, {{first, second}, "001"},
                        {{wire}, "000"}, {{wire, first}, "000"}};
  for (const Case& c : cases) {
    Select(c.selected);
    EXPECT_EQ(States(), c.states) << c.selected.size();
  }
  Select({first});
  EXPECT_EQ(frame->GetPropBox()->GetKind(), 11);
  // The ruler runs over the select mode: the three are grey.
  Command(208);
  EXPECT_NE(graph->GetActiveMode(), graph->GetSelectMode());
  EXPECT_EQ(States(), "000");
  // The window is shared, so the ruler is left here and later tests find the select mode active
  // again.
  graph->CancelMode();
  ASSERT_EQ(graph->GetActiveMode(), graph->GetSelectMode());
}

TEST_F(SelectDialogs, NumberingAWireDoesNothing) {
  // A mixed selection: the symbol alone could be numbered, so it is the wire that has to stop both
  // commands.
  Select({wire, first});
  bool shown = false;
  {
    kovtest::DialogDriver dialog(
        "Ручная нумерация",
        [&](HWND h) {
          shown = true;
          // Cancelling keeps an unexpected numbering dialog from holding up the test; shown then
          // reports it after the block has ended.
          PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
        },
        1000);
    // Sent to the mode directly instead of as window commands 175 and 176, so the mode's own
    // handling of the selection is what gets tested.
    graph->SendModeCommand(DK_NUMERATE);
    graph->SendModeCommand(DK_PARAMETERS);
  }
  EXPECT_FALSE(shown);
  EXPECT_EQ(Mode()->selection.Count(), 2);
}

TEST_F(SelectDialogs, ComponentToolsGetThePathAndTheSelection) {
  Select({first, second});
  tool.paths.clear();
  tool.answer = 0;
  Command(219);
  // Two selected symbols of the same SYM lead to a single path, ending in the symbol's name and
  // not in the placement's "COMP".
  EXPECT_EQ(tool.paths, "\\tools\\sheet\\select\\SYM;");
  EXPECT_EQ(tool.selected, 2);
  // The tool now answers 1 instead of 0; the second call still finds both symbols, so the first
  // one left the selection alone.
  tool.answer = 1;
  Command(219);
  EXPECT_EQ(tool.selected, 2);
  // Nothing reaches the tools for a wire.
  Select({wire});
  tool.paths.clear();
  Command(219);
  EXPECT_EQ(tool.paths, "");
}

TEST_F(SelectDialogs, HandNumberingIsOneUndoableAction) {
  Select({first});
  NCommon::NConstString<3> prefix;
  int number = 0, section = 0;
  first->GetIdentInfo(prefix, number, section);
  // Copied out because prefix is filled again by the later GetIdentInfo calls.
  std::string oldPrefix = prefix.Text();
  int oldNumber = number, oldSection = section;
  {
    kovtest::DialogDriver dialog("Ручная нумерация", [](HWND h) {
      // Two characters at most, typed.
      HWND edit = GetDlgItem(h, WDHandRenum::prefixId);
      SetWindowTextA(edit, "");
      // Sent as characters because an edit control's length limit holds for typing, not for text
      // set by SetWindowTextA: of "DDX" the X is dropped.
      for (char c : std::string("DDX")) SendMessageA(edit, WM_CHAR, c, 0);
      EXPECT_EQ(Text(h, WDHandRenum::prefixId), "DD");
      SetDlgItemTextA(h, WDHandRenum::numberId, "12");
      SetDlgItemTextA(h, WDHandRenum::sectionId, "3");
      kovtest::SaveScreenshot(h, "wselectdialogs_renum");
      // Posted, not sent, so this callback can finish before the dialog handles OK and closes.
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    Command(175);
  }
  first->GetIdentInfo(prefix, number, section);
  EXPECT_EQ(std::string(prefix.Text()), "DD");
  EXPECT_EQ(number, 12);
  EXPECT_EQ(section, 3);
  NCommon::NString last;
  sheet->GetProject()->GetUndo()->GetActionName(last);
  EXPECT_EQ(std::string(last.Text()), "Нумерация");
  // A single undo has to bring back prefix, number and section together. It also releases the
  // selection, which is why first is selected again below.
  Command(215);
  first->GetIdentInfo(prefix, number, section);
  EXPECT_EQ(std::string(prefix.Text()), oldPrefix);
  EXPECT_EQ(number, oldNumber);
  EXPECT_EQ(section, oldSection);

  // Beyond the range: its end; Cancel changes nothing.
  Select({first});
  {
    kovtest::DialogDriver dialog("Ручная нумерация", [](HWND h) {
      SetDlgItemTextA(h, WDHandRenum::numberId, "200000");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    Command(175);
  }
  first->GetIdentInfo(prefix, number, section);
  EXPECT_EQ(number, 100000);
  {
    kovtest::DialogDriver dialog("Ручная нумерация", [](HWND h) {
      SetDlgItemTextA(h, WDHandRenum::numberId, "7");
      PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    Command(175);
  }
  first->GetIdentInfo(prefix, number, section);
  // Still the 100000 accepted by the previous dialog; the 7 typed before Cancel is dropped.
  EXPECT_EQ(number, 100000);
}

TEST_F(SelectDialogs, ParametersChangeTheTextAndATypedPartChangesNothing) {
  Select({first});
  {
    kovtest::DialogDriver dialog("Параметры и корпус", [](HWND h) {
      EXPECT_EQ(Text(h, WDSymParam::partId), "P1");
      EXPECT_EQ(Text(h, WDSymParam::paramId), "R=1\r\nP=2");
      EXPECT_EQ(Text(h, WDSymParam::libraryId), "");
      // Typing a name does not choose a part: after OK the placement must still point to the same
      // part object, while the text beside it is taken over.
      SetDlgItemTextA(h, WDSymParam::partId, "OTHER");
      SetDlgItemTextA(h, WDSymParam::paramId, "R=4.7 кОм\r\nU=5");
      kovtest::SaveScreenshot(h, "wselectdialogs_params");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    Command(176);
  }
  EXPECT_EQ(std::string(first->param.Text()), "R=4.7 кОм\r\nU=5");
  EXPECT_EQ(first->package, part);
  // Unjournalled: no action was added.
  NCommon::NString last;
  // The journal may hold actions of earlier tests, so the check is on the name of the last one,
  // not on an empty journal.
  sheet->GetProject()->GetUndo()->GetActionName(last);
  EXPECT_NE(std::string(last.Text()), "Параметры");
  {
    kovtest::DialogDriver dialog("Параметры и корпус", [](HWND h) {
      SetDlgItemTextA(h, WDSymParam::paramId, "X=1");
      PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    Command(176);
  }
  // The text accepted by the first dialog, not the one from the setup: Cancel leaves X=1 behind.
  EXPECT_EQ(std::string(first->param.Text()), "R=4.7 кОм\r\nU=5");
}

}  // namespace
