// Tab pages of dialog controls and property sheets under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "NPageDialog.h"
#include "NTabControl.h"
#include "kovtest.h"
#include "kovwintest.h"
#include "pagetest.h"
#include "pageids.h"

namespace {

// Runs a tabbed dialog and a two-page wizard in their own modal loops and checks them from inside.
// Each dialog posts itself a user message while initialising, and the handler runs the test's
// callback once the loop dispatches it, when the controls exist. The callbacks also have to press
// the closing button, since the modal call returns to the test only after that. What they observe
// is kept in objects that outlive the windows and is checked after the call. The program object
// and the control classes are shared by the tests and set up before the first one runs.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// Runs during static initialisation. A dialog template that names an unregistered control class
// cannot be created, so the first test asserts this result.
bool controlsReady = pagetest::InitControls();

const char* tabTitles[] = {"Общие", "Второй", "Третий"};

class TabDialog : public NDialog {
 public:
  TabDialog()
      : NDialog(IDD_TABS), tab(IDC_TAB, this, 3, tabTitles), e0(IDC_P0_EDIT, this, &t0), c0(IDC_P0_CHECK, this, &b0),
        e1(IDC_P1_EDIT, this, &t1), l2(IDC_P2_LABEL, this, "Страница 3"), e2(IDC_P2_EDIT, this, &t2) {}
  void InitDialog() override {
    // Pages are filled before the base class initialises the dialog, so each control already
    // belongs to a page by then.
    tab.AddToPage(0, &e0);
    tab.AddToPage(0, &c0);
    tab.AddToPage(1, &e1);
    tab.AddToPage(2, &l2);
    tab.AddToPage(2, &e2);
    NDialog::InitDialog();
    // Posted, so the script starts from the message loop and not in the middle of initialisation.
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (script) script(*this);
    return true;
  }
  // Keeps the notifications of the tab control and drops those of the other controls.
  void ControlCommand(NControl* c, int code, long) override {
    if (c == &tab) codes.push_back(code);
  }
  // The dialog itself shows only when its loop first idles: read the item's own style.
  bool Shown(int id) { return (GetWindowLongA(GetDlgItem(hWnd, id), GWL_STYLE) & WS_VISIBLE) != 0; }

  // The bound values are declared before the controls that take their addresses, so they are
  // constructed first and destroyed last.
  NCommon::NString t0{"первая"}, t1{"вторая"}, t2{"третья"};
  bool b0 = true;
  NTabControl tab;
  NEditControl e0;
  NCheckControl c0;
  NEditControl e1;
  NStaticControl l2;
  NEditControl e2;
  std::vector<int> codes;
  std::function<void(TabDialog&)> script;
};

}  // namespace

