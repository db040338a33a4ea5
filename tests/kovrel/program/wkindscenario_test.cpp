// kovrel.exe with the probe on projects of boards, sheets, parts and symbols:
// the rat's nest and the show-nets switch of the board windows with their shared
// bar and menu, the plug-in items of the kind menus, the mask and net-union
// dialogs in the profile written at exit, renumbering saved and undone, the
// instances of a symbol and the placements of a part edited in their tabs, and
// the part window's millimetres.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphscenario.h"
#include "modeltest.h"

using namespace kovscenario;

namespace {

const char* const question = "Внимание!";

// ---- fixtures built with the model

DPrtPic* Package(DProjectPic& project, const char* name, int pads) {
  auto* p = new DPrtPic(name, "");
  p->originSet = 1;
  p->pinned = 1;
  p->ident.textProp.position = DPoint(0, 3000);
  p->ident.textProp.height = 1000;
  project.Insert(p);
  DLineProp line(100, 0, 0);
  p->Insert(new DRectPic(DPoint(-1500, -1500), DPoint(2500 * pads - 1000, 1500), line));
  for (int k = 0; k < pads; ++k) {
    DPrtPinProp prop;
    prop.layer = 0;
    prop.pad = 3;
    prop.flags = 7;
    DTextProp text;
    p->Insert(new DPrtPinPic(DPoint(2500 * k, 0), prop, std::to_string(k + 1).c_str(), text, text));
  }
  return p;
}

// Pins "A", "B" ... at (0, 250 k) numbered "1", "2" ...
DSymbolPic* Symbol(DProjectPic& project, const char* name, const char* prefix, int pinCount) {
  auto* s = new DSymbolPic(name, "");
  s->originSet = 1;
  s->pinned = 1;
  s->ident.prefix = prefix;
  s->ident.textProp.position = DPoint(0, 600);
  s->ident.textProp.height = 100;
  project.Insert(s);
  s->SetNumSection(1);
  DLineProp line(0, 0, 0);
  s->Insert(new DRectPic(DPoint(-100, -100), DPoint(300, 500), line));
  modeltest::AddPinRow(*s, pinCount, 250, 1);
  return s;
}

// Designator number given: the one renumbering replaces.
DSymImpPic* Place(DSheetPic* sheet, DPoint at, DSymbolPic* s, DPrtPic* p, int number = 0) {
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  auto* placed = new DSymImpPic(at, prop, "COMP", s, p, "");
  sheet->Insert(placed);
  if (number) placed->SetIdentInfo(s->ident.prefix.Text(), number, 0);
  return placed;
}

DPrtImpPic* PlacePart(DPlatePic* board, DPoint at, DPrtPic* p) {
  DPrtImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  prop.side = 1;
  auto* part = new DPrtImpPic(at, prop, p, 0);
  part->keep = 1;
  board->Insert(part);
  return part;
}

std::string Ident(DSymImpPic* s) {
  NCommon::NString text;
  s->GetIdent(text);
  return text.Text();
}

DSheetPic* SheetOf(DProjectPic& project, const char* name) {
  return dynamic_cast<DSheetPic*>(project.FindObject(name));
}

// The probe's "kindpage" of the current page: kind, bar, menu, updates, modified.
std::vector<std::string> KindPage(GraphScene& scene) {
  std::string line = scene.Request("kindpage");
  std::vector<std::string> fields;
  for (size_t f = 0; f <= line.size();) {
    size_t tab = line.find('\t', f);
    if (tab == std::string::npos) tab = line.size();
    fields.push_back(line.substr(f, tab - f));
    f = tab + 1;
  }
  return fields;
}

// Updates and modified flag of the current part or symbol page, as "<updates> <modified>".
std::string UpdateState(GraphScene& scene) {
  std::vector<std::string> page = KindPage(scene);
  return page.size() == 5 ? page[3] + " " + page[4] : "no page";
}

// A click on the master window's tab of that index, as the user switches tabs.
void ClickTab(GraphScene& scene, int index) {
  POINT p = {};
  std::string at = scene.Request("kindtab " + std::to_string(index));
  ASSERT_EQ(std::sscanf(at.c_str(), "%ld %ld", &p.x, &p.y), 2) << at;
  HWND tabs = kovtest::ChildByClass(scene.d.MainWindow(), "SysTabControl32");
  PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageA(tabs, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  scene.Request("ping");
}

std::string States(GraphScene& scene, const std::string& ids) { return scene.Request("graphstates " + ids); }

// The box of that caption: its statics, then the button pressed.
std::string Answer(kovtest::Driver& d, const char* caption, int button) {
  HWND box = d.WaitDialog(caption, 8000);
  if (!box) return "no box";
  std::string text = kovtest::StaticTexts(box);
  kovtest::PressButton(box, button);
  d.WaitGone(box);
  return text;
}

// How often the text occurs in the reply.
int Count(const std::string& reply, const std::string& text) {
  int n = 0;
  for (size_t at = reply.find(text); at != std::string::npos; at = reply.find(text, at + 1)) ++n;
  return n;
}

void Click(HWND dlg, int id) { PostMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

bool Checked(HWND dlg, int id) {
  DWORD_PTR state = 0;
  SendMessageTimeoutA(GetDlgItem(dlg, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kovtest::remoteMessageMs, &state);
  return state == BST_CHECKED;
}

// In the open pinout dialog: the number of pin row (from 1) in section 1 typed
// in place (a click on the cell, F2, the text, Enter), then "Закрыть".
void RenumberPin(kovtest::Driver& d, int row, const std::string& number) {
  HWND dlg = d.WaitDialog("Информация о цоколевке");
  ASSERT_TRUE(dlg);
  HWND grid = GetDlgItem(dlg, 101);
  LPARAM at = MAKELPARAM(70 + 30, 30 + 25 * (row - 1) + 12);
  PostMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(grid, WM_LBUTTONUP, 0, at);
  PostMessageA(grid, WM_KEYDOWN, VK_F2, 0);
  HWND editor = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (editor = GetDlgItem(grid, 10)) != nullptr; }));
  ASSERT_TRUE(kovtest::SetRemoteText(editor, number));
  PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(editor); }));
  kovtest::PressButton(dlg, 442);
  ASSERT_TRUE(d.WaitGone(dlg));
}

