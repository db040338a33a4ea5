// kovrel.exe's dimension and designator tools worked from outside: a linear
// dimension on a fixture board with its label accepted in place; a placed
// symbol's designator dragged on a sheet; a part's designator dragged on a
// board with its height changed in the part-designator bar. The saved file
// holds them.
#include <gtest/gtest.h>

#include <string>

#include "graphscenario.h"
#include "modeltest.h"
#include "pagescene.h"

namespace {

using kovscenario::GraphScene;

// A board framed (0,0)-(40000,30000) with a part of two pads at (10000,0) and
// (11000,0), its designator at (10000,2500); a sheet with one placed symbol at
// (5000,5000).
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  auto* package = new DPrtPic("DIP", "");
  project.Insert(package);
  modeltest::AddPads(*package, 2);
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  DLineProp frame(0, 0, 3);
  board->Insert(new DRectPic(DPoint(0, -5000), DPoint(40000, 30000), frame));
  DPrtImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
  auto* part = new DPrtImpPic(DPoint(10000, 0), placement, package, 0);
  board->Insert(part);
  part->identProp.height = 1000;
  part->identProp.position = DPoint(10000, 2500);
  auto* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "SYM");
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  sheet->Insert(new DSymImpPic(DPoint(5000, 5000), prop, "COMP", symbol, package, ""));
  DLineProp line(0, 0, 0);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(20000, 15000), line));
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(IdentDimScene, DimensionOnABoardAndDesignatorsDragged) {
  GraphScene s("identdim", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));
  SetCursorPos(1270, 1010);

  s.Command(203);
  EXPECT_TRUE(Has(s.Info(), "mode=MLineSize\nstate=0\n")) << s.Info();
  s.Click(0, 20000);
  s.Click(20000, 20000);
  s.Move(10000, 25000);
  s.Click(10000, 25000);
  EXPECT_TRUE(Has(s.Info(), "state=3\n")) << s.Info();
  s.d.Screenshot(s.d.MainWindow(), "dimension_editing");
  s.Key(VK_RETURN);
  EXPECT_TRUE(Has(s.Info(), "state=0\n")) << s.Info();
  s.RightClick(0, 0);

  s.Command(185);
  EXPECT_TRUE(Has(s.Info(), "mode=MMoveIdent\nstate=0\n")) << s.Info();
  s.Click(10000, 0);
  EXPECT_TRUE(Has(s.Info(), "state=1\n")) << s.Info();
  s.Move(15000, 10000);
  HWND bar = kovscenario::ShownBar(s.d.MainWindow(), 527);
  ASSERT_TRUE(bar);
  ASSERT_TRUE(kovtest::SetEditText(bar, 527, "2"));
  PostMessageA(bar, WM_COMMAND, IDOK, 0);
  s.Request("ping");
  s.d.Screenshot(s.d.MainWindow(), "board_designator_held");
  s.Click(15000, 10000);
  EXPECT_TRUE(Has(s.Info(), "state=0\n")) << s.Info();

  ASSERT_TRUE(s.Show("Лист"));
  s.Command(185);
  s.Click(5000, 5000);
  s.Move(10000, 10000);
  s.d.Screenshot(s.d.MainWindow(), "sheet_designator_held");
  s.Click(10000, 10000);

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  EXPECT_TRUE(Has(text, "linesize 0,20000 20000,20000 10000,25000")) << text;
  EXPECT_TRUE(Has(text, "\"500\"")) << text;
  EXPECT_TRUE(Has(text, "prtimp 10000,0")) << text;
  EXPECT_TRUE(Has(text, "[15000,10000 h2000 ")) << text;
  EXPECT_TRUE(Has(text, "[10000,10000 h100 ")) << text;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
