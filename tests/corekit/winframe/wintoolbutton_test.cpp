// Tool buttons under Wine: layout of rows, hit test, commands posted to the main
// window, check and radio behaviour, disabled looks from the command states.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <vector>

#include "NFrameWindow.h"
#include "NMarkerWindow.h"
#include "NToolButton.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// The main window: answers command states from a table and records commands.
class MainProbe : public NProcedWindow {
 public:
  explicit MainProbe(HWND h) : NProcedWindow(h) {}
  // Ids without an entry count as enabled, so a test lists just the exceptions.
  int GetCommandState(int id) override {
    auto it = states.find(id);
    return it == states.end() ? 1 : it->second;
  }
  // Takes the id from the low word and reports the command as handled, without passing it to the
  // base class.
  bool WmCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return true;
  }
  // Static, so tests can set states and read commands without the window object; SetUp clears both
  // before each test.
  static std::map<int, int> states;
  static std::vector<int> commands;
};
std::map<int, int> MainProbe::states;
std::vector<int> MainProbe::commands;

// The default y of 12 is the middle of a button 24 pixels high.
LPARAM At(int x, int y = 12) { return MAKELPARAM(x, y); }

class ToolButtons : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitCommonControls(); }
  void SetUp() override {
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    mainClass =
        new NWindowClass<MainProbe>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                    static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, program, currentErrorHandler);
    main = mainClass->Create("tool test", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, 300, 100, program);
    ASSERT_TRUE(main);
    // The buttons post their commands to the program's main window, so it has to be set before a
    // test clicks anything.
    program->SetMainWnd(main);
    toolClass = new NWindowClass<NToolButtonWindow>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0,
                                                    program, currentErrorHandler);
    buttonClass = new NWindowClass<NButtonControlWindow>(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr,
                                                         0, program, currentErrorHandler);
    MainProbe::states.clear();
    MainProbe::commands.clear();
  }
  void TearDown() override {
    // Destroying the main window also destroys the tool windows inside it, so no window is left
    // when the classes are deleted.
    DestroyWindow(main->GetHWND());
    delete buttonClass;
    delete toolClass;
    delete mainClass;
    delete program;
  }
  // Returns null when the window could not be created, which the tests assert on before using it.
  NToolButtonWindow* MakeTools(const std::vector<NToolButtonInfo>& rows) {
    NToolButtonWindow* w = toolClass->Create("", main, WS_CHILD | WS_VISIBLE, 1, 0, 10, 10, 5, 5, program);
    if (w) w->SetButtons(rows.data(), static_cast<int>(rows.size()));
    return w;
  }
  // Commands are posted, not sent, so the queue is pumped before reading. The list is emptied on
  // return, and each call gives just the commands since the previous one.
  std::vector<int> Posted() {
    kovtest::PumpMessages(50);
    std::vector<int> c = MainProbe::commands;
    MainProbe::commands.clear();
    return c;
  }
  NProgram* program = nullptr;
  NWindowClass<MainProbe>* mainClass = nullptr;
  NWindowClass<NToolButtonWindow>* toolClass = nullptr;
  NWindowClass<NButtonControlWindow>* buttonClass = nullptr;
  MainProbe* main = nullptr;
};

