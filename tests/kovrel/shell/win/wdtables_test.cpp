// The layer and font dialogs under Wine, run modally on this thread and driven
// from a script thread as a user would: the global tables after each step, the
// refusals, and the journals of the open projects after deletions.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "KovObj.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dundo.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "wdlayers.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

bool controlsReady = [] {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
  return InitCommonControlsEx(&icc) != FALSE;
}();

DLayerManager& Layers() { return DLayerManager::man; }
DFontManager& Fonts() { return DFontManager::man; }

// The window is gone and its caller has had the time to use the answer.
bool WaitGone(HWND w) { return kovtest::WaitOwnGone(w, 300); }

// The box's statics hold text; it is answered with OK.
bool Box(const char* caption, const std::string& text) {
  HWND box = kovtest::WaitOwnDialog(caption);
  if (!box) return false;
  bool found = kovtest::StaticTexts(box).find(text) != std::string::npos;
  kovtest::PressButton(box, IDOK);
  return WaitGone(box) && found;
}

std::string Text(HWND w, int id) { return kovtest::RemoteText(GetDlgItem(w, id)); }

std::vector<std::string> LayerNames() {
  std::vector<std::string> out;
  for (int i = 0; i < Layers().Count(); ++i) out.push_back(Layers().GetLayer(i)->name);
  return out;
}

// Runs dialog() here while script() drives it from a thread of its own; a
// script that stopped early leaves its dialogs to be cancelled.
void Drive(const std::function<int()>& dialog, const std::function<void()>& script) {
  std::atomic<bool> done(false);
  std::thread t([&] {
    script();
    while (!done) {
      for (HWND w : kovtest::TopWindows(GetCurrentProcessId()))
        if (IsWindowVisible(w) && kovtest::RemoteClass(w) == "#32770") PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
      Sleep(200);
    }
  });
  dialog();
  done = true;
  t.join();
}

void Press(HWND w, int id) {
  kovtest::PressButton(w, id);
  Sleep(200);
}

// A project holding one text on the layer, in the font.
DProjectPic* ProjectWithText(int layer, int font) {
  auto* project = new DProjectPic("", true);
  auto* sheet = new DSheetPic("Лист", "");
  project->Insert(sheet);
  DTextProp prop;
  prop.layer = static_cast<short>(layer);
  prop.font = static_cast<char>(font);
  prop.height = 100;
  sheet->Insert(new DTextPic("текст", prop));
  return project;
}

bool AnyUndo() {
  NCommon::NPointerVector<DProjectPic>& open = DProjectPic::OpenProjects();
  for (int i = 0; i < open.Count(); ++i)
    if (open[i]->GetUndo() && !open[i]->GetUndo()->IsEmpty()) return true;
  return false;
}

}  // namespace

