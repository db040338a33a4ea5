// A graphic window in the frame of the test's own process: a fixture sheet
// with the rectangle (0,0)-(10000,5000) and a wire of net "N1" across it,
// fitted, pointed at, zoomed about the pointer, with its grid dots, scroll
// bars, hover tip and help page, read back from the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "KovObj.h"
#include "NBaseTipWindow.h"
#include "NHHelpSystem.h"
#include "framefixture.h"
#include "userconfig.h"
#include "wdcoord.h"

namespace {

using namespace framefixture;

const COLORREF grey = RGB(100, 100, 100);

DSheetPic* sheet;
WGraphWindow* graph;

BOOL CALLBACK VisibleChild(HWND h, LPARAM out) {
  if (IsWindowVisible(h)) *reinterpret_cast<HWND*>(out) = h;
  return TRUE;
}

class GraphWindowScenario : public FrameSuite {
 protected:
  static void SetUpTestSuite() {
    graph = StartWithSheet({}, "Фикстура", sheet, [](DProjectPic*, DSheetPic* sheet) {
      UserConfig* profile = frame->GetProfile();
      profile->shell.snapToGrid = 1;
      profile->shell.showGrid = 1;
      profile->envir.showHints = 1;
      profile->envir.minGridPixels = 5;
      DLineProp line(0, 0, 0);
      sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(10000, 5000), line));
      DSheetNetPic* net = new DSheetNetPic("N1");
      sheet->Insert(net);
      net->Insert(new DWirePic(DPoint(2000, 2500), DPoint(8000, 2500), line));
    });
    ASSERT_TRUE(graph);
  }
  static void Type(char c) {
    SendMessageA(graph->GetHWND(), WM_CHAR, static_cast<unsigned char>(c), 0);
    UpdateWindow(graph->GetHWND());
  }
  static COLORREF Pixel(POINT p) {
    HDC dc = GetDC(graph->GetHWND());
    COLORREF c = GetPixel(dc, p.x, p.y);
    ReleaseDC(graph->GetHWND(), dc);
    return c;
  }
  static COLORREF Background() {
    return static_cast<COLORREF>(frame->GetProfile()->shell.colors[UserShellConfig::colorBackground]);
  }
  static int GreyPixels() {
    int width = 0, height = 0, n = 0;
    graph->GetClientSize(width, height);
    HDC dc = GetDC(graph->GetHWND());
    for (int y = 0; y < height; y += 2)
      for (int x = 0; x < width; ++x) n += GetPixel(dc, x, y) == grey;
    ReleaseDC(graph->GetHWND(), dc);
    return n;
  }
  static void PointAt(POINT client) {
    POINT screen = client;
    ClientToScreen(graph->GetHWND(), &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(graph->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  }
  static HWND Tip() {
    HWND found = nullptr;
    EnumChildWindows(graph->GetHWND(), VisibleChild, reinterpret_cast<LPARAM>(&found));
    return found;
  }
};

TEST_F(GraphWindowScenario, FitPointZoomAndGrid) {
  Type('*');
  int width = 0, height = 0;
  graph->GetClientSize(width, height);
  // The rectangle as drawn (its one-pixel line too) fills the client but for 4
  // pixels at each side.
  double fitted = graph->view.scale;
  EXPECT_NEAR(graph->view.centre.x, 5000, fitted);
  EXPECT_NEAR(graph->view.centre.y, 2500, fitted);
  double tight = std::max(10000.0 / (width - 8), 5000.0 / (height - 8));
  EXPECT_GE(fitted, tight);
  EXPECT_LE(fitted, tight * 1.01);

  // The pointer over (2500,1250): millimetres of the sheet in the coordinate box.
  POINT quarter = graph->WorldToClient(2500, 1250);
  PointAt(quarter);
  HWND coord = frame->GetCoordBox()->GetHWND();
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, WDCoord::xId)), "25");
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, WDCoord::yId)), "12.5");
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, WDCoord::zId)), "0");

  // Scroll ranges after the paint.
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE;
  ASSERT_TRUE(GetScrollInfo(graph->GetHWND(), SB_HORZ, &info));
  EXPECT_EQ(info.nMin, -50);
  EXPECT_EQ(info.nMax, 100);
  ASSERT_TRUE(GetScrollInfo(graph->GetHWND(), SB_VERT, &info));
  EXPECT_EQ(info.nMin, -50);
  EXPECT_EQ(info.nMax, 150);

  // Grid dots of the profile's colour every 250 units, the background between them.
  int pitch = DTrunc(250 / fitted);
  ASSERT_GE(pitch, 5);
  POINT dot = graph->WorldToClient(1000, 1000);
  EXPECT_EQ(Pixel(dot), grey);
  EXPECT_EQ(Pixel(POINT{dot.x + pitch / 2, dot.y}), Background());
  EXPECT_EQ(Pixel(graph->WorldToClient(1250, 1000)), grey);
  EXPECT_EQ(Pixel(graph->WorldToClient(1000, 1250)), grey);
  Shot(graph->GetHWND(), "wgraphwindow_fit");

  // "+" about the pointer: half the scale, the pointed world point stays under the pointer.
  frame->GetProfile()->shell.snapToGrid = 0;
  PointAt(quarter);
  DPoint under = graph->ClientToWorld(MAKELPARAM(quarter.x, quarter.y));
  Type('+');
  EXPECT_DOUBLE_EQ(graph->view.scale, fitted / 2);
  DPoint still = graph->ClientToWorld(MAKELPARAM(quarter.x, quarter.y));
  EXPECT_LE(std::abs(still.x - under.x), fitted);
  EXPECT_LE(std::abs(still.y - under.y), fitted);
  // The wire's pixels twice as far from the pointer as before.
  POINT wire = graph->WorldToClient(3000, 2500);
  EXPECT_NE(Pixel(wire), Background());
  EXPECT_NEAR(wire.y - quarter.y, -2 * (1250 / fitted), 3);
  frame->GetProfile()->shell.snapToGrid = 1;
  Shot(graph->GetHWND(), "wgraphwindow_zoom");

  // Zoomed out until the dots would come closer than 5 pixels: none.
  while (DTrunc(250 / graph->view.scale) >= 5) Type('-');
  EXPECT_EQ(GreyPixels(), 0);
  Type('*');
  EXPECT_GT(GreyPixels(), 0);
}

