// The frame's own commands and their states, help for menu items, the About
// dialog, the modes' notifications and the property boxes, in the test's process.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "NHHelpSystem.h"
#include "dautomation.h"
#include "dprop.h"
#include "framefixture.h"
#include "userconfig.h"
#include "wdabout.h"
#include "wframe.h"
#include "wprogram.h"
#include "wprojectwindow.h"
#include "wpropbox.h"
#include "wsplitterwindow.h"

namespace {

using namespace framefixture;

// A box of the trace kind that remembers what it was given.
struct RecordingBox : WPropBox {
  RecordingBox() : WPropBox(WDPPlug::resourceId) { ++made; }
  int GetKind() override { return 16; }
  void SetProps(DProp* p) override { shown = p; }
  void GetProps(DProp* p) override { read = p; }
  static int made;
  static DProp* shown;
  static DProp* read;
};
int RecordingBox::made = 0;
DProp* RecordingBox::shown = nullptr;
DProp* RecordingBox::read = nullptr;
WPropBox* MakeRecording() { return new RecordingBox; }

}  // namespace

// No frame: nothing to send to.
TEST(WFrameCommandsWithoutFrame, AutomationAnswersZero) { EXPECT_EQ(DAutomation(ShowPropBox, 2, 0, nullptr), 0); }

// One frame for the suite, in the order below: each test goes on from the state
// the one before left (the last closes the frame).
class WFrameCommands : public FrameSuite {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartFrame(FirstStart({"Contens.htm", "guider\\Guider.htm", "guider\\GuidFirst.htm"})));
  }
  // The probe's master stays in the frame's list: its library goes after the frame.
  static void TearDownTestSuite() {
    std::string profile = std::string(program->GetFolder()) + UserName() + ".kcfg";
    FrameSuite::TearDownTestSuite();
    DeleteFileA(profile.c_str());
    if (probe) FreeLibrary(probe);
    probe = nullptr;
  }
  static HMODULE probe;
};
HMODULE WFrameCommands::probe = nullptr;

TEST_F(WFrameCommands, CommandStates) {
  // States of the frame's own commands.
  for (int id : {104, 118, 163, 165, 166, 240, 245, 249}) EXPECT_EQ(frame->GetCommandState(id), 1) << id;
  EXPECT_EQ(frame->GetCommandState(210), 0);
  EXPECT_EQ(frame->GetPathMenuId(), 240);
}