// The pins of each placed symbol of "Схема" in a saved project as the probe's
// "kindinstance" gives them (symbol pin name and part pin, sorted), the symbols
// space separated.
std::string SavedPins(const std::unique_ptr<Saved>& saved) {
  DSheetPic* sheet = saved ? SheetOf(saved->project, "Схема") : nullptr;
  if (!sheet) return "no sheet";
  std::string out;
  for (int i = 0; i < sheet->symbols.Count(); ++i) {
    DSymImpPic* placed = sheet->symbols[i];
    std::vector<std::string> pins;
    for (int k = 0; k < placed->pins.Count(); ++k) {
      bool named = placed->symbol && k < placed->symbol->pins.Count();
      pins.push_back(std::string(named ? placed->symbol->pins[k]->name.Text() : "?") +
                     std::to_string(placed->pins[k].partPin));
    }
    std::sort(pins.begin(), pins.end());
    out += i ? " " : "";
    for (size_t k = 0; k < pins.size(); ++k) out += (k ? "," : "") + pins[k];
  }
  return out;
}

}  // namespace

TEST(KovrelKindWindows, BoardRatNestShowNetsMenusAndTheProfileDialogs) {
  DProjectPic project(UserName().c_str(), false);
  DPrtPic* pkg = Package(project, "PKG", 2);
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  project.Insert(new DPlatePic("Плата2", ""));
  project.Insert(new DSheetPic("Лист", ""));
  DPrtImpPic* parts[] = {PlacePart(board, DPoint(0, 0), pkg), PlacePart(board, DPoint(30000, 20000), pkg)};
  for (DPrtImpPic* part : parts) part->PinConnect(0, "N1");
  ASSERT_EQ(board->GetNet("N1")->pinPoints.Count(), 2);

  GraphScene scene("kind_board", FileBytes(project));
  ASSERT_TRUE(scene.Start());
  kovtest::Driver& d = scene.d;
  ASSERT_TRUE(scene.Show("Плата"));
  EXPECT_EQ(States(scene, "216"), "3");
  Sleep(500);
  d.Screenshot(d.MainWindow(), "ratnest");
  // The plug-in items of boards come once, however many board windows there are.
  std::string popup = scene.Request("popup 8");
  EXPECT_EQ(Count(popup, "probe-plate"), 1) << popup;
  std::vector<std::string> first = KindPage(scene);
  ASSERT_TRUE(scene.Show("Плата2"));
  popup = scene.Request("popup 8");
  EXPECT_EQ(Count(popup, "probe-plate"), 1) << popup;
  EXPECT_EQ(Count(popup, "probe-sheet"), 0) << popup;
  std::vector<std::string> second = KindPage(scene);
  ASSERT_EQ(first.size(), 5u);
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(first[0] + second[0], "plateplate");
  EXPECT_EQ(first[1], second[1]);  // one bar
  EXPECT_EQ(first[2], second[2]);  // one menu

  // The switch in the first window: the line goes, both windows show it off.
  ASSERT_TRUE(scene.Show("Плата"));
  EXPECT_NE(scene.Info().find("modified=0\n"), std::string::npos);
  scene.Command(216);
  EXPECT_EQ(States(scene, "216"), "1");
  EXPECT_NE(scene.Info().find("modified=1\n"), std::string::npos);
  Sleep(300);
  d.Screenshot(d.MainWindow(), "ratnest_off");
  ASSERT_TRUE(scene.Show("Плата2"));
  EXPECT_EQ(States(scene, "216"), "1");
  // Switched on in the second: checked there and in the first.
  scene.Command(216);
  EXPECT_EQ(States(scene, "216"), "3");
  ASSERT_TRUE(scene.Show("Плата"));
  EXPECT_EQ(States(scene, "216"), "3");
  scene.Command(216);
  EXPECT_EQ(States(scene, "216"), "1");

  // The mask dialog of a board.
  d.PostCommand(191);
  HWND mask = d.WaitDialog("Маскируемые объекты");
  ASSERT_TRUE(mask);
  EXPECT_TRUE(Checked(mask, 403) && Checked(mask, 431) && Checked(mask, 457));
  Click(mask, 403);
  Click(mask, 457);
  ASSERT_TRUE(WaitFor([&] { return !Checked(mask, 457); }));
  d.Screenshot(mask, "dialog35");
  kovtest::PressButton(mask, IDOK);
  ASSERT_TRUE(d.WaitGone(mask));

  // The sheet's menu takes the sheet items; the net-union dialog.
  ASSERT_TRUE(scene.Show("Лист"));
  Sleep(300);
  d.Screenshot(d.MainWindow(), "sheetbar");
  popup = scene.Request("popup 6");
  EXPECT_EQ(Count(popup, "probe-sheet"), 1) << popup;
  EXPECT_EQ(Count(popup, "probe-plate"), 0) << popup;
  EXPECT_NE(popup.find("170\t&Ренумерация"), std::string::npos) << popup;
  // A browse request naming no live placement mode of a board changes nothing.
  std::string page = scene.Info();
  scene.Post(WM_COMMAND, 7502, 0x1234);
  EXPECT_EQ(scene.Info(), page);
  d.PostCommand(186);
  HWND netUnion = d.WaitDialog("Режим объединения цепей при копировании");
  ASSERT_TRUE(netUnion);
  // The defaults: new names for default nets only, and no question.
  EXPECT_TRUE(Checked(netUnion, 500) && Checked(netUnion, 460));
  Click(netUnion, 501);
  Click(netUnion, 460);
  ASSERT_TRUE(WaitFor([&] { return !Checked(netUnion, 460) && Checked(netUnion, 501) && !Checked(netUnion, 500); }));
  d.Screenshot(netUnion, "dialog39");
  kovtest::PressButton(netUnion, IDOK);
  ASSERT_TRUE(d.WaitGone(netUnion));

  // Only the switch changed the project, and the exit asks.
  PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
  EXPECT_EQ(Answer(d, question, IDNO), "Проект \"" + scene.ProjectPath() + "\" изменен. Сохранить?");
  DWORD code = 1;
  ASSERT_TRUE(d.WaitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  Profile written(d.ReadFile(ProfileName()));
  uint8_t e[sizeof(DEnvir)];
  std::memcpy(e, &written.config.envir, sizeof e);
  EXPECT_EQ(e[38], 0);  // shown by default, switched three times
  EXPECT_EQ(e[31], 0);
  EXPECT_EQ(e[32], 1);
  EXPECT_EQ(e[33], 0);
  int32_t mode = 0;
  std::memcpy(&mode, e + 27, 4);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(e[26], 0);
}

TEST(KovrelKindWindows, RenumberingSavedAskedAndUndoneAtOnce) {
  DProjectPic project(UserName().c_str(), false);
  DSymbolPic* r = Symbol(project, "RES", "R", 1);
  DSymbolPic* c = Symbol(project, "CAP", "C", 1);
  DPrtPic* pkg = Package(project, "R0805", 1);
  auto* s1 = new DSheetPic("Лист1", "");
  auto* s2 = new DSheetPic("Лист2", "");
  project.Insert(s1);
  project.Insert(s2);
  // The second sheet comes first in the sheet order.
  s1->sheetNumber = 2;
  s2->sheetNumber = 1;
  struct Case {
    const char* sheet;
    int x, y;
    DSymbolPic* symbol;
    const char* renumbered;
  } cases[] = {
      {"Лист1", 5000, 0, r, "R5"}, {"Лист1", 1000, 0, r, "R4"}, {"Лист1", 1000, 3000, r, "R3"},
      {"Лист2", 8000, 0, r, "R2"}, {"Лист2", 2000, 0, r, "R1"}, {"Лист1", 500, 0, c, "C2"},
      {"Лист2", 9000, 0, c, "C1"},
  };
  std::vector<std::string> before, renumbered;
  int old = 20;
  for (const Case& k : cases) {
    before.push_back(Ident(Place(SheetOf(project, k.sheet), DPoint(k.x, k.y), k.symbol, pkg, old++)));
    renumbered.push_back(k.renumbered);
  }
  ASSERT_EQ(before, (std::vector<std::string>{"R20", "R21", "R22", "R23", "R24", "C25", "C26"}));
  // Each placed symbol of a saved project by its sheet and position.
  auto identsOf = [&](const std::unique_ptr<Saved>& saved) {
    std::vector<std::string> idents;
    for (const Case& k : cases) {
      DSheetPic* sheet = saved ? SheetOf(saved->project, k.sheet) : nullptr;
      std::string ident = "none";
      for (int i = 0; sheet && i < sheet->symbols.Count(); ++i)
        if (sheet->symbols[i]->position == DPoint(k.x, k.y)) ident = Ident(sheet->symbols[i]);
      idents.push_back(ident);
    }
    return idents;
  };

  GraphScene scene("kind_renumber", FileBytes(project));
  ASSERT_TRUE(scene.Start());
  kovtest::Driver& d = scene.d;
  ASSERT_TRUE(scene.Show("Лист1"));
  EXPECT_EQ(States(scene, "170"), "1");
  scene.Command(170);
  EXPECT_NE(scene.Info().find("lastaction=Ренумерация\n"), std::string::npos) << scene.Info();
  // Closing now asks: the new designators are a change.
  PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
  EXPECT_EQ(Answer(d, question, IDCANCEL), "Проект \"" + scene.ProjectPath() + "\" изменен. Сохранить?");
  EXPECT_EQ(identsOf(scene.Save()), renumbered);
  // One undo takes every designator back; a change again, which the exit saves.
  scene.Command(215);
  EXPECT_NE(scene.Info().find("modified=1\n"), std::string::npos);
  PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
  EXPECT_EQ(Answer(d, question, IDYES), "Проект \"" + scene.ProjectPath() + "\" изменен. Сохранить?");
  DWORD code = 1;
  ASSERT_TRUE(d.WaitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(identsOf(std::make_unique<Saved>(scene.ProjectPath())), before);
}

TEST(KovrelKindWindows, ASymbolEditedInItsTabReachesItsInstances) {
  DProjectPic project(UserName().c_str(), false);
  DSymbolPic* s = Symbol(project, "S", "DD", 2);
  Symbol(project, "EMPTY", "X", 0);
  DPrtPic* pkg = Package(project, "PK", 3);
  auto* sheet = new DSheetPic("Схема", "");
  project.Insert(sheet);
  Place(sheet, DPoint(0, 0), s, pkg);
  Place(sheet, DPoint(2000, 0), s, pkg);

  GraphScene scene("kind_symbol", FileBytes(project));
  ASSERT_TRUE(scene.Start());
  kovtest::Driver& d = scene.d;
  ASSERT_TRUE(scene.Show("Схема"));
  EXPECT_EQ(scene.Request("kindinstance Схема 1"), "A0,B1");
  ASSERT_TRUE(scene.Show("S"));
  EXPECT_EQ(KindPage(scene)[0], "symbol");
  EXPECT_EQ(States(scene, "145 146 167"), "1 1 1");
  std::string popup = scene.Request("popup 6");
  EXPECT_EQ(Count(popup, "probe-symbol"), 1) << popup;
  EXPECT_EQ(Count(popup, "probe-part"), 0) << popup;
  Sleep(300);
  d.Screenshot(d.MainWindow(), "symbolbar");
  // Pin A takes pad 3; "Закрыть" still leaves the window changed.
  d.PostCommand(167);
  RenumberPin(d, 1, "3");
  EXPECT_EQ(UpdateState(scene), "0 1");
  ClickTab(scene, 0);
  EXPECT_EQ(KindPage(scene)[0], "sheet");
  EXPECT_EQ(scene.Request("kindinstance Схема 1"), "A2,B1");
  EXPECT_EQ(SavedPins(scene.Save()), "A2,B1 A2,B1");
  ASSERT_TRUE(scene.Show("S"));
  EXPECT_EQ(UpdateState(scene), "1 0");
  // Back and forth without an edit: no second update.
  ClickTab(scene, 0);
  ClickTab(scene, 1);
  EXPECT_EQ(KindPage(scene)[0], "symbol");
  EXPECT_EQ(UpdateState(scene), "1 0");

  // Edited again and saved while its tab is current: the saved instances follow.
  d.PostCommand(167);
  RenumberPin(d, 2, "1");
  EXPECT_EQ(SavedPins(scene.Save()), "A2,B0 A2,B0");
  EXPECT_EQ(UpdateState(scene), "2 0");

  // A deletion and its undo in the symbol's tab: the instances follow each.
  scene.Command(127);
  scene.Command(126);
  EXPECT_EQ(UpdateState(scene), "2 1");
  ASSERT_TRUE(scene.Show("Схема"));
  EXPECT_EQ(scene.Request("kindinstance Схема 0"), "");
  ASSERT_TRUE(scene.Show("S"));
  scene.Command(215);
  EXPECT_EQ(UpdateState(scene), "3 1");
  ASSERT_TRUE(scene.Show("Схема"));
  EXPECT_EQ(scene.Request("kindinstance Схема 0"), "A2,B0");
  // The undo gives the symbol back as it was: saved again, the file is the one
  // saved before the deletion (spoilt first, so that the save shows).
  std::string beforeDelete = kovscenario::ReadWhole(scene.ProjectPath());
  std::ofstream(scene.ProjectPath(), std::ios::binary | std::ios::trunc) << "stale";
  EXPECT_EQ(SavedPins(scene.Save()), "A2,B0 A2,B0");
  EXPECT_TRUE(kovscenario::ReadWhole(scene.ProjectPath()) == beforeDelete);
  ASSERT_TRUE(scene.Show("S"));
  EXPECT_EQ(UpdateState(scene), "4 0");

  // The pinout's edits are one action: its undo, with the refresh that followed
  // it on leaving, gives back the pins and their instances at once.
  d.PostCommand(167);
  RenumberPin(d, 1, "1");
  ClickTab(scene, 0);
  EXPECT_EQ(scene.Request("kindinstance Схема 0"), "A0,B0");
  ClickTab(scene, 1);
  scene.Command(215);
  ASSERT_TRUE(scene.Show("Схема"));
  EXPECT_EQ(scene.Request("kindinstance Схема 0"), "A2,B0");
  EXPECT_EQ(SavedPins(scene.Save()), "A2,B0 A2,B0");

  // The pinout is grey for a symbol without pins.
  ASSERT_TRUE(scene.Show("EMPTY"));
  EXPECT_EQ(States(scene, "167"), "0");
  EXPECT_EQ(d.Close(), 0);
}

TEST(KovrelKindWindows, APartWindowShowsMillimetresAndReachesItsPlacements) {
  DProjectPic project(UserName().c_str(), false);
  DLineProp line(100, 0, 0);
  DPrtPic* pkg = Package(project, "PK", 3);
  pkg->Insert(new DRectPic(DPoint(-10000, -10000), DPoint(10000, 10000), line));
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  PlacePart(board, DPoint(0, 0), pkg);
  GraphScene scene("kind_part", FileBytes(project));
  ASSERT_TRUE(scene.Start());
  kovtest::Driver& d = scene.d;
  ASSERT_TRUE(scene.Show("Плата"));
  EXPECT_EQ(scene.Request("kindinstance Плата 0"), "1,2,3");
  ASSERT_TRUE(scene.Show("PK"));
  EXPECT_EQ(KindPage(scene)[0], "part");
  EXPECT_EQ(States(scene, "169 146"), "1 1");
  std::string popup = scene.Request("popup 6");
  EXPECT_EQ(Count(popup, "probe-part"), 1) << popup;
  EXPECT_EQ(Count(popup, "probe-symbol"), 0) << popup;
  // The desktop's pointer is put aside: its moves would write the box too.
  SetCursorPos(1270, 1010);
  scene.Move(2500, -5000);
  HWND coord = kovtest::ChildByIds(d.MainWindow(), {20});
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(coord, {567})) + " " +
                kovtest::RemoteText(kovtest::ChildByIds(coord, {568})),
            "2.5 -5");
  Sleep(300);
  d.Screenshot(d.MainWindow(), "partbar");

  // Everything deleted, then undone: the placed part follows each on the tab switch.
  scene.Command(127);
  scene.Command(126);
  EXPECT_EQ(UpdateState(scene), "0 1");
  ClickTab(scene, 0);
  EXPECT_EQ(scene.Request("kindinstance Плата 0"), "");
  ClickTab(scene, 1);
  EXPECT_EQ(UpdateState(scene), "1 0");
  scene.Command(215);
  EXPECT_EQ(UpdateState(scene), "1 1");
  ClickTab(scene, 0);
  EXPECT_EQ(scene.Request("kindinstance Плата 0"), "1,2,3");
  std::unique_ptr<Saved> saved = scene.Save();
  DPlatePic* savedBoard = saved ? dynamic_cast<DPlatePic*>(saved->project.FindObject("Плата")) : nullptr;
  ASSERT_TRUE(savedBoard && savedBoard->parts.Count() == 1);
  EXPECT_EQ(savedBoard->parts[0]->pins.Count(), 3);
  EXPECT_EQ(d.Close(), 0);
}
