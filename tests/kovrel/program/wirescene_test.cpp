// kovrel.exe's wire tool worked from outside: on a sheet with two nets of user
// names a wire from one to the other asks whether to join them and which name
// the joined net keeps; answered with the second name, the saved sheet holds
// one net of that name. The shot shows the band and the proposed path to the
// free pin of a placed symbol.
#include <gtest/gtest.h>

#include <string>

#include "graphscenario.h"

namespace {

using kovscenario::GraphScene;

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 0);
  DLineProp wire(0, 0, 5);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(20000, 10000), prop));
  // A symbol whose one pin lies on its left edge: the proposal's goal.
  DSymbolPic* symbol = new DSymbolPic("SYM", "");
  symbol->originSet = 1;
  symbol->pinned = 1;
  project.Insert(symbol);
  symbol->Insert(new DLinePic(DPoint(0, -500), DPoint(1500, 500), prop));
  DSymPinProp pin;
  pin.layer = 0;
  pin.type = 0;
  DTextProp text;
  symbol->Insert(new DSymPinPic(DPoint(0, 0), pin, "A", text, text));
  DSymImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  sheet->Insert(new DSymImpPic(DPoint(14000, 8000), placement, "", symbol, nullptr, ""));
  sheet->CreateNet("CLK")->Insert(new DWirePic(DPoint(2000, 1000), DPoint(2000, 9000), wire));
  sheet->CreateNet("DATA")->Insert(new DWirePic(DPoint(10000, 1000), DPoint(10000, 9000), wire));
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(WireScene, AWireJoinsTwoUserNetsUnderTheChosenName) {
  GraphScene s("wirescene", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  SetCursorPos(1270, 1010);
  s.Command(149);
  EXPECT_TRUE(Has(s.Info(), "mode=MWire\nstate=0\nprompt=Укажите начальную точку цепи\n")) << s.Info();
  EXPECT_EQ(s.Request("graphcursor"), "94 1");
  EXPECT_TRUE(kovscenario::WaitFor([&] { return s.Request("toolbutton 149") == "1 0"; }));

  // On CLK: the automatic name gives way without a question.
  s.Click(2000, 5000);
  EXPECT_TRUE(Has(s.Info(), "mode=MWire\nstate=1\nprompt=Укажите очередную точку цепи\n")) << s.Info();
  s.Move(6000, 6000);
  s.d.Screenshot(s.d.MainWindow(), "band_proposal");

  // On DATA: the union box, then the name dialog, answered with the second name.
  POINT down = s.Pixel(10000, 5000);
  LPARAM at = MAKELPARAM(down.x, down.y);
  PostMessageA(s.Page(), WM_MOUSEMOVE, 0, at);
  PostMessageA(s.Page(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(s.Page(), WM_LBUTTONUP, 0, at);
  HWND box = s.d.WaitDialog("Внимание!");
  ASSERT_TRUE(box);
  EXPECT_TRUE(Has(kovtest::StaticTexts(box), "Объединять две цепи в одну?")) << kovtest::StaticTexts(box);
  ASSERT_TRUE(kovtest::PressButton(box, IDYES));
  ASSERT_TRUE(s.d.WaitGone(box));
  HWND dialog = s.d.WaitDialog("Внимание!");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dialog, 417)), "Присвоить имя CLK");
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dialog, 437)), "Присвоить имя DATA");
  EXPECT_EQ(SendMessageA(GetDlgItem(dialog, 417), BM_GETCHECK, 0, 0), BST_CHECKED);
  s.d.Screenshot(dialog, "union_dialog");
  SendMessageA(GetDlgItem(dialog, 417), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(GetDlgItem(dialog, 437), BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_TRUE(kovtest::PressButton(dialog, IDOK));
  ASSERT_TRUE(s.d.WaitGone(dialog));
  EXPECT_TRUE(Has(s.Info(), "mode=MWire\nstate=1\n")) << s.Info();
  s.RightClick(10000, 5000);

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  EXPECT_EQ(Count(text, "sheetnet "), 1) << text;
  EXPECT_TRUE(Has(text, "sheetnet \"DATA\"")) << text;
  EXPECT_TRUE(Has(text, "wire 2000,5000 10000,5000 ")) << text;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