TEST_F(ToolButtons, RowsLayOutWithSeparatorsAndClicksPostCommands) {
  NToolButtonWindow* w = MakeTools({{101, 0x480}, {0, 0x2000}, {116, 0x480}});
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ButtonCount(), 3);
  EXPECT_EQ(w->GetButton(0)->x, 0);
  // A button is 24 wide and a separator 6, so the offsets are 0, 24 and 24 + 6 = 30, and the total
  // width is 30 + 24 = 54.
  EXPECT_EQ(w->GetButton(1)->x, 24);
  EXPECT_EQ(w->GetButton(2)->x, 30);
  int width = 0, height = 0;
  w->GetWindowSize(width, height);
  EXPECT_EQ(width, 54);
  EXPECT_EQ(height, 24);
  EXPECT_EQ(w->HitTest(26), -1);  // over the separator

  // A press and release between 24 and 30 hits no button and must post nothing.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(26));
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(26));
  EXPECT_TRUE(Posted().empty());

  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(5));
  EXPECT_TRUE(w->GetButton(0)->IsDown());
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(5));
  EXPECT_FALSE(w->GetButton(0)->IsDown());
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(40));
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(40));
  EXPECT_EQ(Posted(), (std::vector<int>{101, 116}));

  // Tooltips: one tool per button with the tip style, its text from id + 6000.
  ASSERT_TRUE(w->GetToolTip());
  HWND tip = w->GetToolTip()->GetHWND();
  // The separator between the two buttons gets no tool.
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
  char text[80] = "";
  TOOLINFOA ti = {};
  ti.cbSize = 40;
  ti.hwnd = w->GetHWND();
  // A tool is found by its owner window and an id, here the command id of the button. Its text is
  // string 116 + 6000 = 6116.
  ti.uId = 116;
  ti.lpszText = text;
  SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&ti));
  EXPECT_STREQ(text, "Save");
  // No text buffer for this call, since just the rectangle is wanted. It must match the button's
  // place in the row, 30 to 54.
  ti.lpszText = nullptr;
  ASSERT_TRUE(SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(ti.rect.left, 30);
  EXPECT_EQ(ti.rect.right, 54);

  // Three buttons have indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_NERROR(w->DeleteButton(3, false), 0, "NToolButtonWindow.DeleteButton: неверный индекс");
  EXPECT_NERROR(w->AddButton(new NToolButton, false), 0, "NToolButtonWindow.AddButton: Не задана кнопка");
  // Removes the button and its tooltip tool. The separator moves to the front, leaving 6 + 24 = 30
  // pixels.
  w->DeleteButton(0, true);
  EXPECT_EQ(w->ButtonCount(), 2);
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  w->GetWindowSize(width, height);
  EXPECT_EQ(width, 30);
}

TEST_F(ToolButtons, ReleaseCommandsComeOnReleaseOrWhenTheMouseLeaves) {
  int bound = 0;
  NToolButtonWindow* w = MakeTools({{117, 0x100}, {116, 0x80}});
  ASSERT_TRUE(w);
  w->GetButton(0)->style |= NToolButton::styleBind;
  // The button reports through this pointer: it stores pressId, 118, when it goes down and its own
  // id, 117, when it comes up. Just the second is also posted as a command.
  w->GetButton(0)->bound = &bound;
  w->GetButton(0)->pressId = 118;
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(3));
  EXPECT_TRUE(Posted().empty());
  EXPECT_EQ(bound, 118);
  SendMessageA(w->GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, At(24));  // both ends count as inside
  EXPECT_TRUE(w->GetButton(0)->IsDown());
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(10));
  EXPECT_EQ(Posted(), std::vector<int>{117});
  EXPECT_EQ(bound, 117);

  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(3));
  // 25 is the first position outside the 0 to 24 span. Leaving counts as the release: the button
  // comes up and posts 117 at once, so the real button-up finds nothing to do.
  SendMessageA(w->GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, At(25));
  EXPECT_FALSE(w->GetButton(0)->IsDown());
  EXPECT_EQ(Posted(), std::vector<int>{117});
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(25));
  EXPECT_TRUE(Posted().empty());  // nothing held any more
}

