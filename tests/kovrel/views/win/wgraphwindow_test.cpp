// The graphic window's event routing on a real window: a recording mode logs
// what reaches it from posted-through mouse and key messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "dautomation.h"
#include "graphwindowtest.h"
#include "mwselect.h"
#include "wframeservices.h"

namespace {

// Sends Win32 messages to a real graphic window and checks what its current mode receives.
// RecordingMode turns its input callbacks into text entries in this shared list, and tests compare
// the whole list, so an extra or reordered call fails too. Record installs that mode, lets the
// posted fit run, fixes the view and clears the list, so it comes before any test step that counts
// calls. Other tests read the window's own state, such as its scale, centre and drag flags.
std::vector<std::string> calls;

// Recorded calls and the expected entries built by AtPixel share this format. Some tests spell it
// out as a literal such as "move 250,0", so a change here must be made there too.
std::string At(const char* what, DPoint p) {
  return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
}

class RecordingMode : public DMode {
 public:
  RecordingMode(DViewer* viewer, DOwnerPic* document) : DMode(viewer, document) {}
  void EnterPoint(DPoint p, DContext&) override { calls.push_back(At("enter", p)); }
  void MovePoint(DPoint p, DContext&) override { calls.push_back(At("move", p)); }
  void BeginDrag(DPoint p, DContext&) override { calls.push_back(At("begin", p)); }
  void Drag(DPoint p, DContext&) override { calls.push_back(At("drag", p)); }
  void EndDrag(DPoint p, DContext&) override { calls.push_back(At("end", p)); }
  void Finish(DContext&) override { calls.push_back("finish"); }
  void Refresh(DContext&) override { calls.push_back("refresh"); }
  // The answer true comes back to the sender as 1 from the frame's notification message; without a
  // mode the same message gives 0.
  bool Automation(int code, int a, int b, void*) override {
    calls.push_back("automation " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b));
    return true;
  }
  // Only Delete counts as consumed, so one mode can show both outcomes: a key that stops here and
  // a key the window goes on to handle itself.
  bool KeyCommand(int code, DContext&) override {
    calls.push_back("key " + std::to_string(code));
    return code == DK_DELETE;
  }
  const char* GetPrompt() override { return "Запись"; }
  const char* GetName() override { return "MRecord"; }
  const char* GetGuideName() override { return nullptr; }
  int GetCursor() override { return 80; }
  int GetCommand() override { return 107; }
};

LPARAM Pixel(int x, int y) { return MAKELPARAM(x, y); }

class GraphWindow : public GraphWindowTest {
 protected:
  GraphWindow() : GraphWindowTest(WS_HSCROLL | WS_VSCROLL, 300, 200) {}
  void SetUp() override {
    GraphWindowTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    sheet = new DSheetPic("Лист", "");
    project->Insert(sheet);
    // The list is a global and would otherwise carry entries over from the previous test.
    calls.clear();
  }
  // A recording mode made current; the window at scale 1 about (0,0) with the size of its last paint.
  void Record() {
    SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));
    window->SetMode(new RecordingMode(window, sheet));
    UpdateWindow(hwnd);
    kovtest::PumpMessages();  // the posted fit
    // Scale and centre are set only after the messages are pumped, because the posted fit would
    // overwrite them.
    window->view.scale = 1.0;
    window->view.centre = DPoint(0, 0);
    // Drops whatever the mode logged while it was being installed and painted.
    calls.clear();
  }
  // The world point of a pixel at scale 1 about (0,0).
  DPoint World(int x, int y) { return DPoint(x - window->view.width / 2, window->view.height / 2 - y); }
  // In a view of 300 by 200, pixel (100,50) is world (-50,50): x counts from the middle and y is
  // flipped, since pixels run down and world coordinates run up.
  std::string AtPixel(const char* what, int x, int y) { return At(what, World(x, y)); }

  DSheetPic* sheet = nullptr;
};

TEST_F(GraphWindow, SetObjectKeepsTheFirstDocumentAndStartsTheSelectMode) {
  SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));
  EXPECT_EQ(window->GetObject(), sheet);
  WinSelectMode* first = dynamic_cast<WinSelectMode*>(window->GetActiveMode());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->document, sheet);
  EXPECT_STREQ(first->GetName(), "MSelect");
  // The posted fit: the empty sheet shows the origin at half a unit per pixel.
  window->view.scale = 3;
  // The fit is posted, not done inside CM_SETOBJECT, so it needs a pump. The scale of 3 set just
  // before makes its effect visible.
  kovtest::PumpMessages(50);
  EXPECT_DOUBLE_EQ(window->view.scale, 0.5);

  DSheetPic* other = new DSheetPic("Другой", "");
  project->Insert(other);
  // A second document is not taken: the window keeps the first sheet and its select mode is bound
  // to that sheet, not to this one.
  SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(other));
  EXPECT_EQ(window->GetObject(), sheet);
  WinSelectMode* second = dynamic_cast<WinSelectMode*>(window->GetActiveMode());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->document, sheet);
  EXPECT_EQ(window->GetSelectMode(), second);
}

