// Frame window, control bars, splitter and menus under Wine.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "NControlBar.h"
#include "NFrameWindow.h"
#include "NMenu.h"
#include "NSplitterWindow.h"
#include "NToolButton.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// Drives a real frame window, control bars, splitters and menus by direct calls and sent messages,
// then reads back positions, status text and exit codes. The Frame fixture gives each test a
// program, three window classes and a visible 600 by 400 popup registered as the main window.
// Window classes come before the windows made from them and are deleted after the frame is
// destroyed. The frame subclass records status text and size messages in static members, which
// outlive a single window and so need resetting. The last test uses its own program object and a
// real message loop instead of the fixture.
class TestFrame : public NFrameWindow {
 public:
  // A nonzero exit code lets the loop test tell the frame's own value from a default of 0.
  explicit TestFrame(HWND h) : NFrameWindow(h) { exitCode = 7; }
  void SetStatusText(const char* text) override { status = text; }
  // Bit 0 means enabled and bit 1 checked: 101 is enabled, 116 is enabled and checked (1 + 2 = 3),
  // other ids are disabled.
  int GetCommandState(int id) override { return id == 101 ? 1 : id == 116 ? 3 : 0; }
  // Counts the message before the base class handles it, so a layout that keeps asking for another
  // pass shows up as a growing count.
  bool WmSize(WPARAM wParam, LPARAM lParam) override {
    ++sizes;
    return NFrameWindow::WmSize(wParam, lParam);
  }
  static std::string status;
  // SetUp clears the status text but not this counter, so a test that reads it must zero it first.
  static int sizes;
};
std::string TestFrame::status;
int TestFrame::sizes;

// A plain child window of a given size, for bar items and panes.
class Box : public NProcedWindow {
 public:
  explicit Box(HWND h) : NProcedWindow(h) {}
};

struct Placement {
  int x, y, w, h;
};
// Gives the outer rectangle of a child in its parent's client coordinates. Just the corner is
// converted, because width and height are differences and do not change with the origin.
Placement PlaceOf(NWindow* w) {
  RECT r;
  GetWindowRect(w->GetHWND(), &r);
  POINT p = {r.left, r.top};
  ScreenToClient(GetParent(w->GetHWND()), &p);
  return {p.x, p.y, r.right - r.left, r.bottom - r.top};
}

class Frame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitCommonControls(); }
  void SetUp() override {
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    frameClass =
        new NWindowClass<TestFrame>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                    static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, program, currentErrorHandler);
    boxClass =
        new NWindowClass<Box>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                              static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), 0, program, currentErrorHandler);
    splitClass = new NWindowClass<NSplitterWindow>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                                   static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, program,
                                                   currentErrorHandler);
    // A popup style without border or caption makes the client area the full 600 by 400, so the
    // tests can use these numbers directly.
    frame = frameClass->Create("frame", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 600, 400, program);
    ASSERT_TRUE(frame);
    program->SetMainWnd(frame);
    TestFrame::status.clear();
  }
  void TearDown() override {
    // A test may already have destroyed the frame, so the handle is checked before it is destroyed
    // here.
    if (IsWindow(frame->GetHWND())) {
      frame->exitCode = 0;
      DestroyWindow(frame->GetHWND());
    }
    MSG m;
    // Empties the thread's queue, a WM_QUIT included, so nothing left by this frame reaches the
    // next test on the same thread.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    // The windows are gone by now. The program goes last because the classes were constructed with
    // it.
    delete splitClass;
    delete boxClass;
    delete frameClass;
    delete program;
  }
  // The size includes the border, so PlaceOf returns the same w and h until a layout changes them.
  // The box is destroyed together with its parent window.
  Box* MakeBox(NWindow* parent, int w, int h) {
    return boxClass->Create("", parent, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0, w, h, program);
  }
  NProgram* program = nullptr;
  NWindowClass<TestFrame>* frameClass = nullptr;
  NWindowClass<Box>* boxClass = nullptr;
  NWindowClass<NSplitterWindow>* splitClass = nullptr;
  TestFrame* frame = nullptr;
};

