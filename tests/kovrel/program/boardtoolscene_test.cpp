// kovrel.exe's board tools worked from outside on a fixture board: a trace
// routed from a connected pad, a via put on it, and a copper polygon whose net
// and window layers are chosen in dialogs 82 and 86; the saved file holds them
// with the polygon's windows.
#include <gtest/gtest.h>

#include <string>

#include "graphscenario.h"
#include "modeltest.h"

namespace {

using kovscenario::GraphScene;

// A part of two pads at (10000, 0) and (11000, 0), the first on net "GND"; a
// trace of "VCC" with one end inside where the polygon will go.
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  auto* package = new DPrtPic("DIP", "");
  project.Insert(package);
  modeltest::AddPads(*package, 2);
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  DPrtImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
  auto* part = new DPrtImpPic(DPoint(10000, 0), placement, package, 0);
  board->Insert(part);
  part->PinConnect(0, "GND");
  auto* vcc = new DPlateNetPic("VCC");
  board->Insert(vcc);
  DRoadProp road(250, 11);
  vcc->Insert(new DTrasePic(DPoint(22500, 22500), DPoint(35000, 22500), road));
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BoardToolScene, TraceViaAndPolygonWithItsWindows) {
  GraphScene s("boardtools", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));
  SetCursorPos(1270, 1010);

  s.Command(202);
  EXPECT_TRUE(Has(s.Info(), "mode=MTrace\nstate=0\n")) << s.Info();
  s.Click(10000, 0);
  s.Click(10000, 5000);
  s.Click(15000, 5000);
  s.RightClick(15000, 5000);

  s.Command(206);
  EXPECT_TRUE(Has(s.Info(), "mode=MVia\n")) << s.Info();
  s.Click(12500, 5000);

  s.Command(201);
  EXPECT_TRUE(Has(s.Info(), "mode=MPolygon\n")) << s.Info();
  s.Click(20000, 20000);
  s.Click(30000, 20000);
  s.Click(30000, 30000);
  s.Click(20000, 30000);
  s.Move(21000, 24000);
  s.d.Screenshot(s.d.MainWindow(), "outline");
  s.Move(20000, 20000);
  s.Down(20000, 20000);
  // The button's release reaches the page once the dialogs are answered.
  PostMessageA(s.Page(), WM_LBUTTONUP, 0, 0);
  HWND nets = s.d.WaitDialog("Выберите цепь для полигона");
  ASSERT_TRUE(nets);
  SendDlgItemMessageA(nets, 490, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("GND"));
  s.d.Screenshot(nets, "nets");
  PostMessageA(nets, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(s.d.WaitGone(nets));
  HWND layers = s.d.WaitDialog("Формирование окон в полигоне");
  ASSERT_TRUE(layers);
  SendDlgItemMessageA(layers, 592, LB_SETSEL, TRUE, 11);
  s.d.Screenshot(layers, "layers");
  PostMessageA(layers, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(s.d.WaitGone(layers));
  s.Request("ping");
  // A second outline: cancelled in the net dialog, then OK with no net chosen.
  for (int answer : {IDCANCEL, IDOK}) {
    s.Click(25000, 5000);
    s.Click(30000, 5000);
    s.Click(30000, 10000);
    s.Click(25000, 10000);  // the angle stays orthogonal: the first point is reached square
    s.Down(25000, 5000);
    PostMessageA(s.Page(), WM_LBUTTONUP, 0, 0);
    HWND again = s.d.WaitDialog("Выберите цепь для полигона");
    ASSERT_TRUE(again);
    PostMessageA(again, WM_COMMAND, answer, 0);
    ASSERT_TRUE(s.d.WaitGone(again));
    EXPECT_FALSE(s.d.WaitDialog("Формирование окон в полигоне", 500));
    s.Request("ping");
  }
  s.Command(135);  // fitted, the whole board with the new polygon
  s.d.Screenshot(s.d.MainWindow(), "polygon");

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  EXPECT_TRUE(Has(text, "trase 10000,0 10000,5000")) << text;
  EXPECT_TRUE(Has(text, "trase 10000,5000 15000,5000")) << text;
  EXPECT_TRUE(Has(text, "via 12500,5000")) << text;
  EXPECT_TRUE(Has(text, "polygon ")) << text;
  EXPECT_FALSE(Has(text, "25000,5000")) << text;
  // The VCC trace cuts a quadrilateral and two circles at the default 0.5 mm.
  EXPECT_TRUE(Has(text, "windows3")) << text;
  DPlatePic* board = saved->project.boards[0];
  DPlateNetPic* gnd = board->GetNet("GND");
  ASSERT_NE(gnd, nullptr);
  EXPECT_EQ(gnd->roads.Count(), 4);
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
