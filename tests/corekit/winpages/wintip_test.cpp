// Text tips and the system tooltip wrapper under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "NBaseTipWindow.h"
#include "NMarkerWindow.h"
#include "kovtest.h"
#include "kovwintest.h"
#include "pagetest.h"

namespace {

// Shows real tip and tooltip windows over a small popup and checks where they sit, what ends them
// and which mouse messages get through. Parent notes each left press and mouse move it receives in
// the shared list heard, so a test clears that list before it sends input to a tip and pumps the
// queue before reading it. Each test makes its own Parent and destroys it at the end.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

bool controlsReady = pagetest::InitControls();

std::vector<UINT> heard;

class Parent : public NProcedWindow {
 public:
  explicit Parent(HWND h) : NProcedWindow(h) {}
  bool WmLButtonDown(WPARAM, LPARAM) override {
    heard.push_back(WM_LBUTTONDOWN);
    return true;
  }
  bool WmMouseMove(WPARAM, LPARAM) override {
    heard.push_back(WM_MOUSEMOVE);
    return true;
  }
};

Parent* NewParent() {
  // The class object is static, so one registration serves the windows of all the tests. The popup
  // has no border, so its client area is the full 300 by 120 that the position checks count on.
  static NWindowClass<Parent> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                  static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, &program, currentErrorHandler);
  Parent* p = cls.Create("tips", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 300, 120, &program);
  kovtest::PumpMessages(50);
  return p;
}

// No font is selected into the context, so the result matches a tip only while the tip draws with
// that same default font.
SIZE TextSize(HWND h, const char* text) {
  SIZE s = {0, 0};
  HDC dc = GetDC(h);
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &s);
  ReleaseDC(h, dc);
  return s;
}

}  // namespace

TEST(NBaseTipWindow, SitsAboveThePointInsideTheParent) {
  Parent* p = NewParent();
  ASSERT_TRUE(p);
  const char* text = "Подсказка у края";
  // The point lies 10 pixels from the right edge, too near for the text, which forces the tip to
  // shift left.
  NBaseTipWindow* tip = NBaseTipWindow::ShowTip(p, 300 - 10, 60, text, 0);
  ASSERT_TRUE(tip);
  HWND h = tip->GetHWND();
  SIZE s = TextSize(h, text);
  int x = 0, y = 0, w = 0, ht = 0;
  tip->GetPosition(x, y);
  tip->GetWindowSize(w, ht);
  EXPECT_EQ(w, s.cx + 2);
  EXPECT_EQ(ht, s.cy + 2);
  EXPECT_EQ(x + w, 300) << "moved left to the parent's right edge";
  // Positions are relative to the parent, which itself stands at 100, 100 on the screen. With text
  // 16 pixels high, the top is at 44 and the height is 18.
  EXPECT_EQ(y, 60 - s.cy);
  EXPECT_EQ(GetCapture(), h);
  EXPECT_NERROR(tip->SetTip(nullptr, 0), 19, "winbasetipwindow");
  EXPECT_FALSE(kovtest::SaveScreenshot(p->GetHWND(), "wintip").empty());

  // A button press goes on to the parent and ends the tip.
  heard.clear();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_FALSE(IsWindow(h));
  kovtest::PumpMessages(50);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], static_cast<UINT>(WM_LBUTTONDOWN));
  p->Destroy();
}

TEST(NBaseTipWindow, EndsOnAMoveOrWhenTheCaptureGoes) {
  Parent* p = NewParent();
  SetCursorPos(700, 600);  // away from our windows
  NBaseTipWindow* tip = NBaseTipWindow::ShowTip(p, 40, 60, "тип", 0);
  ASSERT_TRUE(tip);
  HWND h = tip->GetHWND();
  heard.clear();
  SendMessageA(h, WM_MOUSEMOVE, 0, 0);
  EXPECT_TRUE(IsWindow(h)) << "the cursor did not move";
  // Both moves carry the same zero coordinates, so only the real cursor position can tell them
  // apart.
  SetCursorPos(710, 605);
  SendMessageA(h, WM_MOUSEMOVE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  kovtest::PumpMessages(50);
  // Two moves were sent to the tip, yet only one message may reach the parent.
  EXPECT_EQ(heard.size(), 1u);

  tip = NBaseTipWindow::ShowTip(p, 40, 60, "тип", 0);
  ASSERT_TRUE(tip);
  h = tip->GetHWND();
  // Windows tells the old capture window of its loss during this call, so the tip can be checked
  // without pumping.
  SetCapture(p->GetHWND());
  EXPECT_FALSE(IsWindow(h)) << "a tip that loses the mouse goes";
  ReleaseCapture();
  p->Destroy();
}

TEST(NMarkerWindow, AddsAndRemovesTools) {
  ASSERT_TRUE(controlsReady);
  Parent* p = NewParent();
  NMarkerWindow* marker = new NMarkerWindow(p, &program);
  HWND h = marker->GetHWND();
  ASSERT_TRUE(h);
  RECT r = {0, 0, 24, 24};
  marker->AddTool(p, r, 101, 1, &program);
  marker->AddTool(p, r, 102, 2, &program);
  EXPECT_EQ(SendMessageA(h, TTM_GETTOOLCOUNT, 0, 0), 2);
  RECT r2 = {24, 0, 48, 24};
  marker->SetToolRect(p, r2, 2);
  marker->DeleteTool(p, 1);
  EXPECT_EQ(SendMessageA(h, TTM_GETTOOLCOUNT, 0, 0), 1);
  p->SetToolTip(marker);  // every message of the window is relayed from now on
  // The point 30, 10 lies in the second tool's new rectangle, 24 to 48, and outside its old one.
  SendMessageA(p->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(30, 10));
  p->SetToolTip(nullptr);
  EXPECT_FALSE(IsWindow(h)) << "replacing the tooltip deletes the old one";
  p->Destroy();
}