TEST_F(GraphWindowScenario, RestingPointerShowsTheInformationTip) {
  Type('*');
  POINT onWire = graph->WorldToClient(5000, 2500);
  PointAt(onWire);
  kovtest::PumpMessages(2500);
  HWND tip = Tip();
  ASSERT_TRUE(tip);
  NBaseTipWindow* shown = reinterpret_cast<NBaseTipWindow*>(GetWindowLongA(tip, 0));
  ASSERT_TRUE(shown);
  EXPECT_STREQ(shown->text.Text(), "Цепь: N1");
  Shot(graph->GetHWND(), "wgraphwindow_tip");
  DestroyWindow(tip);

  frame->GetProfile()->envir.showHints = 0;
  PointAt(graph->WorldToClient(6000, 2500));
  kovtest::PumpMessages(2500);
  EXPECT_FALSE(Tip());
  frame->GetProfile()->envir.showHints = 1;
}

TEST_F(GraphWindowScenario, HelpShowsTheModePage) {
  SendMessageA(graph->GetHWND(), WM_HELP, 0, 0);
  NHHelpSystem* help = frame->GetHelpSystem();
  ASSERT_TRUE(help);
  EXPECT_EQ(help->GetPage(), std::string(program->GetFolder()) + "help\\MSelect.htm");
  if (help->GetWindow()) SendMessageA(help->GetWindow(), WM_CLOSE, 0, 0);
}

}  // namespace
