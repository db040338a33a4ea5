// Dialog 9 of the symbol wizard on its own resources, over a symbol of a model,
// with a window that records the view window's commands.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "KovObj.h"
#include "NWindow.h"
#include "kovwintest.h"
#include "symbolcreator.h"
#include "symbolrows.h"
#include "symwizarddlg.h"
#include "viewlink.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

DSymbolPic* shown = nullptr;
std::string commands;

// The view window: 126 empties the symbol as a window's delete would; 135 notes
// how many pins the symbol then has.
LRESULT CALLBACK ViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_COMMAND) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const int id = LOWORD(wParam);
  commands += std::to_string(id);
  if (id == ViewLink::deleteSelection && shown) {
    while (shown->pins.Count()) {
      DBasePic* o = shown->pins[0];
      shown->Remove(o);
      DBasePic::Dispose(o);
    }
    while (shown->graphics.Count()) {
      DBasePic* o = shown->graphics[0];
      shown->Remove(o);
      DBasePic::Dispose(o);
    }
  }
  if (id == ViewLink::fitWindow && shown) commands += ":" + std::to_string(shown->pins.Count());
  commands += " ";
  return 0;
}

class WindowLink : public ViewLink {
 public:
  explicit WindowLink(HWND hwnd) : hwnd(hwnd) {}
  void Send(int command) override { SendMessageA(hwnd, WM_COMMAND, command, 0); }
  void Post(int command) override { PostMessageA(hwnd, WM_COMMAND, command, 0); }
  void Invalidate() override {}
  HWND hwnd;
};

// The script's steps run one per timer tick, so that what a step posts is
// handled by the dialog's own loop before the next; then "Готово".
std::vector<std::function<void(HWND)>> steps;
size_t nextStep = 0;

bool inStep = false;

void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND d = FindWindowA(nullptr, "Мастер создания символов");
  // A step that pumps messages (a screenshot) is not entered again.
  if (!d || inStep) return;
  struct Busy {
    Busy() { inStep = true; }
    ~Busy() { inStep = false; }
  } busy;
  if (nextStep == 0) {
    ShowWindow(d, SW_SHOW);
    UpdateWindow(d);
  }
  if (nextStep < steps.size()) {
    steps[nextStep++](d);
    return;
  }
  KillTimer(nullptr, timer);
  SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
}

INT_PTR RunWizard(std::vector<std::function<void(HWND)>> s) {
  steps = std::move(s);
  nextStep = 0;
  SetTimer(nullptr, 0, 20, RunStep);
  return RunSymbolWizard(nullptr, GetModuleHandleA(nullptr));
}

// The texts of a list box or a drop-down, each followed by "|".
std::string Texts(HWND box, UINT countMsg, UINT textMsg) {
  std::string s;
  const int n = static_cast<int>(SendMessageA(box, countMsg, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[100] = {};
    SendMessageA(box, textMsg, i, reinterpret_cast<LPARAM>(text));
    s += std::string(text) + "|";
  }
  return s;
}
std::string Rows(HWND d) { return Texts(GetDlgItem(d, idRows), LB_GETCOUNT, LB_GETTEXT); }
std::string Kinds(HWND d) { return Texts(GetDlgItem(d, idKinds), CB_GETCOUNT, CB_GETLBTEXT); }

void Click(HWND d, int id) { SendMessageA(GetDlgItem(d, id), BM_CLICK, 0, 0); }
void Select(HWND d, int row) {
  SendMessageA(GetDlgItem(d, idRows), LB_SETCURSEL, row, 0);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(idRows, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(d, idRows)));
}
void Name(HWND d, const char* text) { SetDlgItemTextA(d, idName, text); }
std::string Name(HWND d) { return kovtest::WindowText(GetDlgItem(d, idName)); }

class SymbolWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    symbolRows[0].Flush();
    symbolRows[1].Flush();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ViewProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GlyphView";
    RegisterClassA(&wc);
    view = CreateWindowA("GlyphView", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    link = new WindowLink(view);
    shown = &symbol;
    wizardSymbol = &symbol;
    commands.clear();
  }
  void TearDown() override {
    wizardView = nullptr;
    wizardSymbol = nullptr;
    shown = nullptr;
    delete link;
    DestroyWindow(view);
  }
  DSymbolPic symbol{"S", ""};
  HWND view = nullptr;
  WindowLink* link = nullptr;
};

}  // namespace

