// kovrel.exe inserting with the object browser: on a board (207) parts at each
// click and another board's fragment without its nets; on a sheet (148)
// components, the refused one without a symbol, and a sheet fragment; an
// object unfit for a sheet refused. Each case saved and parsed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphscenario.h"
#include "modeltest.h"

namespace {

using kovscenario::GraphScene;

// Board "Плата" with part "DIP" of two pads placed at (0, 0); board "Другая"
// with a line, a part at (3000, 0) and a net with a trace; sheet "Лист" empty
// and sheet "Схема" with a line and a wire; components "COMP" (symbol and
// package), "NOSYM" (neither) and "NOPKG" (a symbol only).
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  auto* package = new DPrtPic("DIP", "");
  project.Insert(package);
  modeltest::AddPads(*package, 2);
  auto* symbol = new DSymbolPic("SYM", "");
  symbol->originSet = 1;
  project.Insert(symbol);
  symbol->SetNumSection(1);
  DLineProp line(0, 0, 0);
  symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 500), line));
  project.Insert(new DAliasPic("COMP", symbol, package, ""));
  project.Insert(new DAliasPic("NOSYM", nullptr, nullptr, ""));
  project.Insert(new DAliasPic("NOPKG", symbol, nullptr, ""));
  DPrtImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  board->Insert(new DPrtImpPic(DPoint(0, 0), placement, package, 0));
  auto* other = new DPlatePic("Другая", "");
  project.Insert(other);
  other->Insert(new DLinePic(DPoint(0, 1000), DPoint(2000, 1000), line));
  other->Insert(new DPrtImpPic(DPoint(3000, 0), placement, package, 0));
  auto* net = new DPlateNetPic("VCC");
  other->Insert(net);
  DRoadProp road(250, 11);
  net->Insert(new DTrasePic(DPoint(0, 3000), DPoint(5000, 3000), road));
  project.Insert(new DSheetPic("Лист", ""));
  auto* scheme = new DSheetPic("Схема", "");
  project.Insert(scheme);
  scheme->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));
  scheme->CreateNet("N1")->Insert(new DWirePic(DPoint(0, 500), DPoint(1000, 500), line));
  return kovscenario::FileBytes(project);
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  return out;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class InsertScene : public ::testing::Test {
 protected:
  void TearDown() override { s.d.Kill(); }

  // The browser the mode opens, walked to the project's object of that name
  // (it opens again where the last run ended).
  bool Choose(const std::string& object) {
    HWND browser = s.d.WaitDialog("Поиск объектов");
    if (!browser) {
      ADD_FAILURE() << "no browser";
      return false;
    }
    for (const std::string& name : {std::string("Открытые проекты"), s.ProjectPath(), object}) {
      int row = -1, target = -1;
      if (!kovtest::WaitFor([&] {
            std::vector<std::string> f = Split(s.Request("browserlist"), '\t');
            std::vector<std::string> listed = f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
            for (size_t i = 0; i < listed.size(); ++i) {
              if (listed[i] == name) row = static_cast<int>(i);
              if (listed[i] == object) target = static_cast<int>(i);
            }
            return row >= 0 || target >= 0;
          })) {
        ADD_FAILURE() << name << " not in " << s.Request("browserlist");
        return false;
      }
      if (target >= 0) row = target;
      LPARAM at = MAKELPARAM(40, row * 22 + 11);
      PostMessageA(GetDlgItem(browser, 572), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(GetDlgItem(browser, 572), WM_LBUTTONUP, 0, at);
      if (target >= 0) break;
    }
    return s.d.WaitGone(browser);
  }
  // The box of that caption answered with OK; its text.
  std::string Answer(const char* caption) {
    HWND box = s.d.WaitDialog(caption);
    if (!box) return "no box";
    std::string text = kovtest::RemoteText(GetDlgItem(box, 0xFFFF));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    s.d.WaitGone(box);
    return text;
  }
  bool Cancel() {
    HWND browser = s.d.WaitDialog("Поиск объектов");
    if (!browser) return false;
    PostMessageA(browser, WM_COMMAND, IDCANCEL, 0);
    return s.d.WaitGone(browser);
  }
  // The right button, answered by the browser.
  void RightClickAt(int x, int y) {
    s.Move(x, y);
    s.Mouse(WM_RBUTTONDOWN, x, y, MK_RBUTTON);
    PostMessageA(s.Page(), WM_RBUTTONUP, 0, 0);
  }

  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  GraphScene s{name, Fixture()};
};

TEST_F(InsertScene, PartsAndAFragmentOnABoard) {
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));
  s.d.PostCommand(207);
  ASSERT_TRUE(Choose("DIP"));
  EXPECT_TRUE(Has(s.Info(), "mode=MPrtImp\n")) << s.Info();
  s.Click(10000, 0);
  s.Click(12500, 0);
  RightClickAt(12500, 0);
  ASSERT_TRUE(Choose("Другая"));
  s.Click(0, 10000);
  s.Move(5000, 10000);
  s.d.Screenshot(s.d.MainWindow(), "fragment");
  // The browser offers parts and boards only; cancelled, the mode ends.
  RightClickAt(0, 10000);
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(Has(s.Info(), "mode=MPrtImp\n")) << s.Info();

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  DPlatePic* board = saved->project.boards[0];
  ASSERT_STREQ(board->GetName(), "Плата");
  std::vector<std::string> at;
  for (DPrtImpPic* p : board->parts) at.push_back(std::to_string(p->position.x) + "," + std::to_string(p->position.y));
  EXPECT_EQ(at, (std::vector<std::string>{"0,0", "10000,0", "12500,0", "3000,10000"}));
  ASSERT_EQ(board->graphics.Count(), 1);
  EXPECT_EQ(board->graphics[0]->GetOverRect().y1, 11000);
  EXPECT_EQ(board->nets.Count(), 0);
  EXPECT_EQ(s.d.Close(), 0);
}

