// The environment sheet in this process: applying the pad page makes the chosen
// board's pad table the pad set at once.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <thread>

#include "KovObj.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wdoptions.h"
#include "wfunctions.h"
#include "wpadset.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// Runs before main, so the common control classes are registered before the sheet needs them; the
// test asserts on the result.
bool controlsReady = [] {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
  return InitCommonControlsEx(&icc) != FALSE;
}();

// Polls up to 100 times, 50 ms apart, so for about five seconds, and returns null if no visible
// window of this process has exactly this caption.
HWND WaitDialog(const char* caption) {
  for (int i = 0; i < 100; ++i, Sleep(50))
    for (HWND w : kovtest::TopWindows(GetCurrentProcessId()))
      if (IsWindowVisible(w) && kovtest::RemoteText(w) == caption) return w;
  return nullptr;
}

}  // namespace

TEST(WDOPPads, ApplyReloadsThePadSetFromTheChosenBoard) {
  ASSERT_TRUE(controlsReady);
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + "kov_pads_apply.kvp";
  {
    DProjectPic project("", false);
    project.Insert(new DPlatePic("Плата А", ""));
    project.Insert(new DPlatePic("Плата Б", ""));
    ASSERT_TRUE(SaveProjectFile(&project, path.c_str()));
  }
  UserConfig config("");
  config.SetDefaults();
  config.shell.padSetFile = "";
  UserConfig::current = &config;
  // RunEnvironmentDialog blocks this thread until the sheet closes, so a second thread has to
  // drive it.
  std::thread script([&] {
    HWND sheet = WaitDialog("Настройка параметров среды");
    ASSERT_TRUE(sheet);
    PostMessageA(sheet, PSM_SETCURSEL, 4, 0);
    HWND edit = nullptr;
    // A property sheet creates a page when it is first shown, so the edit appears some time after
    // the posted page change.
    for (int i = 0; i < 100 && !edit; ++i, Sleep(50)) edit = kovtest::ChildByIds(sheet, {589});
    ASSERT_TRUE(edit);
    HWND page = GetParent(edit);
    kovtest::SetEditText(page, 589, path);
    kovtest::SetEditText(page, 608, "Плата Б");
    kovtest::PressButton(sheet, IDOK);
  });
  RunEnvironmentDialog(nullptr, config);
  script.join();
  EXPECT_EQ(std::string(config.shell.padSetBoard.Text()), "Плата Б");
  DProjectPic* loaded = GetPadSetProject();
  ASSERT_TRUE(loaded);
  auto* board = dynamic_cast<DPlatePic*>(loaded->FindObject("Плата Б"));
  ASSERT_TRUE(board);
  // Compares addresses: the pad source must point into the loaded project's board, so
  // FreePadSetLibrary comes only after this check.
  EXPECT_EQ(DPlatePic::altPadSource, &board->padTable);
  FreePadSetLibrary();
  // config is a local, so the global pointer must not outlive it.
  UserConfig::current = nullptr;
  DeleteFileA(path.c_str());
}