TEST(NTabControl, ShowsOnlyTheSelectedPage) {
  ASSERT_TRUE(controlsReady);
  TabDialog d;
  d.script = [](TabDialog& d) {
    HWND tab = GetDlgItem(d.GetHWND(), IDC_TAB);
    EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_TRUE(d.Shown(IDC_P0_EDIT));
    EXPECT_TRUE(d.Shown(IDC_P0_CHECK));
    EXPECT_FALSE(d.Shown(IDC_P1_EDIT));
    EXPECT_FALSE(d.Shown(IDC_P2_LABEL));
    EXPECT_FALSE(d.Shown(IDC_P2_EDIT));

    // The user picks tab 2: the strip selects it, then notifies.
    SendMessageA(tab, TCM_SETCURSEL, 2, 0);
    NMHDR nm = {tab, IDC_TAB, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(d.GetHWND(), WM_NOTIFY, IDC_TAB, reinterpret_cast<LPARAM>(&nm));
    EXPECT_FALSE(d.Shown(IDC_P0_EDIT));
    EXPECT_FALSE(d.Shown(IDC_P0_CHECK));
    EXPECT_TRUE(d.Shown(IDC_P2_LABEL));
    EXPECT_TRUE(d.Shown(IDC_P2_EDIT));
    EXPECT_EQ(d.tab.GetCurrentPage(), 2);
    EXPECT_FALSE(kovtest::SaveScreenshot(d.GetHWND(), "wintabs").empty());

    // From the last tab, 2, the step wraps to 0, and Prev wraps back to 2. The controls of page 2
    // stay shown.
    d.tab.Next();  // steps the strip only
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);
    d.tab.Prev();
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(d.Shown(IDC_P2_EDIT));
    // Clicking OK ends the loop, and Execute returns 1, the value of IDOK.
    SendMessageA(GetDlgItem(d.GetHWND(), IDOK), BM_CLICK, 0, 0);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_EQ(d.tab.GetCurrentPage(), 2) << "Store keeps the selected tab";
  ASSERT_FALSE(d.codes.empty());
  // TCN_SELCHANGE is -551. It travels as an unsigned code and must arrive negative again.
  EXPECT_EQ(d.codes[0], -551);
}

namespace {

struct WizardLog {
  std::vector<std::string> events;
  void Add(const std::string& e) { events.push_back(e); }
  // Exact match anywhere in the list; order and repetition are not checked.
  bool Has(const std::string& e) const {
    for (const std::string& s : events)
      if (s == e) return true;
    return false;
  }
};

class WizardPage : public NPageDialog {
 public:
  WizardPage(int id, const char* title, const char* name, WizardLog* log, WizardPage* next = nullptr)
      : NPageDialog(id, title, next), edit(IDC_PAGE_EDIT, this, &text), name(name), log(log) {}
  void InitDialog() override {
    NPageDialog::InitDialog();
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (onShown) onShown(*this);
    return true;
  }
  bool WmUser6(WPARAM, LPARAM) override {
    if (then) then(*this);
    return true;
  }
  bool WmTimer(WPARAM, LPARAM) override {
    if (onTimer) onTimer(*this);
    return true;
  }
  int SetActive() override {
    log->Add(std::string(name) + " active");
    return 0;
  }
  // Returning false keeps the wizard on this page, so mayLeave controls whether Next works.
  bool KillActive() override {
    log->Add(std::string(name) + " kill");
    return mayLeave;
  }
  bool WizFinish() override {
    log->Add(std::string(name) + " finish");
    return true;
  }
  const char* GetHelpTopic() override { return topic; }
  HWND Sheet() { return GetParent(hWnd); }
  // Asks the sheet which page it shows, so the answer does not rely on the page's own state.
  HWND Current() { return reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0)); }
  void Press(int button) { SendMessageA(Sheet(), PSM_PRESSBUTTON, button, 0); }

  NCommon::NString text;
  NEditControl edit;
  const char* name;
  WizardLog* log;
  bool mayLeave = true;
  const char* topic = nullptr;
  std::function<void(WizardPage&)> onShown, then, onTimer;
};

}  // namespace

TEST(ExecutePropertySheet, RecordsOfAWizard) {
  WizardLog log;
  // The pages form a chain through next, so the last one is built first and its address passed to
  // the one before it.
  WizardPage second(IDD_PAGE1, "Второй", "second", &log);
  WizardPage first(IDD_PAGE0, "Первый", "first", &log, &second);
  second.topic = "WDSecond";
  NPropSheet sheet;
  BuildPropertySheet(sheet, "Мастер", &first, nullptr, true, 7, &program);
  EXPECT_EQ(sheet.header.dwSize, 40u);
  // 44 is PSH_WIZARD (32) + PSH_PROPSHEETPAGE (8) + PSH_USEICONID (4). The plain sheet below lacks
  // the 32 and has 12.
  EXPECT_EQ(sheet.header.dwFlags, 44u);
  EXPECT_EQ(sheet.header.nPages, 2u);
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(sheet.header.pszIcon), 7u);
  EXPECT_EQ(sheet.pages.data[0].dwSize, 40u);
  EXPECT_EQ(sheet.pages.data[0].dwFlags, 8u);
  // PSP_HASHELP (32) is added to PSP_USETITLE (8) when GetHelpTopic returns a topic.
  EXPECT_EQ(sheet.pages.data[1].dwFlags, 40u) << "a page with a help topic";
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(sheet.pages.data[1].pszTemplate), static_cast<UINT_PTR>(IDD_PAGE1));
  EXPECT_STREQ(sheet.pages.data[1].pszTitle, "Второй");
  EXPECT_EQ(sheet.pages.data[1].lParam, reinterpret_cast<LPARAM>(&second));
  NPropSheet plain;
  BuildPropertySheet(plain, "Свойства", &first, nullptr, false, 0, &program);
  EXPECT_EQ(plain.header.dwFlags, 12u);
}

