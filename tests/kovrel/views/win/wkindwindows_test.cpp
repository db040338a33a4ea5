// The board, sheet, part and symbol windows in the frame of the test's own
// process: the kind each document gets, the bars and menus shared per kind, the
// show-nets switch, renumbering as one undo action, the instance update of a
// changed symbol, and the mask and net-union dialogs writing the profile.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "KovObj.h"
#include "NMenu.h"
#include "denvir.h"
#include "dmode.h"
#include "dundo.h"
#include "framefixture.h"
#include "modeltest.h"
#include "userconfig.h"
#include "wdmask.h"
#include "wdnetunion.h"
#include "wpartwindow.h"
#include "wplatewindow.h"
#include "wsheetwindow.h"
#include "wsymbolwindow.h"

namespace {

using namespace framefixture;

DProjectPic* project;

std::string PopupText(NOwnedMenu* menu, int position) {
  char text[64] = {};
  GetMenuStringA(menu->GetHMenu(), position, text, sizeof text, MF_BYPOSITION);
  return text;
}

// Runs the modal dialog while a helper thread sets its buttons and presses OK.
template <class Dialog>
void RunDialog(Dialog& dialog, std::initializer_list<std::pair<int, bool>> buttons) {
  std::thread helper([buttons] {
    HWND box = kovtest::FindOwnWindow("#32770", 5000);
    if (!box) return;
    for (auto b : buttons) SendDlgItemMessageA(box, b.first, BM_SETCHECK, b.second ? BST_CHECKED : BST_UNCHECKED, 0);
    kovtest::SaveScreenshot(box, buttons.size() == 3 ? "wdmask" : "wdnetunion");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  dialog.Execute(frame, currentProgram);
  helper.join();
}

class KindWindows : public FrameSuite {
 protected:
  static void SetUpTestSuite() {
    FrameStart start;
    start.hideGuide = false;
    ASSERT_TRUE(StartFrame(start));
    project = Project();
  }
  static DSymbolPic* Symbol(const char* name, const char* prefix) {
    auto* s = new DSymbolPic(name, "");
    s->originSet = 1;
    s->ident.prefix = prefix;
    s->ident.textProp.height = 100;
    s->pinned = 1;
    project->Insert(s);
    DLineProp line(0, 0, 0);
    s->Insert(new DLinePic(DPoint(-100, -100), DPoint(300, 900), line));
    DSymPinProp prop;
    prop.layer = 0;
    prop.type = 0;
    DTextProp text;
    auto* pin = new DSymPinPic(DPoint(0, 0), prop, "A", text, text);
    s->Insert(pin);
    s->SetNumSection(1);
    pin->numbers[0] = "1";
    return s;
  }
  static DPrtPic* Package(const char* name) {
    auto* p = new DPrtPic(name, "");
    p->originSet = 1;
    p->pinned = 1;
    project->Insert(p);
    DLineProp line(0, 0, 0);
    p->Insert(new DLinePic(DPoint(-500, -500), DPoint(500, 500), line));
    modeltest::AddPads(*p, 1);
    return p;
  }
  static DSymImpPic* Place(DSheetPic* sheet, DPoint at, DSymbolPic* s, DPrtPic* p, const char* component) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    auto* placed = new DSymImpPic(at, prop, component, s, p, "");
    sheet->Insert(placed);
    return placed;
  }
  static std::string Ident(DSymImpPic* s) {
    NCommon::NString text;
    s->GetIdent(text);
    return text.Text();
  }
};

TEST_F(KindWindows, BoardWindowsShareTheirBarAndMenuAndShowTheNetsSwitch) {
  auto* first = new DPlatePic("Плата1", "");
  auto* second = new DPlatePic("Плата2", "");
  project->Insert(first);
  project->Insert(second);
  WPlateWindow* a = Show<WPlateWindow>(first, 50);
  WPlateWindow* b = Show<WPlateWindow>(second, 50);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->unitFactor, 1000.0);
  EXPECT_EQ(a->GetControlBar(), b->GetControlBar());
  EXPECT_EQ(a->GetMenu(), b->GetMenu());
  EXPECT_EQ(a->GetPopupMenu(), b->GetPopupMenu());
  EXPECT_EQ(PopupText(a->GetMenu(), 8), "&Автоматически");
  Shot(frame->GetHWND(), "kind_board");
  DEnvir* e = DEnvir::envir;
  uint8_t before = e->showUnrouted;
  project->modified = 0;
  SendMessageA(b->GetHWND(), WM_COMMAND, 216, 0);
  EXPECT_EQ(e->showUnrouted, before ? 0 : 1);
  EXPECT_EQ(project->modified, 1);
  // The flag is the user's: both windows show it.
  EXPECT_EQ((a->GetCommandState(216) & 2) != 0, e->showUnrouted != 0);
  EXPECT_EQ((b->GetCommandState(216) & 2) != 0, e->showUnrouted != 0);
  // The tools that are not built stay grey.
  // The insertion tool and the pad table open dialogs: only their states here.
  EXPECT_EQ(a->GetCommandState(194), 1);
  EXPECT_EQ(a->GetCommandState(207), 1);
  // The placement, trace, via, polygon, dimension and designator tools are
  // there, checked while their mode runs.
  for (int id : {173, 201, 202, 206, 203, 204, 185}) {
    EXPECT_EQ(a->GetCommandState(id), 1) << id;
    SendMessageA(a->GetHWND(), WM_COMMAND, id, 0);
    EXPECT_EQ(a->GetCommandState(id), 3) << id;
  }
  SendMessageA(b->GetHWND(), WM_COMMAND, 216, 0);
  EXPECT_EQ(e->showUnrouted, before);
}

TEST_F(KindWindows, RenumberingOnASheetIsOneUndoAction) {
  DSymbolPic* r = Symbol("RES", "R");
  DPrtPic* pkg = Package("R0805");
  auto* s1 = new DSheetPic("Лист1", "");
  auto* s2 = new DSheetPic("Лист2", "");
  project->Insert(s1);
  project->Insert(s2);
  DSymImpPic* placed[] = {Place(s2, DPoint(0, 0), r, pkg, "RC"), Place(s1, DPoint(5000, 0), r, pkg, "RC"),
                          Place(s1, DPoint(1000, 0), r, pkg, "RC")};
  for (int i = 0; i < 3; ++i) placed[i]->SetIdentInfo("R", 7 + i, 0);
  WSheetWindow* w = Show<WSheetWindow>(s1, 50);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->unitFactor, 100.0);
  EXPECT_EQ(w->GetCommandState(185), 1);  // the designator moving tool
  EXPECT_EQ(PopupText(w->GetMenu(), 6), "&Автоматически");
  EXPECT_EQ(GetMenuItemID(GetSubMenu(w->GetMenu()->GetHMenu(), 6), 0), 170u);
  Shot(frame->GetHWND(), "kind_sheet");
  project->modified = 0;
  ASSERT_EQ(w->GetCommandState(170), 1);
  SendMessageA(w->GetHWND(), WM_COMMAND, 170, 0);
  EXPECT_EQ(project->modified, 1);
  EXPECT_EQ(Ident(placed[2]), "R1");
  EXPECT_EQ(Ident(placed[1]), "R2");
  EXPECT_EQ(Ident(placed[0]), "R3");
  NCommon::NString name;
  project->GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Ренумерация");
  project->GetUndo()->Undo();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ident(placed[i]), "R" + std::to_string(7 + i));
}

