// The select mode in a graphic window of the test's own frame: a sheet with
// the line (0,0)-(1000,0) clicked, dragged, undone, turned and banded through
// real mouse and key messages; its prompt, guide page and cursors read back
// from the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "KovObj.h"
#include "NHHelpSystem.h"
#include "framefixture.h"
#include "mwselect.h"
#include "userconfig.h"
#include "wpropbox.h"
#include "wdcoord.h"
#include "wguider.h"

namespace {

using namespace framefixture;

const char* const kNone = "Нет выбранных элементов";
const char* const kPresent = "Имеются выбранные элементы. Их можно переносить, копировать и изменять";

DSheetPic* sheet;
DLinePic* line;
WGraphWindow* graph;

class SelectModeScenario : public FrameSuite {
 protected:
  static void SetUpTestSuite() {
    FrameStart start;
    start.firstStart = true;  // another test's profile beside this one would change the frame
    start.help = {"MSelect.htm", "guider\\G0SelectNone.htm", "guider\\G0SelectPresent.htm"};
    graph = StartWithSheet(start, "Выбор", sheet, [](DProjectPic* project, DSheetPic* sheet) {
      UserConfig* profile = frame->GetProfile();
      profile->shell.snapToGrid = 1;
      profile->envir.showHints = 0;
      DLineProp prop(0, 0, 0);
      line = new DLinePic(DPoint(0, 0), DPoint(1000, 0), prop);
      sheet->Insert(line);
      // A placed symbol: its line from (2000,-500) to (2000,0).
      DSymbolPic* symbol = new DSymbolPic("SYM", "");
      symbol->originSet = 1;
      project->Insert(symbol);
      symbol->SetNumSection(1);
      symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 500), prop));
      DSymImpProp placement;
      placement.angle = DAngle(0);
      placement.mirror = 0;
      sheet->Insert(new DSymImpPic(DPoint(2000, -500), placement, "COMP", symbol, nullptr, ""));
    });
    ASSERT_TRUE(graph);
    // The line across the middle of the window, a quarter of its width long.
    Frame(graph, DPoint(500, 0), 4000.0);
  }

  static WinSelectMode* Mode() { return dynamic_cast<WinSelectMode*>(graph->GetActiveMode()); }
  static LPARAM At(int x, int y) {
    POINT p = graph->WorldToClient(x, y);
    return MAKELPARAM(p.x, p.y);
  }
  static void Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    SendMessageA(graph->GetHWND(), msg, wParam, lParam);
    UpdateWindow(graph->GetHWND());
  }
  static void Click(int x, int y) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    Send(WM_LBUTTONUP, 0, At(x, y));
  }
  // The window sets the cursor before the mode sees the move: twice, so it follows.
  static void Hover(int x, int y, WPARAM keys = 0) {
    Send(WM_MOUSEMOVE, keys, At(x, y));
    Send(WM_MOUSEMOVE, keys, At(x, y));
  }
  static void Key(int key) {
    Send(WM_KEYDOWN, key, 0);
    Send(WM_KEYUP, key, 0);
  }
  // The window's undo (215): the selection is released before the journal goes back.
  static void Undo() { Send(WM_COMMAND, 215, 0); }
  static std::string Status() {
    return kovtest::WindowText(GetDlgItem(frame->GetMessageLine()->GetHWND(), WDMessage::textId));
  }
  static std::string GuidePage() {
    NHObject* shown = frame->GetGuider()->object;
    return shown ? std::string(shown->name) : "-";
  }
  static HCURSOR Cursor(int id) { return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)); }
  static std::string Ends(const std::string& page) { return "help\\guider\\" + page; }
  static bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(SelectModeScenario, ClickDragUndoAndTurn) {
  ASSERT_TRUE(Mode());
  // Every cursor of the mode is a resource of the program.
  for (int id : {80, 81, 82, 83, 84, 85, 86, 97}) EXPECT_TRUE(Cursor(id)) << id;

  Hover(500, 0);
  EXPECT_EQ(GetCursor(), Cursor(83));
  Hover(500, 1500);
  EXPECT_EQ(GetCursor(), Cursor(80));
  Click(500, 0);
  EXPECT_EQ(Status(), kPresent);
  EXPECT_TRUE(EndsWith(GuidePage(), Ends("G0SelectPresent.htm"))) << GuidePage();
  ASSERT_EQ(Mode()->selection.Count(), 1);
  Hover(750, 0);
  EXPECT_EQ(GetCursor(), Cursor(81));
  Shot(graph->GetHWND(), "wselectmode_selected");
  kovtest::PumpMessages(100);
  Shot(frame->GetHWND(), "wselectmode_frame");

  // Dragged by (500,500): the line moves while the button is held.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, At(500, 0));
  Send(WM_MOUSEMOVE, MK_LBUTTON, At(750, 250));
  EXPECT_EQ(Mode()->state, DSelectMode::stMove);
  Send(WM_MOUSEMOVE, MK_LBUTTON, At(1000, 500));
  EXPECT_EQ(GetCursor(), Cursor(85));
  Send(WM_LBUTTONUP, 0, At(1000, 500));
  EXPECT_EQ(line->a, DPoint(500, 500));
  EXPECT_EQ(line->b, DPoint(1500, 500));
  EXPECT_EQ(Mode()->state, DSelectMode::stPresent);
  Undo();
  EXPECT_EQ(line->a, DPoint(0, 0));
  EXPECT_EQ(line->b, DPoint(1000, 0));
  EXPECT_EQ(Mode()->selection.Count(), 0);
  EXPECT_EQ(Status(), kNone);
  EXPECT_TRUE(EndsWith(GuidePage(), Ends("G0SelectNone.htm"))) << GuidePage();
  EXPECT_TRUE(sheet->GetProject()->GetUndo()->IsEmpty());

  // F7 with the pointer at (0,0): a quarter turn counter-clockwise, one action.
  Click(500, 0);
  Hover(0, 0);
  Key(VK_F7);
  EXPECT_EQ(line->a, DPoint(0, 0));
  EXPECT_EQ(line->b, DPoint(0, 1000));
  Undo();
  EXPECT_EQ(line->b, DPoint(1000, 0));
  EXPECT_TRUE(sheet->GetProject()->GetUndo()->IsEmpty());
}

