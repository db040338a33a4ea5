// The pin tools on a real graphic window: commands by document kind, and a row
// of two symbol pins entered with clicks, typing, the space bar and Enter.
#include <gtest/gtest.h>

#include <windows.h>

#include "dprtpinmode.h"
#include "dsympinmode.h"
#include "graphwindowtest.h"
#include "wpintools.h"

namespace {

class PinTools : public GraphWindowTest {
 protected:
  void SetUp() override {
    GraphWindowTest::SetUp();
    if (HasFatalFailure()) return;
    symbol = new DSymbolPic("Символ", "");
    project->Insert(symbol);
  }
  void Show(DOwnerPic* document) {
    SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(document));
    UpdateWindow(hwnd);
    kovtest::PumpMessages(50);
    // 10 units a pixel about (1000, 1000): the points below are whole pixels.
    window->view.scale = 10;
    window->view.centre = DPoint(1000, 1000);
  }
  void Click(int wx, int wy) {
    POINT p = window->WorldToClient(wx, wy);
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }
  void Char(char c) { SendMessageA(hwnd, WM_CHAR, static_cast<unsigned char>(c), 1); }
  void Enter() {
    SendMessageA(hwnd, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageA(hwnd, WM_KEYUP, VK_RETURN, 0xC0000001);
  }
  int State(int id) { return window->GetCommandState(id); }

  DSymbolPic* symbol = nullptr;
};

TEST_F(PinTools, EachKindStartsItsOwnPinMode) {
  Show(symbol);
  EXPECT_EQ(State(145), 1);
  EXPECT_EQ(State(169), 0);
  SendMessageA(hwnd, WM_COMMAND, 145, 0);
  EXPECT_TRUE(dynamic_cast<DSymPinMode*>(window->GetActiveMode()));
  EXPECT_EQ(State(145), 3);
  // A symbol is no part: the part's command is not the symbol's.
  SendMessageA(hwnd, WM_COMMAND, 169, 0);
  EXPECT_TRUE(dynamic_cast<DSymPinMode*>(window->GetActiveMode()));

  int state = 0;
  DPrtPic part("Корпус", "");
  window->document = &part;
  EXPECT_FALSE(PinToolState(window, 145, state));
  EXPECT_TRUE(PinToolState(window, 169, state));
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(StartPinTool(window, 169));
  EXPECT_TRUE(dynamic_cast<DPrtPinMode*>(window->GetActiveMode()));
  EXPECT_THROW(StartPinTool(window, 145), NCommon::NError);
  window->document = symbol;
  window->SetMode(window->GetSelectMode());
}

TEST_F(PinTools, ASecondPinFollowsTheFirst) {
  Show(symbol);
  SendMessageA(hwnd, WM_COMMAND, 145, 0);
  Click(1000, 1000);
  Click(1250, 1000);
  Char('A');
  Char('7');
  Enter();
  Click(1000, 1250);
  Click(1000, 1500);
  // The smart mode proposes the name and the number at the first pin's offsets.
  Char(' ');
  Enter();
  Char(' ');
  kovtest::PumpMessages(50);
  ASSERT_EQ(symbol->pins.Count(), 2);
  DSymPinPic* a = symbol->pins[0];
  DSymPinPic* b = symbol->pins[1];
  EXPECT_STREQ(a->name.Text(), "A7");
  EXPECT_STREQ(b->name.Text(), "A8");
  EXPECT_EQ(a->point, DPoint(1000, 1000));
  EXPECT_EQ(b->point, DPoint(1000, 1500));
  EXPECT_EQ(b->nameProp.position - b->point, a->nameProp.position - a->point);
  EXPECT_EQ(b->numberProp.position - b->point, a->numberProp.position - a->point);
  EXPECT_EQ(a->nameProp.position, DPoint(1250, 1000));
  EXPECT_EQ(a->numberProp.position, DPoint(1000, 1250));
}

}  // namespace