// Items start at a margin of 1 and follow each other without a gap: 1, then 1 + 30 = 31, then 61.
TEST_F(Frame, ControlBarFlowsItsWindowsIntoRows) {
  NControlBar* bar = frame->CreateControlBar(50);
  ASSERT_TRUE(bar);
  Box* a = MakeBox(bar, 30, 20);
  Box* b = MakeBox(bar, 30, 20);
  Box* c = MakeBox(bar, 30, 20);
  bar->Add(NBarItem::newRow, a);  // a first item opens no empty row
  bar->Add(0, b);
  bar->Add(0, c);
  bar->Arrange(70, 400);
  Placement pa = PlaceOf(a), pb = PlaceOf(b), pc = PlaceOf(c), pbar = PlaceOf(bar);
  EXPECT_EQ(pa.x, 1);
  EXPECT_EQ(pa.y, 1);
  EXPECT_EQ(pb.x, 31);
  EXPECT_EQ(pb.y, 1);
  EXPECT_EQ(pc.x, 1);  // 61 + 30 >= 70
  // The second row starts one pixel below the first: 1 + 20 + 1 = 22. With a margin below it the
  // bar is 22 + 20 + 1 = 43 high.
  EXPECT_EQ(pc.y, 22);
  EXPECT_EQ(pbar.w, 70);
  EXPECT_EQ(pbar.h, 43);

  // A stretched item takes the rest of its row.
  bar->Remove(c);
  // Flags are given when an item is added, so changing them means removing the item and adding it
  // again, now at the end.
  bar->Add(NBarItem::stretch, c);
  bar->Arrange(200, 400);
  pc = PlaceOf(c);
  EXPECT_EQ(pc.x, 61);
  // From x 61 to the right margin: 200 - 61 - 1 = 138. Without b the item starts at 31 and gets
  // 200 - 31 - 1 = 168.
  EXPECT_EQ(pc.w, 138);
  bar->Remove(b);
  bar->Arrange(200, 400);
  EXPECT_EQ(PlaceOf(c).x, 31);
  EXPECT_EQ(PlaceOf(c).w, 168);
  // On a row of its own it spans the bar.
  bar->Remove(c);
  bar->Add(NBarItem::newRow | NBarItem::stretch, c);
  bar->Arrange(200, 400);
  EXPECT_EQ(PlaceOf(c).x, 1);
  EXPECT_EQ(PlaceOf(c).w, 198);

  EXPECT_EQ(bar->IndexOf(b), -1);
  // b goes between a and c, so its index is 1. A null neighbour is not a member of the bar and
  // raises an error.
  bar->InsertAfter(0, b, a);
  EXPECT_EQ(bar->IndexOf(b), 1);
  EXPECT_NERROR(bar->InsertAfter(0, b, nullptr), 0, "NControlBar::InsertAfter: after не является членом Bar");
}