TEST_F(SelectModeScenario, TheBandIsDottedAndSelectsWhatItCrosses) {
  Click(-1500, 1000);
  ASSERT_EQ(Mode()->selection.Count(), 0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, At(-500, 500));
  Send(WM_MOUSEMOVE, MK_LBUTTON, At(-250, 250));
  Send(WM_MOUSEMOVE, MK_LBUTTON, At(250, -500));
  EXPECT_EQ(Mode()->state, DSelectMode::stRect);
  EXPECT_EQ(GetCursor(), Cursor(86));
  // The band's corners on screen: inverted pixels, not the background, along its top edge.
  HDC dc = GetDC(graph->GetHWND());
  POINT a = graph->WorldToClient(-500, 500), b = graph->WorldToClient(250, -500);
  COLORREF background = static_cast<COLORREF>(frame->GetProfile()->shell.colors[UserShellConfig::colorBackground]);
  int marked = 0, plain = 0;
  for (int x = a.x + 2; x < b.x - 2; ++x) (GetPixel(dc, x, a.y) == background ? plain : marked)++;
  ReleaseDC(graph->GetHWND(), dc);
  // Dotted: some of the edge is drawn, some is not.
  EXPECT_GT(marked, 3);
  EXPECT_GT(plain, 3);
  Shot(graph->GetHWND(), "wselectmode_band");
  Send(WM_LBUTTONUP, 0, At(250, -500));
  EXPECT_EQ(Mode()->selection.Count(), 1);
  EXPECT_EQ(Status(), kPresent);
  Click(-1500, 1000);
  EXPECT_EQ(Mode()->selection.Count(), 0);
}

