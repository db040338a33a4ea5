// The series value dialog under Wine: one tab per allowed series, switching
// refills the list, a click takes the value, no series means no dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "controltexts.h"
#include "kovwintest.h"
#include "wdrowvalue.h"
#include "wrowlist.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

bool controlsReady = [] {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
  return InitCommonControlsEx(&icc) != FALSE;
}();

// Drives the real dialog from inside its own message loop. InitDialog posts WM_USER + 5, whose
// handler WmUser5 runs script, so the script sees a fully set up dialog. If the dialog ends during
// InitDialog, the message is not handled and script does not run.
class ScriptedRowValue : public WDRowValue {
 public:
  ScriptedRowValue(PBPhisValue* record, const char* unit) : WDRowValue(record, unit) {}
  void InitDialog() override {
    WDRowValue::InitDialog();
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (script) script(*this);
    return true;
  }
  HWND Tabs() { return GetDlgItem(hWnd, tabId); }
  // The list window keeps its object pointer in the window's extra bytes at offset 0.
  WRowList* List() { return reinterpret_cast<WRowList*>(GetWindowLongA(GetDlgItem(hWnd, listId), 0)); }
  std::string TabTitle(int i) { return kovtest::TabItemText(Tabs(), i); }
  void PickTab(int i) {
    SendMessageA(Tabs(), TCM_SETCURSEL, i, 0);
    // TCM_SETCURSEL changes the tab without sending TCN_SELCHANGE, so the notification is sent by
    // hand to make the dialog refill the list.
    NMHDR nm = {Tabs(), static_cast<UINT_PTR>(tabId), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(hWnd, WM_NOTIFY, tabId, reinterpret_cast<LPARAM>(&nm));
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    WRowList* l = List();
    for (int i = 0; i < l->GetCount(); ++i) out.push_back(l->GetItemText(i));
    return out;
  }

  std::function<void(ScriptedRowValue&)> script;
};

}  // namespace

// Between 1 and 10 кОм, E3 gives 1, 2.2, 4.7 and 10, four values with both bounds included; E24
// gives its 24 steps and the closing 10, so 25. Clicking index 2 of E24 (1, 1.1, 1.2) leaves 1200
// in lo and clears series.
TEST(WDRowValue, TabsPerSeriesAndAClickTakesTheValue) {
  ASSERT_TRUE(controlsReady);
  PBPhisValue record = {1000, 10000, pbsE24 | pbsE3};
  ScriptedRowValue d(&record, "Ом");
  bool ran = false;
  d.script = [&](ScriptedRowValue& d) {
    ran = true;
    char cls[32] = {};
    GetClassNameA(GetDlgItem(d.GetHWND(), WDRowValue::listId), cls, sizeof cls);
    EXPECT_STREQ(cls, "KovRowValue");
    EXPECT_EQ(kovtest::WindowText(d.GetHWND()), "Выберите значение");
    ASSERT_EQ(SendMessageA(d.Tabs(), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(d.TabTitle(0), "E3");
    EXPECT_EQ(d.TabTitle(1), "E24");
    EXPECT_EQ(SendMessageA(d.Tabs(), TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(d.Texts(), std::vector<std::string>({"1 кОм", "2.2 кОм", "4.7 кОм", "10 кОм"}));

    d.PickTab(1);
    WRowList* list = d.List();
    ASSERT_EQ(list->GetCount(), 25);
    EXPECT_EQ(d.Texts()[1], "1.1 кОм");
    EXPECT_EQ(d.Texts()[24], "10 кОм");
    EXPECT_EQ(list->first, 0);
    EXPECT_FALSE(kovtest::SaveScreenshot(d.GetHWND(), "wdrowvalue").empty());
    EXPECT_GT(list->rows, 0) << "painted";

    // The third value of the first column: 1.2 kOhm.
    SendMessageA(list->GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(30, 2 * WRowList::itemHeight + 5));
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(record.lo, 1200);
  EXPECT_EQ(record.hi, 10000) << "the upper bound is kept";
  EXPECT_EQ(record.series, 0);
}

// The dialog ends with 0 when the record has no series, when its series bits match no tab, as with
// 0x80, or when there is no record.
TEST(WDRowValue, NoSeriesNoChoice) {
  struct Case {
    PBPhisValue record;
    bool withRecord;
  } cases[] = {{{4700, 0, 0}, true}, {{4700, 0, 0x80}, true}, {{0, 0, 0}, false}};
  for (Case& c : cases) {
    // A copy of the whole struct lets memcmp catch a change to any field.
    PBPhisValue before = c.record;
    ScriptedRowValue d(c.withRecord ? &c.record : nullptr, "Ом");
    bool ran = false;
    d.script = [&](ScriptedRowValue&) { ran = true; };
    EXPECT_EQ(d.Execute(nullptr, &program), 0);
    EXPECT_FALSE(ran) << "the dialog ends before it shows";
    EXPECT_EQ(std::memcmp(&before, &c.record, sizeof before), 0);
  }
}

// From 4500 to 10000, E12 lists 4.7, 5.6, 6.8, 8.2 and 10 кОм, hence 5. A lower bound of 1e-13, an
// infinite upper bound and swapped bounds each give an empty list, yet the dialog still opens.
TEST(WDRowValue, CancelKeepsTheRecordAndBoundsOutsideTheDecadesListNothing) {
  struct Case {
    PBPhisValue record;
    int count;
  } cases[] = {
      {{4500, 10000, pbsE12}, 5},
      {{1e-13, 1, pbsE12}, 0},
      {{1, HUGE_VAL, pbsE12}, 0},
      {{10, 5, pbsE12}, 0},
  };
  for (Case& c : cases) {
    PBPhisValue before = c.record;
    ScriptedRowValue d(&c.record, "Ом");
    // Starts at -1 so that an expected count of 0 proves the script ran.
    int count = -1;
    std::string help;
    d.script = [&](ScriptedRowValue& d) {
      count = d.List()->GetCount();
      help = d.GetHelpTopic();
      SendMessageA(GetDlgItem(d.GetHWND(), IDCANCEL), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(d.Execute(nullptr, &program), 0);
    EXPECT_EQ(count, c.count) << c.record.lo;
    EXPECT_EQ(help, "WDRowValue");
    EXPECT_EQ(std::memcmp(&before, &c.record, sizeof before), 0);
  }
}
