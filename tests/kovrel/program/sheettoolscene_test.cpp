// kovrel.exe's bus, net-list block and board area tools worked from outside on
// a fixture sheet: dialog 74 with a faulty list and a history entry, the board
// question of the area, dialog 77 with a row typed into its grid and its text;
// the saved file holds the nets, the new board and its pad's net.
#include <gtest/gtest.h>

#include <string>

#include "graphscenario.h"
#include "modeltest.h"

namespace {

using kovscenario::GraphScene;

// A placed symbol (pins "1", "2") on a package of pads "1" to "3" at (0, 0);
// designator: its part's.
std::string Fixture(std::string& designator) {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  auto* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "SYM");
  modeltest::PlaceSymbol(*sheet, DPoint(0, 0), symbol, modeltest::AddPackage(project, "PKG", 3));
  NCommon::NString ident;
  project.boards[0]->parts[0]->GetIdent(ident);
  designator = ident.Text();
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Types into a cell of the grid as the user does: a click on it, F2, the text, Enter.
void EditCell(HWND grid, int x, int y, const std::string& text) {
  PostMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  PostMessageA(grid, WM_KEYDOWN, VK_F2, 1);
  HWND editor = nullptr;
  ASSERT_TRUE(kovtest::WaitFor([&] { return (editor = FindWindowExA(grid, nullptr, "EDIT", nullptr)) != nullptr; }));
  kovtest::SetRemoteText(editor, text);
  PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_TRUE(kovtest::WaitFor([&] { return !IsWindow(editor); }));
}

TEST(SheetToolScene, BusNetListAndArea) {
  std::string designator;
  GraphScene s("sheettools", Fixture(designator));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  SetCursorPos(1270, 1010);

  // The bus: a faulty list keeps the dialog open with its box.
  s.d.PostCommand(152);
  HWND bus = s.d.WaitDialog("Ввод цепей для шины");
  ASSERT_TRUE(bus);
  kovtest::SetEditText(bus, 409, "B<1");
  kovtest::PressButton(bus, IDOK);
  HWND box = s.d.WaitDialog("Ошибка!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "Неверный синтаксис списка цепей.");
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(s.d.WaitGone(box));
  EXPECT_TRUE(IsWindow(bus));
  kovtest::SetEditText(bus, 409, "B<1:2>");
  s.d.Screenshot(bus, "bus");
  kovtest::PressButton(bus, IDOK);
  ASSERT_TRUE(s.d.WaitGone(bus));
  EXPECT_TRUE(Has(s.Info(), "mode=MBus\nstate=0\n")) << s.Info();
  s.Click(20000, 0);
  s.Click(20000, 5000);
  s.RightClick(20000, 5000);
  s.Click(21000, 2500);
  s.Move(30000, 0);
  s.Click(30000, 0);
  // The names are used up: the list is asked for again, the entry taken by a double click.
  bus = s.d.WaitDialog("Ввод цепей для шины");
  ASSERT_TRUE(bus);
  EXPECT_EQ(kovtest::ListItems(bus, 409), (std::vector<std::string>{"B<1:2>"}));
  HWND combo = GetDlgItem(bus, 409);
  PostMessageA(bus, WM_COMMAND, MAKEWPARAM(409, CBN_DBLCLK), reinterpret_cast<LPARAM>(combo));
  ASSERT_TRUE(s.d.WaitGone(bus));
  EXPECT_TRUE(Has(s.Info(), "mode=MBus\nstate=0\n")) << s.Info();
  s.Key(VK_ESCAPE);
  bus = s.d.WaitDialog("Ввод цепей для шины");
  ASSERT_TRUE(bus);
  kovtest::PressButton(bus, IDCANCEL);
  ASSERT_TRUE(s.d.WaitGone(bus));

  // The board area over the symbol: a missing board, created on the way; the
  // symbol's part goes to it.
  s.Command(151);
  EXPECT_TRUE(Has(s.Info(), "mode=MArea\n")) << s.Info();
  s.Click(-5000, -5000);
  s.Click(15000, -5000);
  s.Click(15000, 15000);
  s.Click(-5000, 15000);
  s.Click(-5000, -5000);
  HWND name = s.d.WaitDialog("Ввод компонентов");
  ASSERT_TRUE(name);
  kovtest::SetEditText(name, 421, "Новая");
  kovtest::PressButton(name, IDOK);
  ASSERT_TRUE(s.d.WaitGone(name));
  HWND ask = s.d.WaitDialog("Внимание!");
  ASSERT_TRUE(ask);
  EXPECT_EQ(kovtest::StaticTexts(ask), "Плата с указанным именем не найдена. Создать ?");
  kovtest::PressButton(ask, IDYES);
  ASSERT_TRUE(s.d.WaitGone(ask));
  s.Request("ping");
  s.RightClick(40000, 40000);

  // The net-list block: placed, a row typed, the text made and applied.
  s.Command(183);
  EXPECT_TRUE(Has(s.Info(), "mode=MNetList\n")) << s.Info();
  s.Click(0, -10000);
  HWND list = s.d.WaitDialog("Список цепей");
  ASSERT_TRUE(list);
  HWND grid = GetDlgItem(list, 490);
  ASSERT_TRUE(grid);
  kovtest::PressButton(list, 430);  // on the header row: nothing
  kovtest::PressButton(list, 410);
  EditCell(grid, 50, 30, designator);
  EditCell(grid, 140, 30, "3");
  EditCell(grid, 220, 30, "VCC");
  kovtest::PressButton(list, 459);
  std::string expected = "1. Вывод 3 микросхемы " + designator + " подключить к цепи VCC\r\n";
  EXPECT_TRUE(kovtest::WaitFor([&] { return kovtest::RemoteText(GetDlgItem(list, 471)) == expected; }))
      << kovtest::RemoteText(GetDlgItem(list, 471));
  s.d.Screenshot(list, "netlist");
  kovtest::PressButton(list, IDOK);
  ASSERT_TRUE(s.d.WaitGone(list));
  // A click inside the block opens it again with the text applied.
  s.Click(0, -10000);
  list = s.d.WaitDialog("Список цепей");
  ASSERT_TRUE(list);
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(list, 471)), expected);
  kovtest::PressButton(list, IDCANCEL);
  ASSERT_TRUE(s.d.WaitGone(list));
  s.RightClick(0, 0);
  s.d.Screenshot(s.d.MainWindow(), "sheet");

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  DProjectPic& p = saved->project;
  auto* sheet = dynamic_cast<DSheetPic*>(p.FindObject("Лист"));
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->GetNet("B1"));
  EXPECT_TRUE(sheet->GetNet("B2"));
  EXPECT_EQ(sheet->areas.Count(), 1);
  auto* board = dynamic_cast<DPlatePic*>(p.FindObject("Новая"));
  ASSERT_TRUE(board);
  ASSERT_EQ(board->parts.Count(), 1);
  EXPECT_TRUE(board->parts[0]->pins[2].connected);
  EXPECT_STREQ(board->parts[0]->pins[2].net, "VCC");
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