TEST_F(Frame, BarsAndClientAreLaidOutOnResize) {
  NControlBar* top = frame->CreateControlBar(51);
  NControlBar* bottom = frame->CreateControlBar(52);
  ASSERT_TRUE(top && bottom);
  NButtonControlWindow* tools = frame->CreateButtonControlWindow(top, 60);
  ASSERT_TRUE(tools);
  NToolButtonInfo rows[] = {{101, 0x480}, {0, 0x2000}, {116, 0x480}};
  tools->SetButtons(rows, 3);
  top->Add(0, tools);
  Box* status = MakeBox(bottom, 100, 24);
  bottom->Add(NBarItem::stretch, status);
  NSplitterWindow* split = splitClass->Create("", frame, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 10, 10, program);
  ASSERT_TRUE(split);
  // Each setter lays the frame out itself; the positions below are read without an explicit
  // Arrange or a resize.
  frame->SetTopBar(top, true);
  frame->SetBottomBar(bottom, true);
  frame->SetClient(split);
  EXPECT_EQ(top->GetSide(), 2);
  EXPECT_EQ(bottom->GetSide(), 3);

  Placement pt = PlaceOf(top), pb = PlaceOf(bottom), pc = PlaceOf(split);
  EXPECT_EQ(pt.y, 0);
  EXPECT_EQ(pt.w, 600);
  // The tools are 24 high and the bar adds a margin of 1 above and below. The client gets what
  // both bars leave: 400 - 26 - 26 = 348.
  EXPECT_EQ(pt.h, 26);
  EXPECT_EQ(pb.h, 26);
  EXPECT_EQ(pb.y, 374);  // 400 - 26
  EXPECT_EQ(pc.y, 26);
  EXPECT_EQ(pc.h, 348);
  EXPECT_EQ(pc.w, 600);
  EXPECT_EQ(PlaceOf(status).w, 598);

  // A resize lays everything out again, and settles: each bar that changes size
  // asks once more, and nothing after that.
  TestFrame::sizes = 0;
  SetWindowPos(frame->GetHWND(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
  // The extra layout passes arrive through the queue and have to be pumped before counting. The
  // limit is the resize itself plus one request from each of two bars.
  kovtest::PumpMessages(50);
  EXPECT_LE(TestFrame::sizes, 3);
  EXPECT_EQ(PlaceOf(bottom).y, 274);
  EXPECT_EQ(PlaceOf(bottom).w, 500);
  EXPECT_EQ(PlaceOf(split).h, 248);
  EXPECT_EQ(PlaceOf(status).w, 498);

  // The splitter in the client: two panes side by side.
  Box* left = MakeBox(split, 10, 10);
  Box* right = MakeBox(split, 10, 10);
  split->SetFirstPane(left);
  split->SetSecondPane(right);
  // The first pane gets 300 thousandths of 500, which is 150. The bar is 5 wide, so the second
  // starts at 155 and keeps 345.
  split->SetProportions(300, 100);
  EXPECT_EQ(PlaceOf(left).w, 150);
  EXPECT_EQ(PlaceOf(right).x, 155);
  EXPECT_EQ(PlaceOf(right).w, 345);
  kovtest::PumpMessages(50);
  std::string shot = kovtest::SaveScreenshot(frame->GetHWND(), "frame");
  EXPECT_FALSE(shot.empty());

  // Replacing the bottom bar destroys the old one when asked.
  HWND oldBottom = bottom->GetHWND();
  frame->SetBottomBar(nullptr, true);
  EXPECT_FALSE(IsWindow(oldBottom));
  EXPECT_EQ(PlaceOf(split).h, 274);
}

// The limit of 100 thousandths applies at both ends: with an extent of 400 the bar stays between
// 40 and 360.
TEST_F(Frame, SplitterClampsTheBarBetweenItsLimits) {
  NSplitterWindow* split = splitClass->Create("", frame, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 400, 200, program);
  ASSERT_TRUE(split);
  Box* first = MakeBox(split, 10, 10);
  Box* second = MakeBox(split, 10, 10);
  split->SetFirstPane(first);
  split->SetSecondPane(second);
  split->SetProportions(500, 100);
  EXPECT_EQ(split->GetBarPosition(), 200);
  HWND h = split->GetHWND();
  // The press lands 2 pixels inside the bar at 200 and that offset is kept while dragging, so the
  // mouse at 252 puts the bar at 250.
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(202, 50));
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(252, 50));
  EXPECT_EQ(split->GetBarPosition(), 250);
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 50));
  EXPECT_EQ(split->GetBarPosition(), 360);
  EXPECT_EQ(split->GetBarPerMille(), 900);
  EXPECT_EQ(PlaceOf(first).w, 360);
  EXPECT_EQ(PlaceOf(second).x, 365);
  EXPECT_EQ(PlaceOf(second).w, 35);
  // The cast packs -300 into 16 bits, as Windows does for a captured mouse left of the window.
  // Read as unsigned it would be 65236 and clamp to 360 instead of 40. The release also moves the
  // bar.
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(-300), 50));
  EXPECT_EQ(split->GetBarPosition(), 40);
  EXPECT_EQ(split->GetBarPerMille(), 100);
  // Not dragging: the mouse moves nothing.
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(300, 50));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(300, 50));
  EXPECT_EQ(split->GetBarPosition(), 40);

  // Stacked panes: the extent is the height; a resize keeps the fraction.
  split->SetHorizontal(true);
  split->SetProportions(250, 100);
  EXPECT_EQ(split->GetBarPosition(), 50);
  EXPECT_EQ(PlaceOf(first).h, 50);
  EXPECT_EQ(PlaceOf(second).y, 55);
  // The stored fraction of 250 thousandths is applied to the new height: 400 / 4 = 100, leaving
  // 400 - 105 = 295 below the bar.
  SetWindowPos(h, nullptr, 0, 0, 400, 400, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(split->GetBarPosition(), 100);
  EXPECT_EQ(PlaceOf(second).h, 295);
}

