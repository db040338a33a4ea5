// kovrel.exe's part placement worked from outside: dialog 24 asks again for an
// unknown designator, its sheet pick shows the sheet, a click on a symbol brings
// the board back with the part on the pointer and a click drops it (saved);
// with the board's tab closed during the pick, a click on the sheet is harmless.
#include <gtest/gtest.h>

#include <string>

#include "graphscenario.h"
#include "modeltest.h"

namespace {

using kovscenario::GraphScene;

// Symbols DD1 at (0, 0) and DD2 at (5000, 0) on "Лист"; their parts on
// "Конструктив" at (10000, 10000) and (30000, 10000).
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "SYM");
  auto* package = new DPrtPic("PKG", "");
  package->originSet = 1;
  package->pinned = 1;
  project.Insert(package);
  DLineProp line(0, 0, 0);
  package->Insert(new DLinePic(DPoint(-500, -500), DPoint(1500, 500), line));
  modeltest::AddPads(*package, 2);
  auto* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  const DPoint at[] = {DPoint(0, 0), DPoint(5000, 0)};
  const DPoint onBoard[] = {DPoint(10000, 10000), DPoint(30000, 10000)};
  for (int i = 0; i < 2; ++i) {
    DSymImpProp prop;
    auto* placed = new DSymImpPic(at[i], prop, "COMP", symbol, package, "");
    sheet->Insert(placed);
    placed->SetIdentInfo("DD", i + 1, 0);
    if (DPrtImpPic* part = placed->placedPart) part->Move(onBoard[i] - part->position);
  }
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK Visit(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  if (GetDlgCtrlID(w) != s->id || !IsWindowVisible(w)) return TRUE;
  s->found = w;
  return FALSE;
}

// The visible window of that id below the window.
HWND VisibleChild(HWND parent, int id) {
  Search search{id, nullptr};
  EnumChildWindows(parent, Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(PlaceScene, DialogSheetPickAndDrop) {
  GraphScene s("placescene", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Конструктив"));
  SetCursorPos(1270, 1010);
  s.Command(173);
  EXPECT_TRUE(Has(s.Info(), "mode=MPlace\nstate=0\n")) << s.Info();

  // The bar's "Выбрать" asks for the next component.
  HWND choose = VisibleChild(s.d.MainWindow(), 606);
  ASSERT_TRUE(choose);
  PostMessageA(GetParent(choose), WM_COMMAND, MAKEWPARAM(606, BN_CLICKED), reinterpret_cast<LPARAM>(choose));
  HWND box = s.d.WaitDialog("Следующий компонент");
  ASSERT_TRUE(box);
  s.d.Screenshot(box, "dialog24");
  SetDlgItemTextA(box, 546, "XX9");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(s.d.WaitGone(box));
  // No such designator: the dialog comes again.
  HWND again = s.d.WaitDialog("Следующий компонент");
  ASSERT_TRUE(again);
  SendDlgItemMessageA(again, 548, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Лист"));
  PostMessageA(again, WM_COMMAND, 549, 0);
  ASSERT_TRUE(s.d.WaitGone(again));
  s.Request("ping");

  ASSERT_TRUE(s.Show("Лист"));
  EXPECT_TRUE(Has(s.Info(), "mode=MBrowseSheetComp\n")) << s.Info();
  s.d.Screenshot(s.d.MainWindow(), "picksheet");
  s.Click(5000, 500);
  ASSERT_TRUE(s.Show("Конструктив"));
  EXPECT_TRUE(Has(s.Info(), "mode=MPlace\nstate=2\n")) << s.Info();
  s.Move(50000, 20000);
  s.d.Screenshot(s.d.MainWindow(), "placing");
  s.Click(50000, 20000);

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->project.boards.Count(), 1);
  DPrtImpPic* two = saved->project.boards[0]->FindCompById("DD2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->position, DPoint(50000, 20000));
  DPrtImpPic* one = saved->project.boards[0]->FindCompById("DD1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->position, DPoint(10000, 10000));

  // The drop showed the sheet again for the next pick; the board goes meanwhile.
  ASSERT_TRUE(s.Show("Лист"));
  EXPECT_TRUE(Has(s.Info(), "mode=MBrowseSheetComp\n")) << s.Info();
  EXPECT_EQ(s.Request("graphclose Конструктив"), "ok");
  ASSERT_TRUE(s.Show("Лист"));
  s.Click(0, 500);
  EXPECT_FALSE(Has(s.Info(), "mode=MBrowseSheetComp\n")) << s.Info();
  s.d.Screenshot(s.d.MainWindow(), "afterclose");
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