TEST_F(ToolButtons, CheckAndRadioButtons) {
  // Offsets are 0 for the check button, 24 for the separator, 30, 54 and 78 for the radio group,
  // and 102 for the disabled button.
  NToolButtonWindow* w = MakeTools({{101, 0x90}, {0, 0x2000}, {120, 0xE1}, {121, 0xA0}, {122, 0xA0}, {116, 0x82}});
  ASSERT_TRUE(w);
  // Check button: toggles, posting its command when it goes down.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(2));
  EXPECT_TRUE(w->GetButton(0)->IsDown());
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(2));
  EXPECT_TRUE(w->GetButton(0)->IsDown());
  // The second press raises the button without posting, so the two presses together leave a single
  // 101.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(2));
  EXPECT_FALSE(w->GetButton(0)->IsDown());
  EXPECT_EQ(Posted(), std::vector<int>{101});

  // Radio group of three: the first starts down.
  ASSERT_TRUE(w->GetButton(2)->IsDown());
  int third = w->GetButton(4)->x + 5;
  // Pressing one radio button raises the one that was down. Just the newly pressed button posts,
  // so 122 arrives alone.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(third));
  SendMessageA(w->GetHWND(), WM_LBUTTONUP, 0, At(third));
  EXPECT_FALSE(w->GetButton(2)->IsDown());
  EXPECT_FALSE(w->GetButton(3)->IsDown());
  EXPECT_TRUE(w->GetButton(4)->IsDown());
  EXPECT_EQ(Posted(), std::vector<int>{122});
  // A radio button that is already down stays down and posts nothing; the group cannot be left
  // without a choice by clicking.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(third));
  EXPECT_TRUE(w->GetButton(4)->IsDown());
  EXPECT_TRUE(Posted().empty());
  int second = w->GetButton(3)->x + 5;
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(second));
  EXPECT_TRUE(w->GetButton(3)->IsDown());
  EXPECT_FALSE(w->GetButton(4)->IsDown());
  // The disabled button behind the group ignores clicks and stays out of it.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(w->GetButton(5)->x + 5));
  EXPECT_FALSE(w->GetButton(5)->IsDown());
  EXPECT_TRUE(w->GetButton(3)->IsDown());
  EXPECT_EQ(Posted(), std::vector<int>{121});
}

TEST_F(ToolButtons, CommandStatesDecideTheLooksAfterARefresh) {
  NButtonControlWindow* w = buttonClass->Create("", main, WS_CHILD | WS_VISIBLE, 2, 0, 10, 10, 5, 5, program);
  ASSERT_TRUE(w);
  NToolButtonInfo rows[] = {{101, 0x480}, {116, 0x480}};
  w->SetButtons(rows, 2);
  // Paints at once instead of waiting for the queue, because the pixels are read straight after.
  UpdateWindow(w->GetHWND());
  HDC dc = GetDC(w->GetHWND());
  EXPECT_EQ(GetPixel(dc, 12, 12), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 24 + 12, 12), RGB(0, 0, 255));
  ReleaseDC(w->GetHWND(), dc);

  MainProbe::states[116] = 0;  // disabled
  MainProbe::states[101] = 3;  // enabled and checked
  // Makes the button windows take up the changed states. UpdateWindow then paints the new looks
  // before they are read.
  RefreshButtonWindows();
  UpdateWindow(w->GetHWND());
  EXPECT_TRUE(w->GetButton(1)->IsDisabled());
  EXPECT_FALSE(w->GetButton(0)->IsDisabled());
  EXPECT_TRUE(w->GetButton(0)->IsDown());
  dc = GetDC(w->GetHWND());
  // The disabled picture is a silhouette in the shadow colour on its background.
  EXPECT_EQ(GetPixel(dc, 24 + 12, 12), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(GetPixel(dc, 24 + 3, 3), RGB(192, 192, 192));
  // The pressed picture is shifted by one pixel and has its dark edge.
  EXPECT_EQ(GetPixel(dc, 1, 10), RGB(128, 128, 128));
  // Position 6 shows background and 7 the picture, which is how the shift by one pixel appears at
  // the near corner.
  EXPECT_EQ(GetPixel(dc, 6, 6), RGB(192, 192, 192));
  EXPECT_EQ(GetPixel(dc, 7, 7), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 18, 18), RGB(255, 0, 0));
  ReleaseDC(w->GetHWND(), dc);
  // 30 lies in the second button, which starts at 24 and is now disabled, so no command may come.
  SendMessageA(w->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, At(30));
  EXPECT_TRUE(Posted().empty());
  kovtest::SaveScreenshot(main->GetHWND(), "toolbuttons");
  // Compared with an earlier count rather than a fixed number, so the test does not depend on what
  // else is in the list.
  int listed = buttonWindowList.Count();
  EXPECT_GE(buttonWindowList.IndexOf(w), 0);
  // A destroyed window has to leave the list, or a later refresh would reach an object that is
  // gone.
  DestroyWindow(w->GetHWND());
  EXPECT_EQ(buttonWindowList.Count(), listed - 1);
}

}  // namespace