TEST_F(WFrameCommands, RecentProjectsEndTheFileMenu) {
  HWND h = frame->GetHWND();
  // The recent projects end the first popup as 240 onward; 242 opens the third.
  for (const char* path : {"C:\\nowhere\\c.kvp", "C:\\nowhere\\b.kvp", "C:\\nowhere\\a.kvp"})
    frame->GetProfile()->AddPrevPath(path);
  HMENU file = GetSubMenu(GetMenu(h), 0);
  SendMessageA(h, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
  int items = GetMenuItemCount(file);
  ASSERT_GE(items, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<int>(GetMenuItemID(file, items - 3 + i)), 240 + i) << i;
  kovtest::BoxWatch missing;
  kovtest::WatchForBox(&missing);
  SendMessageA(h, WM_COMMAND, 242, 0);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(missing.seen);
  const std::string head = "Не могу открыть файл!\n\"C:\\nowhere\\c.kvp\"\n";
  EXPECT_EQ(missing.text.substr(0, head.size()), head);
}

TEST_F(WFrameCommands, GuidePaneToggles) {
  HWND h = frame->GetHWND();
  // 211 hides the guide pane and shows it again.
  EXPECT_EQ(frame->GetCommandState(211), 3);
  SendMessageA(h, WM_COMMAND, 211, 0);
  EXPECT_EQ(frame->GetCommandState(211), 1);
  SendMessageA(h, WM_COMMAND, 211, 0);
  EXPECT_EQ(frame->GetCommandState(211), 3);
}

TEST_F(WFrameCommands, HelpForAMenuItem) {
  HWND h = frame->GetHWND();
  // Help for a menu item.
  HELPINFO info = {sizeof(HELPINFO), HELPINFO_MENUITEM, 153, nullptr, 0, {0, 0}};
  SendMessageA(h, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  HWND help = frame->GetHelpSystem()->GetWindow();
  ASSERT_TRUE(help);
  EXPECT_NE(kovtest::WindowText(help).find("NMenu153.htm"), std::string::npos) << kovtest::WindowText(help);
  SendMessageA(help, WM_CLOSE, 0, 0);
}

TEST_F(WFrameCommands, AboutDialog) {
  HWND h = frame->GetHWND();
  // The About dialog, modal through command 166.
  kovtest::BoxWatch about;
  kovtest::WatchForBox(&about);
  SendMessageA(h, WM_COMMAND, 166, 0);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(about.seen);
  EXPECT_EQ(about.caption, "О программе");
  EXPECT_NE(about.text.find("Kovrel V10 B061"), std::string::npos) << about.text;
  WDAbout* shown = new WDAbout;
  shown->Create(frame, program);
  ASSERT_TRUE(shown->IsAttached());
  kovtest::PumpMessages(100);
  kovtest::SaveScreenshot(shown->GetHWND(), "frame_about");
  DestroyWindow(shown->GetHWND());
}

TEST_F(WFrameCommands, EmptyPropertyBoxUnderTheToolBar) {
  HWND h = frame->GetHWND();
  // After start-up the empty box lies under the tool bar at the client's width,
  // the panes below it.
  WPropBox* plug = frame->GetPropBox();
  ASSERT_TRUE(plug);
  EXPECT_EQ(plug->GetKind(), 0);
  SetWindowPos(h, nullptr, 0, 0, 900, 600, SWP_NOZORDER | SWP_NOMOVE);
  kovtest::PumpMessages(100);
  RECT client = {}, box = ChildRect(plug->GetHWND());
  GetClientRect(h, &client);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, frame->NFrameWindow::GetTopBarHeight());
  EXPECT_EQ(box.right, client.right);
  EXPECT_EQ(ChildRect(frame->GetOuterSplitter()->GetHWND()).top, box.bottom);
  EXPECT_EQ(frame->GetTopBarHeight(), box.bottom);
  EXPECT_EQ(kovtest::DialogStaticText(plug->GetHWND()), "Это панель изменения свойств");
  EXPECT_TRUE(GetDlgItem(plug->GetHWND(), WDPPlug::editId));
  EXPECT_TRUE(GetDlgItem(plug->GetHWND(), WDPPlug::scrollId));
  kovtest::SaveScreenshot(h, "frame_propbox");
}

TEST_F(WFrameCommands, EachKindItsOwnBox) {
  WPropBox* plug = frame->GetPropBox();
  ASSERT_TRUE(plug);
  RECT box = ChildRect(plug->GetHWND());
  // Each kind gets its own box, answering the kind.
  for (int kind : {3, 10, 17}) {
    frame->FaSetPropBox(kind, nullptr);
    ASSERT_TRUE(frame->GetPropBox());
    EXPECT_EQ(frame->GetPropBox()->GetKind(), kind);
    EXPECT_FALSE(IsWindowVisible(plug->GetHWND()));
  }
  // The empty box comes back from the cache, in the same place.
  EXPECT_EQ(DAutomation(ShowPropBox, 2, 0, nullptr), 1);
  EXPECT_EQ(frame->GetPropBox(), plug);
  EXPECT_TRUE(IsWindowVisible(plug->GetHWND()));
  EXPECT_EQ(ChildRect(plug->GetHWND()).top, box.top);
}

TEST_F(WFrameCommands, TraceBoxMadeOnce) {
  // Twice the trace box: one box, and the second call does not lay out again.
  propBoxMakers[16] = MakeRecording;
  DProp props, other;
  HWND outer = frame->GetOuterSplitter()->GetHWND();
  frame->FaSetPropBox(16, &props);
  WPropBox* trace = frame->GetPropBox();
  EXPECT_EQ(RecordingBox::shown, &props);
  SetWindowPos(outer, nullptr, 0, 300, 50, 50, SWP_NOZORDER);
  frame->FaSetPropBox(16, &other);
  EXPECT_EQ(frame->GetPropBox(), trace);
  EXPECT_EQ(RecordingBox::made, 1);
  EXPECT_EQ(RecordingBox::shown, &other);
  EXPECT_EQ(ChildRect(outer).top, 300);
  // Kind 1 keeps the box, shows the properties and lays out.
  frame->FaSetPropBox(1, &props);
  EXPECT_EQ(frame->GetPropBox(), trace);
  EXPECT_EQ(RecordingBox::shown, &props);
  EXPECT_EQ(ChildRect(outer).top, ChildRect(trace->GetHWND()).bottom);
  // Null properties are the profile's defaults.
  frame->FaSetPropBox(1, nullptr);
  EXPECT_EQ(RecordingBox::shown, &frame->GetProfile()->defaultProp);
}

TEST_F(WFrameCommands, FrameCodesWithAndWithoutABox) {
  DProp props, other;
  HWND h = frame->GetHWND();
  HWND outer = frame->GetOuterSplitter()->GetHWND();
  propBoxMakers[16] = MakeRecording;
  frame->FaSetPropBox(16, &props);
  WPropBox* trace = frame->GetPropBox();
  // The frame's own codes answer 1 with a box shown and without.
  EXPECT_EQ(DAutomation(GetProps, 0, 0, &other), 1);
  EXPECT_EQ(RecordingBox::read, &other);
  EXPECT_EQ(DAutomation(SetProps, 0, 0, &props), 1);
  EXPECT_EQ(RecordingBox::shown, &props);
  EXPECT_EQ(DAutomation(RefreshPropBox, 0, 0, nullptr), 1);
  ShowWindow(trace->GetHWND(), SW_HIDE);
  frame->propBox = nullptr;
  RecordingBox::read = RecordingBox::shown = nullptr;
  for (int code : {GetProps, SetProps, RefreshPropBox}) EXPECT_EQ(DAutomation(code, 0, 0, &props), 1) << code;
  EXPECT_FALSE(RecordingBox::read || RecordingBox::shown);
  SetWindowPos(outer, nullptr, 0, 300, 50, 50, SWP_NOZORDER);
  frame->FaSetPropBox(1, &props);
  EXPECT_FALSE(frame->GetPropBox());
  EXPECT_EQ(ChildRect(outer).top, frame->NFrameWindow::GetTopBarHeight());
  EXPECT_EQ(SendMessageA(h, WM_AUTOMATION, 0, 0), 0);
  propBoxMakers[16] = nullptr;
}

TEST_F(WFrameCommands, OtherCodesGoToTheFocusedPane) {
  HWND h = frame->GetHWND();
  // Other codes go to the focused pane: the project tree does not answer them.
  WProjectWindow* projects = frame->GetProjectWindow();
  if (!projects->Current()) projects->NewProject();
  ASSERT_TRUE(projects->Current());
  SetForegroundWindow(h);
  // The first focus on the tree shows its chosen item in the master window, whose
  // new page may take the focus: the second time the choice is shown already.
  for (int i = 0; i < 5 && !projects->TreeHasFocus(); ++i) {
    SetFocus(projects->Current()->tree->GetHWND());
    if (projects->TreeHasFocus()) break;
    for (MSG m; PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&m);
  }
  ASSERT_TRUE(projects->TreeHasFocus());
  double scale = 7.5;
  EXPECT_EQ(DAutomation(GetUnitScale, 0, 0, &scale), 0);
  EXPECT_EQ(scale, 7.5);
}

TEST_F(WFrameCommands, ProbeRequests) {
  probe = LoadProbe(program->GetFolder(), frame);
  // The probe's requests, with this test program as their host.
  ASSERT_TRUE(probe);
  {
    kovtest::ProbeLink link;
    ASSERT_TRUE(link.Connect(GetCurrentProcessId(), 2000));
    EXPECT_EQ(Ask(link, "propbox"), "none");
    EXPECT_EQ(Ask(link, "automation 6 0 0"), "0 0");
    EXPECT_EQ(Ask(link, "automation 2 16 0"), "1 0");
    RECT r = ChildRect(frame->GetPropBox()->GetHWND());
    char expected[80];
    std::snprintf(expected, sizeof expected, "16 0 %d %ld %ld", frame->NFrameWindow::GetTopBarHeight(), r.right,
                  r.bottom);
    EXPECT_EQ(Ask(link, "propbox"), expected);
  }
}

TEST_F(WFrameCommands, CloseCommandClosesTheFrame) {
  HWND h = frame->GetHWND();
  // 104 closes the frame through WM_CLOSE.
  SendMessageA(h, WM_COMMAND, 104, 0);
  EXPECT_TRUE(IsWindow(h));
  for (int i = 0; i < 100 && IsWindow(h); ++i) kovtest::PumpMessages(20);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(GetKovrelWindow());
  EXPECT_EQ(DAutomation(ShowPropBox, 2, 0, nullptr), 0);
  frame = nullptr;
}