TEST_F(InsertScene, ThePadTableCollectsTheUsedTypesAndSwitchesPadsOff) {
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));
  s.d.PostCommand(194);
  HWND dialog = s.d.WaitDialog("Таблица контактных площадок");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 482), BST_CHECKED);
  for (int button : {461, 412, 593}) PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  CheckDlgButton(dialog, 482, BST_UNCHECKED);
  s.Request("ping");
  s.d.Screenshot(dialog, "padstack");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(s.d.WaitGone(dialog));
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  DPlatePic* board = saved->project.boards[0];
  EXPECT_EQ(board->padsEnabled, 0);
  std::vector<int> types;
  for (int i = 0; i < board->padTable.Count(); ++i) types.push_back(board->padTable[i].pinType);
  // The inserted row's unset type sorts first; the fixture's pads are of type 3.
  EXPECT_EQ(types, (std::vector<int>{-1, 3}));
  EXPECT_EQ(s.d.Close(), 0);
}

TEST_F(InsertScene, ComponentsAndASheetFragmentOnASheet) {
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  s.d.PostCommand(148);
  // A component without its symbol brings the browser back.
  ASSERT_TRUE(Choose("NOSYM"));
  EXPECT_EQ(Answer("Ошибка!"), "В компоненте не задан символ. Выбери другой компонент.");
  ASSERT_TRUE(Choose("NOPKG"));
  EXPECT_EQ(Answer("Внимание!"), "В компоненте не задан корпус! Рекомендуем выбрать другой компонент.");
  EXPECT_FALSE(s.d.WaitDialog("Внимание!", 300));
  EXPECT_TRUE(Has(s.Info(), "mode=MSymImp\n")) << s.Info();
  s.Click(1000, 1000);
  RightClickAt(1000, 1000);
  ASSERT_TRUE(Choose("COMP"));
  s.Click(3000, 1000);
  RightClickAt(3000, 1000);
  ASSERT_TRUE(Choose("Схема"));
  s.Click(0, 5000);
  // Asked for the fragment's net names, the stored rule is kept.
  if (HWND nets = s.d.WaitDialog(nullptr, 500)) {
    PostMessageA(nets, WM_COMMAND, IDOK, 0);
    s.d.WaitGone(nets);
  }
  RightClickAt(0, 5000);
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(Has(s.Info(), "mode=MSymImp\n")) << s.Info();

  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  DSheetPic* sheet = nullptr;
  for (DSheetPic* each : saved->project.sheets)
    if (std::string(each->GetName()) == "Лист") sheet = each;
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->symbols.Count(), 2);
  EXPECT_STREQ(sheet->symbols[0]->component.Text(), "NOPKG");
  EXPECT_EQ(sheet->symbols[0]->position, DPoint(1000, 1000));
  EXPECT_STREQ(sheet->symbols[1]->component.Text(), "COMP");
  ASSERT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(sheet->graphics[0]->GetOverRect().y1, 5000);
  int wires = 0;
  for (DSheetNetPic* net : sheet->nets) wires += net->children.Count();
  EXPECT_EQ(wires, 1);
  EXPECT_EQ(s.d.Close(), 0);
}

TEST_F(InsertScene, AnObjectUnfitForASheetIsRefusedAndTheBrowserComesBack) {
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  // The probe's master at the top hands over a new part, which a sheet cannot take.
  ASSERT_EQ(s.Request("wizard part"), "ok");
  s.d.PostCommand(148);
  ASSERT_TRUE(Choose("probe-proto"));
  EXPECT_EQ(Answer("Ошибка!"), "Выбранный Вами объект не подходит для вставки в лист схемы!");
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(Has(s.Info(), "mode=MSymImp\n")) << s.Info();
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  for (DSheetPic* sheet : saved->project.sheets) {
    if (std::string(sheet->GetName()) == "Лист") {
      EXPECT_EQ(sheet->symbols.Count(), 0);
    }
  }
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