TEST_F(KindWindows, TheSheetStartsTheBusNetListAndAreaModes) {
  auto* sheet = new DSheetPic("Лист4", "");
  project->Insert(sheet);
  WSheetWindow* w = Show<WSheetWindow>(sheet, 50);
  ASSERT_TRUE(w);
  for (int id : {151, 183}) {
    EXPECT_EQ(w->GetCommandState(id), 1) << id;
    SendMessageA(w->GetHWND(), WM_COMMAND, id, 0);
    EXPECT_EQ(w->GetCommandState(id), 3) << id;
  }
  // The bus mode asks for its list first: refused, the mode is left.
  for (bool confirm : {false, true}) {
    bool shown = false;
    {
      kovtest::DialogDriver driver("Ввод цепей для шины", [&](HWND h) {
        shown = true;
        SetDlgItemTextA(h, 409, "D<0:1>");
        PostMessageA(h, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
      });
      SendMessageA(w->GetHWND(), WM_COMMAND, 152, 0);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(w->GetCommandState(152), confirm ? 3 : 1) << confirm;
  }
  ASSERT_TRUE(w->GetActiveMode());
  EXPECT_STREQ(w->GetActiveMode()->GetName(), "MBus");
  EXPECT_STREQ(w->GetActiveMode()->GetPrompt(), "Укажите первую точку ломаной");
}

TEST_F(KindWindows, AChangedSymbolUpdatesItsInstancesOnceWhenLeftOrCommitted) {
  DSymbolPic* s = Symbol("SYM", "DD");
  DPrtPic* pkg = Package("PKG");
  auto* sheet = new DSheetPic("Лист3", "");
  project->Insert(sheet);
  Place(sheet, DPoint(0, 0), s, pkg, "CX");
  WSymbolWindow* w = Show<WSymbolWindow>(s, 50);
  ASSERT_TRUE(w);
  // The pinout dialog for a symbol with pins; closing it leaves the window changed.
  EXPECT_EQ(w->GetCommandState(167), 1);
  bool shown = false;
  {
    kovtest::DialogDriver driver("Информация о цоколевке", [&](HWND h) {
      shown = true;
      PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    SendMessageA(w->GetHWND(), WM_COMMAND, 167, 0);
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(w->modified);
  EXPECT_EQ(PopupText(w->GetMenu(), 6), "&Автоматически");
  Shot(frame->GetHWND(), "kind_symbol");
  w->SetModified();
  Show<WSheetWindow>(sheet, 50);
  EXPECT_EQ(w->updates, 1);
  EXPECT_FALSE(w->modified);
  Show<WSymbolWindow>(s, 50);
  Show<WSheetWindow>(sheet, 50);
  EXPECT_EQ(w->updates, 1);
  // A commit while the symbol is the current tab updates too.
  Show<WSymbolWindow>(s, 50);
  w->SetModified();
  frame->GetMasterWindow()->CommitProject(project);
  EXPECT_EQ(w->updates, 2);
  EXPECT_FALSE(w->modified);
  // An undo in the window is a change the instances follow.
  SendMessageA(w->GetHWND(), WM_COMMAND, 215, 0);
  EXPECT_TRUE(w->modified);
  Show<WSheetWindow>(sheet, 50);
  EXPECT_EQ(w->updates, 3);
}

TEST_F(KindWindows, APartWindowWorksInThousandths) {
  WPartWindow* w = Show<WPartWindow>(Package("PKG2"), 50);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->unitFactor, 1000.0);
  EXPECT_EQ(PopupText(w->GetMenu(), 6), "&Автоматически");
  EXPECT_EQ(w->GetCommandState(169) & 1, 1);
  // The part's designator tool, checked while its mode runs.
  EXPECT_EQ(w->GetCommandState(146), 1);
  SendMessageA(w->GetHWND(), WM_COMMAND, 146, 0);
  EXPECT_EQ(w->GetCommandState(146), 3);
  Shot(frame->GetHWND(), "kind_part");
}

TEST_F(KindWindows, TheMaskAndNetUnionDialogsWriteTheProfile) {
  DEnvir* e = DEnvir::envir;
  e->componentsUnmasked = e->netsUnmasked = e->graphicsUnmasked = 1;
  WDMask mask(e);
  RunDialog(mask, {{403, false}, {431, true}, {457, false}});
  EXPECT_EQ(e->componentsUnmasked, 0);
  EXPECT_EQ(e->netsUnmasked, 1);
  EXPECT_EQ(e->graphicsUnmasked, 0);
  e->netUnionMode = 0;
  e->noNetUnionQuestion = 0;
  WDNetUnion netUnion(e);
  RunDialog(netUnion, {{499, false}, {501, true}, {460, true}, {500, false}});
  EXPECT_EQ(e->netUnionMode, 2);
  EXPECT_EQ(e->noNetUnionQuestion, 1);
}

}  // namespace
