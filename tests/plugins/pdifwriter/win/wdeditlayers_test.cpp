// The layer correspondence dialog under Wine: run modally on this thread and
// driven from a script thread; the grid's cells read through its object.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "dlayermanager.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "wdeditlayers.h"

namespace {

// Opens the dialog several times over one table and ends it by Cancel, the close box and OK.
// Execute holds the test's thread in its modal loop, so RunDialog starts a second thread that
// waits for the window and runs the script on it.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// The dialog's result; the script runs beside it and must end it.
int RunDialog(PdifLayerNames& table, const std::function<void(HWND)>& script) {
  std::thread t([&] {
    HWND dlg = kovtest::WaitOwnDialog("Список соответствия слоев");
    if (dlg)
      script(dlg);
    else
      ADD_FAILURE() << "no dialog";
  });
  WDEditLayers dialog(&table);
  int result = dialog.Execute(nullptr, &program);
  // The script uses the caller's locals by reference, so it must have finished before this
  // returns.
  t.join();
  return result;
}

TEST(WDEditLayers, ShowsTheNamesAndCancels) {
  DLayerManager& man = DLayerManager::man;
  man.SetDefaults();
  // The added layer makes 15 names, hence 16 rows with the heading. It has no proposed name of its
  // own and gets LAY14 from its index counted from zero.
  man.NeedLayer("Сверловка");
  PdifLayerNames table(pdifLayerNamesRoom, pdifLayerNamesGrowth);
  std::atomic<bool> checked(false);
  int result = RunDialog(table, [&](HWND dlg) {
    HWND grid = GetDlgItem(dlg, WDEditLayers::gridId);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(kovtest::RemoteClass(grid), "LayTableWnd");
    Sleep(300);
    // The window keeps its object's address in its extra bytes; the pointer is usable here because
    // the dialog lives in this process.
    auto* g = reinterpret_cast<LayerGrid*>(GetWindowLongA(grid, 0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->table, &table);
    EXPECT_EQ(g->rowCount, 16);
    EXPECT_STREQ(g->GetCellText(1, 0), "Слои PCAD");
    EXPECT_STREQ(g->GetCellText(0, 1), "Изображение корпуса");
    EXPECT_STREQ(g->GetCellText(1, 1), "SLKSCR");
    EXPECT_STREQ(g->GetCellText(1, 14), "SHADOW");
    EXPECT_STREQ(g->GetCellText(1, 15), "LAY14");
    EXPECT_EQ(g->GetCellFlags(0, 2), 0);
    EXPECT_EQ(g->GetCellFlags(1, 0), 0);
    for (int id : {101, 102, 103}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, id))) << id;
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDOK)));
    kovtest::SaveScreenshot(dlg, "pdif_layers");
    checked = true;
    kovtest::PressButton(dlg, IDCANCEL);
  });
  EXPECT_TRUE(checked);
  EXPECT_NE(result, IDOK);
  // The proposed names stay in the table even after Cancel.
  EXPECT_EQ(table.Count(), 15);

  result = RunDialog(table, [](HWND dlg) { PostMessageA(dlg, WM_CLOSE, 0, 0); });
  EXPECT_NE(result, IDOK);
  result = RunDialog(table, [](HWND dlg) { kovtest::PressButton(dlg, IDOK); });
  EXPECT_EQ(result, IDOK);
  // The manager is global, so the added layer is dropped for the tests that follow.
  man.SetDefaults();
}

}  // namespace