TEST_F(SymbolWizard, InsertsAdvanceTheNameAndRebuildTheOpenSymbol) {
  wizardView = link;
  EXPECT_EQ(RunWizard({[&](HWND d) {
                         EXPECT_EQ(Kinds(d),
                                   "Вход|Выход|Вход/выход|С открытым коллектором|С открытым эмиттером|Тристабильный "
                                   "выход|Тристабильный вход/выход|Аналоговый|");
                         Name(d, "D0");
                         for (int i = 0; i < 3; ++i) Click(d, idInsert);
                         EXPECT_EQ(Rows(d), "+D0:Вход|+D1:Вход|+D2:Вход|");
                         EXPECT_EQ(Name(d), "D3");
                         // Each insert rebuilt the symbol once it was emptied through the window.
                         EXPECT_EQ(commands, "106 127 126 135:1 106 127 126 135:2 106 127 126 135:3 ");
                         // A change without a selection only advances the name.
                         commands.clear();
                         Click(d, idChange);
                         EXPECT_EQ(Rows(d), "+D0:Вход|+D1:Вход|+D2:Вход|");
                         EXPECT_EQ(Name(d), "D4");
                         EXPECT_EQ(commands, "106 127 126 135:3 ");
                         // Row 2 of 4 selected: the new row lands there.
                         Click(d, idInsert);
                         Select(d, 2);
                         Name(d, "N");
                         Click(d, 218);
                         Click(d, idInsert);
                         EXPECT_EQ(Rows(d), "+D0:Вход|+D1:Вход|-N:Вход|+D2:Вход|+D4:Вход|");
                         // A change and a delete of the selected row.
                         Select(d, 0);
                         Click(d, 211);
                         SendMessageA(GetDlgItem(d, idKinds), CB_SETCURSEL, 2, 0);
                         Click(d, idChange);
                         Select(d, 1);
                         Click(d, idDelete);
                         EXPECT_EQ(Rows(d), "Группа:Тристабильный|-N:Вход|+D2:Вход|+D4:Вход|");
                         // Choosing the group sign's row shows the group kinds with its own chosen.
                         Select(d, 0);
                         EXPECT_EQ(Kinds(d), "С открытым коллектором|С открытым эмиттером|Тристабильный|");
                         EXPECT_EQ(SendMessageA(GetDlgItem(d, idKinds), CB_GETCURSEL, 0, 0), 2);
                         EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, idName)), FALSE);
                         EXPECT_EQ(IsDlgButtonChecked(d, 211), BST_CHECKED);
                       },
                       [&](HWND d) {
                         EXPECT_FALSE(kovtest::SaveScreenshot(d, "symwizard_rows").empty());
                         // Clearing does not rebuild; "Готово" does.
                         commands.clear();
                         Click(d, idClearAll);
                         EXPECT_EQ(Rows(d), "");
                         EXPECT_EQ(commands, "");
                         SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
                         EXPECT_EQ(commands, "106 127 126 135:0 ");
                       }}),
            0);
  EXPECT_EQ(symbolRows[0].Count(), 0);
  EXPECT_EQ(symbol.graphics.Count(), 3);
}

TEST_F(SymbolWizard, EachSideKeepsItsRowsAndEnterInserts) {
  RunWizard({[&](HWND d) {
               Name(d, "ABCDEFGHIJKL");
               Click(d, idInsert);
               Click(d, idRightSide);
               EXPECT_EQ(Rows(d), "");
               Name(d, "Q");
               Click(d, 220);
               SendMessageA(GetDlgItem(d, idKinds), CB_SETCURSEL, 1, 0);
               // Enter, handled by the dialog's loop: the default button inserts.
               SetFocus(GetDlgItem(d, idName));
               PostMessageA(GetDlgItem(d, idName), WM_KEYDOWN, VK_RETURN, 0);
             },
             [&](HWND d) {
               EXPECT_EQ(Rows(d), "\\Q:Выход|");
               Click(d, idLeftSide);
               EXPECT_EQ(Rows(d), "+ABCDEFG:Вход|");
               Click(d, 210);
               EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, idKinds)), FALSE);
               Click(d, idInsert);
               EXPECT_EQ(Rows(d), "+ABCDEFG:Вход|Разделитель|");
             }});
  ASSERT_EQ(symbolRows[0].Count(), 2);
  EXPECT_STREQ(symbolRows[0][0].name.Text(), "ABCDEFG");
  ASSERT_EQ(symbolRows[1].Count(), 1);
  EXPECT_EQ(symbolRows[1][0].mark, markFalling);
  EXPECT_EQ(symbolRows[1][0].kindIndex, 1);
  // Without a view window nothing was sent; "Готово" built the symbol.
  EXPECT_EQ(commands, "");
  EXPECT_EQ(symbol.pins.Count(), 2);
}