TEST_F(GraphWindow, DragBeginsAtThePressPointAndEndsOnRelease) {
  Record();
  // The press and the first move together give three calls: enter and begin, both at the press
  // point, then drag at the moved point.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Pixel(100, 50));
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, Pixel(110, 60));
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, Pixel(120, 70));
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, Pixel(120, 70));  // the same point: nothing
  // The release passes its own point to end, without a drag to (130,80) first.
  SendMessageA(hwnd, WM_LBUTTONUP, 0, Pixel(130, 80));
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, Pixel(140, 90));
  EXPECT_EQ(calls,
            (std::vector<std::string>{AtPixel("enter", 100, 50), AtPixel("begin", 100, 50), AtPixel("drag", 110, 60),
                                      AtPixel("drag", 120, 70), AtPixel("end", 130, 80), AtPixel("move", 140, 90)}));
}

TEST_F(GraphWindow, MoveWithoutTheButtonEndsAnOpenDrag) {
  Record();
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Pixel(100, 50));
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, Pixel(110, 60));
  // Released outside: the next move has no button.
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, Pixel(150, 100));
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, Pixel(160, 100));
  // The drag ends at its last dragged point (110,60), not where the pointer reappears. The same
  // message then also counts as a plain move to (150,100).
  EXPECT_EQ(calls,
            (std::vector<std::string>{AtPixel("enter", 100, 50), AtPixel("begin", 100, 50), AtPixel("drag", 110, 60),
                                      AtPixel("end", 110, 60), AtPixel("move", 150, 100), AtPixel("move", 160, 100)}));
  EXPECT_FALSE(window->dragging);
}

TEST_F(GraphWindow, MoveToTheSameSnappedPointCallsNothing) {
  Record();
  profile.shell.snapToGrid = 1;
  window->view.scale = 10;  // 25 pixels a grid step
  int mx = window->view.width / 2, my = window->view.height / 2;
  // Offsets of 20, 30 and 40 pixels are 200, 300 and 400 units, which snap to 250, 250 and 500.
  // The y offsets of -50 and 100 units both snap to 0, so the second move repeats the first point
  // and is dropped.
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, Pixel(mx + 20, my));
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, Pixel(mx + 30, my + 5));
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, Pixel(mx + 40, my - 10));
  EXPECT_EQ(calls, (std::vector<std::string>{"move 250,0", "move 500,0"}));
}

TEST_F(GraphWindow, ClickWithoutModeStartsNoDrag) {
  // Record is not called, so there is no mode: the window still tracks the button, but a move with
  // it held must not open a drag.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Pixel(100, 50));
  EXPECT_TRUE(window->buttonDown);
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, Pixel(110, 60));
  EXPECT_FALSE(window->dragging);
  SendMessageA(hwnd, WM_LBUTTONUP, 0, Pixel(110, 60));
  EXPECT_FALSE(window->buttonDown);
}

TEST_F(GraphWindow, KeysGoToTheModeAndUnconsumedOnesAreNotHandled) {
  Record();
  // The window procedure's answer to WM_KEYDOWN: 0 when handled, DefWindowProc's otherwise;
  // the handler's own answer is what NProcedWindow::Dispatch reports.
  EXPECT_TRUE(window->Dispatch(WM_KEYDOWN, VK_DELETE, 0));
  EXPECT_FALSE(window->Dispatch(WM_KEYDOWN, 'A', 0));
  EXPECT_FALSE(window->Dispatch(WM_KEYDOWN, VK_F12, 0));
  // A character reaches the mode as its own code, here 32. The mode declines the space, and the
  // window then calls Finish.
  SendMessageA(hwnd, WM_CHAR, ' ', 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"key 1014", "key 1000", "key 1000", "key 32", "finish"}));
}

TEST_F(GraphWindow, VirtualKeysTranslate) {
  // Function keys count up from F1 at 1024, so F10 is 1033. F11, digits and Tab all give 1000, the
  // shared answer for keys without a code of their own.
  const int keys[][2] = {{VK_BACK, 1015},  {VK_RETURN, 1003}, {VK_SHIFT, 1002}, {VK_CONTROL, 1004}, {VK_ESCAPE, 1001},
                         {VK_PRIOR, 1009}, {VK_NEXT, 1010},   {VK_END, 1012},   {VK_HOME, 1011},    {VK_LEFT, 1005},
                         {VK_UP, 1007},    {VK_RIGHT, 1006},  {VK_DOWN, 1008},  {VK_INSERT, 1013},  {VK_DELETE, 1014},
                         {VK_F1, 1024},    {VK_F10, 1033},    {VK_F11, 1000},   {'5', 1000},        {VK_TAB, 1000}};
  for (const auto& k : keys) EXPECT_EQ(WGraphWindow::VirtualKeyToCode(k[0]), k[1]) << k[0];
}