TEST_F(Frame, HighlightedCommandsShowTheirStatusString) {
  SendMessageA(frame->GetHWND(), WM_MENUSELECT, MAKEWPARAM(101, MF_HILITE), 0);
  EXPECT_EQ(TestFrame::status, "Open a project");
  // With MF_POPUP the low word is a submenu position, not a command. 116 has a string of its own,
  // as the last step shows, so ignoring the flag would change the text.
  SendMessageA(frame->GetHWND(), WM_MENUSELECT, MAKEWPARAM(116, MF_HILITE | MF_POPUP), 0);
  EXPECT_EQ(TestFrame::status, "Open a project");
  SendMessageA(frame->GetHWND(), WM_MENUSELECT, MAKEWPARAM(0, MF_SEPARATOR), 0);
  EXPECT_EQ(TestFrame::status, "Open a project");
  SendMessageA(frame->GetHWND(), WM_MENUSELECT, MAKEWPARAM(555, MF_HILITE), 0);  // no such string
  EXPECT_EQ(TestFrame::status, "Open a project");
  SendMessageA(frame->GetHWND(), WM_MENUSELECT, MAKEWPARAM(116, MF_HILITE), 0);
  EXPECT_EQ(TestFrame::status, "Save the project");
}

TEST_F(Frame, LoadedMenuTakesTheBitmapsOfItsCommands) {
  NLoadedMenu menu(200, program);
  HMENU file = GetSubMenu(menu.GetHMenu(), 0);
  ASSERT_TRUE(file);
  menu.LoadItemBitmaps();
  EXPECT_EQ(menu.BitmapCount(), 2);  // 101 and 116 have bitmaps, 130 none
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_CHECKMARKS;
  // FALSE means lookup by command id, which also searches submenus, so the top-level handle is
  // enough.
  ASSERT_TRUE(GetMenuItemInfoA(menu.GetHMenu(), 101, FALSE, &mi));
  EXPECT_TRUE(mi.hbmpUnchecked);
  EXPECT_EQ(mi.hbmpUnchecked, mi.hbmpChecked);
  ASSERT_TRUE(GetMenuItemInfoA(menu.GetHMenu(), 116, FALSE, &mi));
  EXPECT_TRUE(mi.hbmpUnchecked);
  ASSERT_TRUE(GetMenuItemInfoA(menu.GetHMenu(), 130, FALSE, &mi));
  EXPECT_FALSE(mi.hbmpUnchecked);
  {
    // The inner scope ends the wrapper's life before IsMenu checks that the submenu survived it.
    NMenu borrowed(file);  // a submenu: not ours to destroy
    borrowed.SetItemState(MFS_GRAYED, 1);
  }
  EXPECT_TRUE(IsMenu(file));
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  EXPECT_NERROR(NLoadedMenu(999, program), 0, "NMenu.NMenu: Не указано меню");
  EXPECT_NERROR(NLoadedMenu(200, nullptr), 0, "NMenu.LoadMenu: не указан модуль для загрузки");
}

class QuitProgram : public NProgram {
 public:
  QuitProgram() : NProgram(GetModuleHandleA(nullptr), SW_SHOW, "") {}
  bool InitInstance() override {
    cls = new NWindowClass<TestFrame>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0, this,
                                      currentErrorHandler);
    TestFrame* f = cls->Create("quit", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 100, 100, this);
    if (!f) return false;
    SetMainWnd(f);
    // Posted rather than sent: the close waits in the queue until the loop runs, so the frame is
    // destroyed inside Run.
    PostMessageA(f->GetHWND(), WM_CLOSE, 0, 0);
    return true;
  }
  // The class object goes before the base NProgram part it was constructed with.
  ~QuitProgram() override { delete cls; }
  NWindowClass<TestFrame>* cls = nullptr;
};

TEST(FrameLoop, DestroyingTheFrameEndsRunWithItsExitCode) {
  QuitProgram p;
  EXPECT_EQ(p.Run(), 7);
}

}  // namespace