TEST(WDLayers, RefusedNamePairsAndUnusedDeletion) {
  ASSERT_TRUE(controlsReady);
  Layers().SetDefaults();
  std::vector<std::string> before = LayerNames();
  ASSERT_EQ(before.size(), 14u);
  Drive([] { return RunLayersDialog(nullptr); },
        [&] {
          HWND dlg = kovtest::WaitOwnDialog("Слои");
          ASSERT_TRUE(dlg);
          kovtest::SaveScreenshot(dlg, "wdlayers_list");

          // A name in use adds nothing.
          Press(dlg, 468);
          HWND name = kovtest::WaitOwnDialog("Слой");
          ASSERT_TRUE(name);
          EXPECT_EQ(Text(name, 404), "Слой без имени");
          kovtest::SetEditText(name, 404, before[0]);
          Press(name, IDOK);
          EXPECT_TRUE(Box("Ошибка!", "Слой с таким именем уже есть. Введите другое имя!"));
          EXPECT_EQ(LayerNames(), before);

          // A new name: appended active, unpaired, black.
          Press(dlg, 468);
          name = kovtest::WaitOwnDialog("Слой");
          ASSERT_TRUE(name);
          EXPECT_EQ(Text(name, 404), "Слой без имени");
          EXPECT_TRUE(kovtest::SetEditText(name, 404, "Новый"));
          EXPECT_EQ(Text(name, 404), "Новый");
          Press(name, IDOK);
          EXPECT_TRUE(WaitGone(name));
          EXPECT_EQ(kovtest::StaticTexts(kovtest::WaitOwnDialog("Ошибка!")), "");
          ASSERT_EQ(Layers().Count(), 15);
          EXPECT_STREQ(Layers().GetLayer(14)->name, "Новый");
          EXPECT_EQ(Layers().GetLayer(14)->GetState(), DLayer::active);
          EXPECT_EQ(Layers().GetLayer(14)->pair, -1);

          // A click in the state column of row 0 advances its state; a click past the table does nothing.
          HWND list = GetDlgItem(dlg, 488);
          auto* l = reinterpret_cast<WLayerList*>(GetWindowLongA(list, 0));
          ASSERT_TRUE(l);
          int state = Layers().GetLayer(0)->GetState();
          SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(l->nameWidth + 2, 2));
          EXPECT_EQ(Layers().GetLayer(0)->GetState(), (state + 1) % 3);
          Sleep(200);
          kovtest::SaveScreenshot(dlg, "wdlayers_mixed");
          SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, l->rowHeight * 15 + 2));
          Press(dlg, 618);
          for (int i = 0; i < Layers().Count(); ++i) EXPECT_EQ(Layers().GetLayer(i)->GetState(), DLayer::hidden);
          Press(dlg, 615);
          EXPECT_EQ(Layers().GetLayer(3)->GetState(), DLayer::shown);
          Sleep(200);
          kovtest::SaveScreenshot(dlg, "wdlayers_states");

          // Pair 0 with 1; Cancel in the choice then unpairs it.
          Press(dlg, 526);
          HWND pairs = kovtest::WaitOwnDialog("Парность слоев");
          ASSERT_TRUE(pairs);
          HWND grid = GetDlgItem(pairs, 525);
          kovtest::SaveScreenshot(pairs, "wdlayers_pairs");
          PostMessageA(grid, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(200, 30));
          HWND pick = kovtest::WaitOwnDialog("Выбор слоя");
          ASSERT_TRUE(pick);
          EXPECT_TRUE(kovtest::SelectListItem(pick, 525, before[1]));
          Press(pick, IDOK);
          EXPECT_TRUE(WaitGone(pick));
          // The choice lands once the grid takes its next message: the next click.
          PostMessageA(grid, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(200, 30));
          pick = kovtest::WaitOwnDialog("Выбор слоя");
          ASSERT_TRUE(pick);
          EXPECT_EQ(Layers().GetLayer(0)->pair, 1);
          EXPECT_EQ(Layers().GetLayer(1)->pair, 0);
          Press(pick, IDCANCEL);
          EXPECT_TRUE(WaitGone(pick));
          Press(pairs, IDOK);
          EXPECT_TRUE(WaitGone(pairs));
          EXPECT_EQ(Layers().GetLayer(0)->pair, -1);
          EXPECT_EQ(Layers().GetLayer(1)->pair, -1);

          // No project uses any layer: 14 down to 1 go, layer 0 stays.
          Press(dlg, 477);
          HWND del = kovtest::WaitOwnDialog("Удаление слоев");
          ASSERT_TRUE(del);
          EXPECT_EQ(kovtest::ListItems(del, 507).size(), 15u);
          Press(del, IDOK);
          EXPECT_TRUE(Box("Внимание!", "Выберите слой для удаления!"));
          Press(del, 508);
          EXPECT_TRUE(Box("Внимание!", "Удалено 14 неиспользуемых слоев"));
          EXPECT_EQ(kovtest::ListItems(del, 507), std::vector<std::string>{before[0]});
          Press(del, IDCANCEL);
          EXPECT_TRUE(WaitGone(del));
          EXPECT_EQ(LayerNames(), std::vector<std::string>{before[0]});
          Press(dlg, IDOK);
        });
  Layers().SetDefaults();
}