TEST_F(GraphWindow, SelectModeRightClickGoesBackToTheTool) {
  Record();
  DMode* tool = window->GetActiveMode();
  SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));  // the tool stays previous
  ASSERT_EQ(window->GetPreviousMode(), tool);
  SendMessageA(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, Pixel(10, 10));
  EXPECT_EQ(window->GetActiveMode(), tool);
}

TEST_F(GraphWindow, ScrollMessagesMoveTheCentre) {
  Record();
  window->view.scale = 10;
  window->view.centre = DPoint(1000, 1000);
  window->extent = DRect(0, 0, 10000, 5000);
  window->scrollStepX = 100;
  window->scrollStepY = 50;
  // The thumb position arrives as the signed high word.
  EXPECT_TRUE(window->Dispatch(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(-50)), 0));
  // Thumb positions count steps from the middle of the extent, with y growing upwards: 2500 + 50 *
  // 50 = 5000.
  EXPECT_EQ(window->view.centre, DPoint(1000, 5000));
  EXPECT_TRUE(window->Dispatch(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 25), 0));
  // Horizontally the sign is direct: 5000 + 25 * 100 = 7500.
  EXPECT_EQ(window->view.centre, DPoint(7500, 5000));
  EXPECT_TRUE(window->Dispatch(WM_VSCROLL, SB_PAGEDOWN, 0));
  // A page is the visible height in world units, pixels times the scale of 10, and paging down
  // lowers y.
  EXPECT_EQ(window->view.centre.y, 5000 - DTrunc(window->view.height * 10.0));
  EXPECT_FALSE(window->Dispatch(WM_VSCROLL, SB_THUMBPOSITION, 0));
  EXPECT_TRUE(window->Dispatch(WM_HSCROLL, SB_LEFT, 0));
  EXPECT_EQ(window->view.centre.x, 0);
}

TEST_F(GraphWindow, NotificationsOfTheFrame) {
  double unit = 0;
  WAutomation scale = {GetUnitScale, 0, 0, &unit};
  // The result is written through the pointer in the structure. This request is answered with 1
  // even before any mode exists.
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 19, 0, reinterpret_cast<LPARAM>(&scale)), 1);
  EXPECT_DOUBLE_EQ(unit, 100.0);
  window->SetUnits(1000.0, DPoint(2500, 2500));
  SendMessageA(hwnd, WM_USER + 19, 0, reinterpret_cast<LPARAM>(&scale));
  EXPECT_DOUBLE_EQ(unit, 1000.0);
  // A null structure must be answered with 0, not read.
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 19, 0, 0), 0);
  WAutomation other = {PlaceNext, 4, 5, nullptr};
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 19, 0, reinterpret_cast<LPARAM>(&other)), 0);  // no mode
  Record();
  // PropChanged reaches the mode as a Refresh, while PlaceNext is passed on through Automation
  // with its two numbers.
  WAutomation changed = {PropChanged, 0, 0, nullptr};
  SendMessageA(hwnd, WM_USER + 19, 0, reinterpret_cast<LPARAM>(&changed));
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 19, 0, reinterpret_cast<LPARAM>(&other)), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"refresh", "automation 8 4 5"}));
}

TEST_F(GraphWindow, UnconsumedCharacterPostsItsKeyCommand) {
  Record();
  // "л" (0xEB, stored as -21) is the line tool's key in the default table.
  SendMessageA(hwnd, WM_CHAR, 0xEB, 0);
  MSG msg = {};
  // The mode declined the character, so the window posts the matching command. The message is
  // still in the queue because nothing has pumped it, and the filter picks out WM_COMMAND alone.
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 107u);
  // Below 32 nothing reaches the mode.
  SendMessageA(hwnd, WM_CHAR, 8, 0);
  // The mode sees the character unsigned, as 235 and not -21, and the code 8 leaves no entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"key 235"}));
}

TEST_F(GraphWindow, SetModifiedMarksTheProjectAndTheWindow) {
  Record();
  // Cleared first, so that the 1 below can only come from SetModified.
  project->modified = 0;
  window->SetModified();
  EXPECT_EQ(project->modified, 1);
  EXPECT_TRUE(window->modified);
}

}  // namespace