TEST(ExecutePropertySheet, WizardStaysOnAPageThatRefusesToBeLeft) {
  WizardLog log;
  WizardPage second(IDD_PAGE1, "Второй", "second", &log);
  WizardPage first(IDD_PAGE0, "Первый", "first", &log, &second);
  first.mayLeave = false;
  HWND stayedOn = nullptr, firstPage = nullptr, reached = nullptr;
  kovtest::BoxWatch box;
  first.onShown = [&](WizardPage& p) {
    firstPage = p.GetHWND();
    // This first Next is refused because mayLeave is false. The posted message lets the check run
    // after the press has been dealt with.
    p.Press(PSBTN_NEXT);
    PostMessageA(p.GetHWND(), WM_USER + 6, 0, 0);
  };
  first.then = [&](WizardPage& p) {
    stayedOn = p.Current();
    p.mayLeave = true;
    p.Press(PSBTN_NEXT);
  };
  second.onShown = [&](WizardPage& p) {
    reached = p.Current();
    SendMessageA(p.Sheet(), PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
    EXPECT_FALSE(kovtest::SaveScreenshot(p.Sheet(), "winwizard").empty());
    // A page handler that fails shows its error; the sheet carries on. The
    // timer finishes once the box is gone.
    ShowWindow(p.Sheet(), SW_HIDE);
    kovtest::WatchForBox(&box);
    // The watcher and the timer are started before the throw, since nothing after it runs. The
    // timer keeps firing while the error box is open, because the box has its own message loop.
    SetTimer(p.GetHWND(), 1, 200, nullptr);
    throw NCommon::NError(0, "Ошибка страницы");
  };
  second.onTimer = [&](WizardPage& p) {
    // Waits for the next tick while the box is still open. Afterwards the timer is stopped first,
    // so Finish is pressed once.
    if (kovtest::FindOwnWindow("#32770", 0)) return;
    KillTimer(p.GetHWND(), 1);
    kovtest::JoinBoxWatch();
    ShowWindow(p.Sheet(), SW_SHOW);
    p.Press(PSBTN_FINISH);
  };
  // Whatever happens, the sheet is closed in the end.
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Cancels the sheet after 20 seconds if the callbacks have not closed it. Until the first page
  // has been shown there is no sheet handle to post to.
  std::thread guard([&] {
    if (WaitForSingleObject(done, 20000) == WAIT_TIMEOUT && firstPage)
      PostMessageA(GetParent(firstPage), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  });
  ExecutePropertySheet("Мастер", &first, nullptr, true, 0, &program);
  // Signals before joining; otherwise the join would wait for the full timeout.
  SetEvent(done);
  guard.join();
  CloseHandle(done);
  // Joined here as well, for the case where the sheet was closed before the timer callback got
  // that far.
  kovtest::JoinBoxWatch();

  ASSERT_TRUE(firstPage);
  EXPECT_EQ(stayedOn, firstPage);
  EXPECT_EQ(reached, second.GetHWND());
  EXPECT_TRUE(log.Has("first active"));
  EXPECT_TRUE(log.Has("first kill"));
  EXPECT_TRUE(log.Has("second active"));
  EXPECT_TRUE(log.Has("second finish"));
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.text, "Ошибка страницы");
}