TEST(WDLayers, UsedLayerIsKeptAndJournalsAreCleared) {
  ASSERT_TRUE(controlsReady);
  Layers().SetDefaults();
  std::vector<std::string> before = LayerNames();
  DProjectPic* project = ProjectWithText(3, 0);
  ASSERT_TRUE(project->GetUndo());
  // Something to undo before the deletion.
  DUndo* undo = project->GetUndo();
  undo->BeginAction();
  undo->OpenObject();
  char mark = 1;
  undo->Write(&mark, 1);
  undo->CloseObject(project->sheets[0]);
  undo->EndAction("правка");
  ASSERT_TRUE(AnyUndo());
  Drive([] { return RunLayersDialog(nullptr); },
        [&] {
          HWND dlg = kovtest::WaitOwnDialog("Слои");
          ASSERT_TRUE(dlg);
          Press(dlg, 477);
          HWND del = kovtest::WaitOwnDialog("Удаление слоев");
          ASSERT_TRUE(del);
          ASSERT_TRUE(kovtest::SelectListItem(del, 507, before[3]));
          Press(del, IDOK);
          EXPECT_TRUE(Box("Ошибка!", "Слой содержит информацию, удалять нельзя."));
          EXPECT_EQ(LayerNames(), before);
          ASSERT_TRUE(kovtest::SelectListItem(del, 507, before[2]));
          Press(del, IDOK);
          EXPECT_EQ(Layers().Count(), 13);
          EXPECT_EQ(kovtest::ListItems(del, 507).size(), 13u);
          Press(del, IDCANCEL);
          EXPECT_TRUE(WaitGone(del));
          Press(dlg, IDOK);
        });
  EXPECT_FALSE(AnyUndo());
  delete project;
  Layers().SetDefaults();
}

TEST(WDFonts, AddChooseFacesAndRefusedDeletions) {
  ASSERT_TRUE(controlsReady);
  Fonts().SetDefaults();
  ASSERT_EQ(Fonts().Count(), 2);
  DProjectPic* project = ProjectWithText(0, 1);
  Drive([] { return RunFontsDialog(nullptr); },
        [&] {
          HWND dlg = kovtest::WaitOwnDialog("Шрифты");
          ASSERT_TRUE(dlg);
          Press(dlg, 468);
          ASSERT_EQ(Fonts().Count(), 3);
          EXPECT_STREQ(Fonts().GetFont(2)->name, "Шрифт без имени");
          EXPECT_STREQ(Fonts().GetFont(2)->face, "Kovrel.fnt");
          kovtest::SaveScreenshot(dlg, "wdfonts_grid");
          HWND grid = GetDlgItem(dlg, 581);
          auto* g = reinterpret_cast<NGridWindow*>(GetWindowLongA(grid, 0));
          ASSERT_TRUE(g);

          // The title row: nothing to delete or choose.
          Press(dlg, 477);
          EXPECT_EQ(Fonts().Count(), 3);

          // Row 2 (font 1) carries the project's text.
          SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 50));
          SendMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(200, 50));
          EXPECT_EQ(g->curRow, 2);
          Press(dlg, 477);
          EXPECT_TRUE(Box("Ошибка!", "Шрифт содержит информацию, удалять нельзя."));
          EXPECT_EQ(Fonts().Count(), 3);

          // A Windows face for font 1, then the built-in one again.
          Press(dlg, 580);
          HWND face = kovtest::WaitOwnDialog("Выбор шрифта");
          ASSERT_TRUE(face);
          std::vector<std::string> faces = kovtest::ListItems(face, 581);
          ASSERT_FALSE(faces.empty());
          SendMessageA(GetDlgItem(face, 581), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
          Press(face, IDOK);
          EXPECT_TRUE(Box("Ошибка!", "Выберите шрифт или укажите встроенный!"));
          ASSERT_TRUE(kovtest::SelectListItem(face, 581, faces[0]));
          Press(face, IDOK);
          EXPECT_TRUE(WaitGone(face));
          // As in the pair grid, the choice lands with the next command.
          Press(dlg, 580);
          face = kovtest::WaitOwnDialog("Выбор шрифта");
          ASSERT_TRUE(face);
          EXPECT_EQ(std::string(Fonts().GetFont(1)->face), faces[0].substr(0, 31));
          Press(face, 582);
          EXPECT_TRUE(WaitGone(face));

          // Row 1 (font 0) is free: two deletions leave the project's font, which is then the only one.
          SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 30));
          SendMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(200, 30));
          Press(dlg, 477);
          EXPECT_EQ(Fonts().Count(), 2);
          EXPECT_STREQ(Fonts().GetFont(0)->face, "Kovrel.fnt");
          SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 50));
          SendMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(200, 50));
          Press(dlg, 477);
          EXPECT_EQ(Fonts().Count(), 1);
          EXPECT_LE(g->curRow, 1) << "the current row moved up";
          Press(dlg, 477);
          EXPECT_TRUE(Box("Ошибка!", "Единственный шрифт нельзя удалять!"));
          EXPECT_EQ(Fonts().Count(), 1);
          Press(dlg, IDOK);
        });
  delete project;
  Fonts().SetDefaults();
}