// A Ctrl-drag copies: the copy ends selected, one undo takes it away.
TEST_F(SelectModeScenario, CtrlDragCopiesAndSelectsTheCopy) {
  Click(500, 0);
  Send(WM_KEYDOWN, VK_CONTROL, 0);
  Hover(500, 0, MK_CONTROL);
  EXPECT_EQ(GetCursor(), Cursor(82));
  Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, At(500, 0));
  Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, At(500, 500));
  EXPECT_EQ(Mode()->state, DSelectMode::stCopy);
  Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, At(500, 750));
  EXPECT_EQ(GetCursor(), Cursor(84));
  Send(WM_LBUTTONUP, MK_CONTROL, At(500, 1000));
  Send(WM_KEYUP, VK_CONTROL, 0);
  ASSERT_EQ(sheet->graphics.Count(), 2);
  ASSERT_EQ(Mode()->selection.Count(), 1);
  EXPECT_NE(Mode()->selection.At(0), line);
  EXPECT_EQ(dynamic_cast<DLinePic*>(Mode()->selection.At(0))->a, DPoint(0, 1000));
  EXPECT_EQ(Mode()->copySource, nullptr);
  Undo();
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(Mode()->selection.Count(), 0);
  Click(500, 0);
  EXPECT_EQ(Mode()->selection.Count(), 1);
  Click(-1500, 1000);
}

// The frame shows the bar of what is selected; nothing selected keeps the shown bar.
TEST_F(SelectModeScenario, TheBarFollowsTheSelection) {
  ASSERT_TRUE(frame->GetPropBox());
  Click(2000, -250);
  ASSERT_EQ(Mode()->selection.Count(), 1);
  EXPECT_EQ(Mode()->selection.At(0)->GetObjType(), otSymImp);
  EXPECT_EQ(frame->GetPropBox()->GetKind(), 11);
  Shot(frame->GetHWND(), "wselectmode_symbolbar");
  Click(500, 0);
  EXPECT_EQ(frame->GetPropBox()->GetKind(), 3);
  Click(-1500, 1000);
  EXPECT_EQ(Mode()->selection.Count(), 0);
  EXPECT_EQ(frame->GetPropBox()->GetKind(), 3);
}

TEST_F(SelectModeScenario, RightClicksEscapeAndDelete) {
  Click(500, 0);
  // Over an object the context menu opens; Escape closes it.
  std::thread closer([] {
    if (HWND menu = kovtest::FindOwnWindow("#32768", 3000)) PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  Send(WM_RBUTTONDOWN, MK_RBUTTON, At(500, 0));
  closer.join();
  EXPECT_EQ(Mode()->selection.Count(), 1);
  Key(VK_ESCAPE);
  EXPECT_EQ(Mode()->selection.Count(), 1);
  Send(WM_RBUTTONDOWN, MK_RBUTTON, At(-1500, 1000));
  EXPECT_EQ(Mode()->selection.Count(), 0);
  EXPECT_EQ(Status(), kNone);
  // No tool ran before: the window stays in its select mode.
  Send(WM_RBUTTONDOWN, MK_RBUTTON, At(-1500, 1000));
  EXPECT_EQ(graph->GetActiveMode(), graph->GetSelectMode());

  // Delete is one action; undone, the line is back and nothing is selected.
  DLineProp prop(0, 0, 0);
  sheet->Insert(new DLinePic(DPoint(0, 1000), DPoint(1000, 1000), prop));
  Click(500, 1000);
  ASSERT_EQ(Mode()->selection.Count(), 1);
  Key(VK_DELETE);
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(Mode()->selection.Count(), 0);
  Undo();
  ASSERT_EQ(sheet->graphics.Count(), 2);
  EXPECT_EQ(Mode()->selection.Count(), 0);
  Click(500, 1000);
  Key(VK_DELETE);
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(sheet->graphics[0], line);
}

TEST_F(SelectModeScenario, HelpShowsTheSelectPage) {
  SendMessageA(graph->GetHWND(), WM_HELP, 0, 0);
  NHHelpSystem* help = frame->GetHelpSystem();
  ASSERT_TRUE(help);
  EXPECT_EQ(help->GetPage(), std::string(program->GetFolder()) + "help\\MSelect.htm");
  kovtest::PumpMessages(200);
  if (help->GetWindow()) {
    Shot(help->GetWindow(), "wselectmode_help");
    SendMessageA(help->GetWindow(), WM_CLOSE, 0, 0);
  }
}

}  // namespace
