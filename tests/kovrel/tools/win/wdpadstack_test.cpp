// The pad table dialog under Wine, run modally on this thread and driven from a
// script thread as a user would: cells typed through the grid's editor, the
// refusals with their boxes, sorting, deleting the last row, collecting the
// used types; the table after the close, saved and loaded.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "modeltest.h"
#include "wdpadstack.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

bool WaitGone(HWND w) { return kovtest::WaitOwnGone(w, 200); }

// Posted to the dialog's thread and given the time to be handled.
void Post(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  PostMessageA(w, msg, wParam, lParam);
  Sleep(200);
}

class PadStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    board = new DPlatePic("Плата", "");
    project.Insert(board);
    auto* package = new DPrtPic("DIP", "");
    project.Insert(package);
    // Pads of type 3.
    modeltest::AddPads(*package, 2);
    DPrtImpProp placement;
    placement.angle = DAngle(0);
    placement.mirror = 0;
    placement.side = 1;
    board->Insert(new DPrtImpPic(DPoint(0, 0), placement, package, 0));
    for (const char* name : {"КП1", "КП2"}) {
      auto* pad = new DPrtPic(name, "");
      pad->pinned = 1;
      project.Insert(pad);
    }
    board->padTable.Flush();
    board->padsEnabled = 1;
  }

  // The dialog run here while script(dialog, grid) drives it; the script ends it.
  int Run(const std::function<void(HWND, HWND)>& script) {
    std::thread t([&] {
      HWND dlg = kovtest::WaitOwnDialog("Таблица контактных площадок");
      if (!dlg) {
        ADD_FAILURE() << "no dialog";
        return;
      }
      HWND grid = GetDlgItem(dlg, WDPadStack::gridId);
      EXPECT_EQ(kovtest::RemoteClass(grid), "DPadStackWnd");
      script(dlg, grid);
      if (IsWindow(dlg)) PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    WDPadStack dialog(board);
    int result = dialog.Execute(nullptr, &program);
    t.join();
    return result;
  }

  static WPadStack* Grid(HWND grid) { return reinterpret_cast<WPadStack*>(GetWindowLongA(grid, 0)); }

  // A click into the cell (rows of 20, columns of 70 and 200, the header row first).
  static void Click(HWND grid, int col, int row) {
    Post(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(col == 0 ? 35 : 170, row * 20 + 10));
  }
  // The cell typed as a user does: Enter opens its editor, Enter again stores it.
  static void Type(HWND grid, int col, int row, const char* text) {
    for (int i = 0; i < 40 && FindWindowExA(grid, nullptr, "Edit", nullptr); ++i) Sleep(50);
    Click(grid, col, row);
    Post(grid, WM_KEYDOWN, VK_RETURN, 0);
    HWND editor = FindWindowExA(grid, nullptr, "Edit", nullptr);
    if (!editor) {
      ADD_FAILURE() << "no editor at " << col << "," << row;
      return;
    }
    SetWindowTextA(editor, text);
    Post(editor, WM_KEYDOWN, VK_RETURN, 0);
  }
  // The box "Ошибка!": its text, answered with OK; "" when none came.
  static std::string Box(int ms = 5000) {
    HWND box = kovtest::WaitOwnDialog("Ошибка!", ms);
    if (!box) return "";
    // A box just made may not show its text yet.
    std::string text;
    for (int i = 0; i < 40 && text.empty(); ++i, Sleep(50)) text = kovtest::StaticTexts(box);
    DWORD thread = GetWindowThreadProcessId(box, nullptr);
    kovtest::PressButton(box, IDOK);
    WaitGone(box);
    // The box's loop ends at its next message: without one the edit would not end.
    PostThreadMessageA(thread, WM_NULL, 0, 0);
    Sleep(200);
    return text;
  }
  static void Press(HWND dlg, int id) {
    kovtest::PressButton(dlg, id);
    Sleep(200);
  }

  std::vector<std::pair<int, std::string>> TableOf(DPlatePic& b) {
    std::vector<std::pair<int, std::string>> rows;
    for (const DPadAssotiation& entry : b.padTable)
      rows.push_back({entry.pinType, entry.pad ? entry.pad->GetName() : ""});
    return rows;
  }

  DProjectPic project{"u", true};
  DPlatePic* board = nullptr;
};

using Rows = std::vector<std::pair<int, std::string>>;

TEST_F(PadStackTest, TypedRowsSortAndRefusalsKeepTheOldValues) {
  std::atomic<bool> done(false);
  int result = Run([&](HWND dlg, HWND grid) {
    EXPECT_EQ(IsDlgButtonChecked(dlg, WDPadStack::useId), BST_CHECKED);
    const char* types[] = {"5", "1", "3"};
    for (int row = 1; row <= 3; ++row) {
      Press(dlg, WDPadStack::insertId);
      Type(grid, 0, row, types[row - 1]);
    }
    EXPECT_EQ(TableOf(*board), (Rows{{5, ""}, {1, ""}, {3, ""}}));
    Press(dlg, WDPadStack::sortId);
    EXPECT_EQ(TableOf(*board), (Rows{{1, ""}, {3, ""}, {5, ""}}));

    // A type another row has, or the row's own, is refused with its box.
    Type(grid, 0, 1, "3");
    EXPECT_EQ(Box(), "Такой тип вывода уже определен!");
    Type(grid, 0, 1, "1");
    EXPECT_EQ(Box(), "Такой тип вывода уже определен!");
    // -1 changes nothing, silently.
    Type(grid, 0, 1, "-1");
    EXPECT_EQ(Box(1000), "");
    Type(grid, 1, 1, "НЕТ");
    EXPECT_EQ(Box(), "Контактная площадка не найдена!");
    Type(grid, 1, 1, "КП1");
    Type(grid, 1, 2, "КП2");
    EXPECT_EQ(Box(1000), "");
    EXPECT_EQ(TableOf(*board), (Rows{{1, "КП1"}, {3, "КП2"}, {5, ""}}));
    // A cleared name leaves the type without its pad.
    Type(grid, 1, 2, "");
    EXPECT_EQ(TableOf(*board), (Rows{{1, "КП1"}, {3, ""}, {5, ""}}));

    // Deleting the last row moves the cursor up onto the new last one.
    Click(grid, 0, 3);
    Press(dlg, WDPadStack::deleteId);
    EXPECT_EQ(Grid(grid)->curRow, 2);
    Press(dlg, WDPadStack::deleteId);
    EXPECT_EQ(Grid(grid)->curRow, 1);
    EXPECT_EQ(TableOf(*board), (Rows{{1, "КП1"}}));
    // The placed part's pads are of type 3.
    Press(dlg, WDPadStack::accumId);
    EXPECT_EQ(TableOf(*board), (Rows{{1, "КП1"}, {3, ""}}));
    EXPECT_STREQ(Grid(grid)->GetCellText(1, 1), "КП1");

    CheckDlgButton(dlg, WDPadStack::useId, BST_UNCHECKED);
    InvalidateRect(grid, nullptr, TRUE);
    Sleep(300);
    kovtest::SaveScreenshot(dlg, "wdpadstack");
    done = true;
    Press(dlg, IDOK);
  });
  EXPECT_TRUE(done);
  EXPECT_EQ(result, IDOK);
  // "Закрыть" applies the switch.
  EXPECT_EQ(board->padsEnabled, 0);

  DProjectPic reloaded("u", false);
  modeltest::LoadInto(reloaded, modeltest::SaveOf(project));
  ASSERT_EQ(reloaded.boards.Count(), 1);
  EXPECT_EQ(TableOf(*reloaded.boards[0]), (Rows{{1, "КП1"}, {3, ""}}));
  EXPECT_EQ(reloaded.boards[0]->padsEnabled, 0);
}

}  // namespace
