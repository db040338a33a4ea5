// Window objects under Wine: class registration, creation and deletion of the
// object, the guarded dispatch with its error boxes, the popup-menu states and
// the pre-translate list.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "NConfig.h"
#include "NMenu.h"
#include "NWindow.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// Drives window objects through real Win32 messages and compares the replies, the error boxes and
// the lists they belong to. One global program and two lazily registered classes serve the tests,
// and NewWindow makes the windows. Handlers of TestWindow throw when a shared Throw record is
// armed, so a test sets the record, starts a box watcher, sends the message, joins the watcher and
// only then reads what the box showed. ResetThrows must follow, since the records outlive the
// window.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

struct Throw {
  NCommon::NError error;
  bool other = false;  // throw something that is not an NError
  bool armed = false;
};

int alive;
// Starts at -1 so that a stored 0 can be told from a destructor that never ran.
int wordAtDelete = -1;
Throw onUser, onDestroy, onPaint;
int paintCalls;

// Does nothing until armed. With other set it throws an int, which a catch for NError does not
// match, so the unknown-error branch is reached.
void Fire(Throw& t) {
  if (!t.armed) return;
  if (t.other) throw 42;
  throw t.error;
}

class TestWindow : public NProcedWindow {
 public:
  explicit TestWindow(HWND h) : NProcedWindow(h) { ++alive; }
  ~TestWindow() override {
    --alive;
    // Window word 0 holds the object pointer while the window lives; its value at deletion shows
    // whether the pointer had been cleared by then.
    wordAtDelete = static_cast<int>(GetWindowLongA(hWnd, 0));
  }
  // Bit 0 means enabled and bit 1 means checked: 1 is enabled, 3 enabled and checked, 2 checked
  // but grayed, and 0, for other ids, grayed.
  int GetCommandState(int id) override { return id == 10 ? 1 : id == 11 ? 3 : id == 13 ? 2 : 0; }
  int GetPathMenuId() override { return pathMenuId; }
  bool WmUser1(WPARAM, LPARAM) override {
    // Set before the possible throw, so a failed call answers 9 and a completed one 77.
    SetResult(9);
    Fire(onUser);
    SetResult(77);
    return true;
  }
  // Handles a message sent to itself before it answers.
  bool WmUser2(WPARAM, LPARAM) override {
    // The inner message sets its own result, 5. The outer call must still answer 42, so the two
    // results may not be mixed up.
    SendMessageA(hWnd, WM_USER + 3, 0, 0);
    SetResult(42);
    return true;
  }
  bool WmUser3(WPARAM, LPARAM) override {
    SetResult(5);
    return true;
  }
  bool WmDestroy() override {
    Fire(onDestroy);
    return false;
  }
  bool WmPaint(WPARAM, LPARAM) override {
    ++paintCalls;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hWnd, &ps);
    // EndPaint comes before the throw so that BeginPaint stays paired. The window is then
    // invalidated again, so WM_PAINT would keep coming, with a box each time, unless the error
    // path validates it.
    if (onPaint.armed) {
      EndPaint(hWnd, &ps);
      InvalidateRect(hWnd, nullptr, TRUE);  // a failing paint leaves the window dirty
      Fire(onPaint);
    }
    RECT r;
    GetClientRect(hWnd, &r);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const char* t = "Окно NProcedWindow";
    TextOutA(dc, 10, 10, t, lstrlenA(t));
    EndPaint(hWnd, &ps);
    return true;
  }
  // The return value is itself the answer to WM_GETDLGCODE; SetResult is not involved.
  int WmGetDlgCode() override { return 5; }
  bool PreTranslateMessage(MSG* msg) override {
    // Counts each offer, including refused ones, so a test can see where the search through the
    // list stopped.
    ++offered;
    return takes && msg->message == WM_KEYDOWN;
  }
  static int pathMenuId;
  bool takes = false;
  int offered = 0;
};
int TestWindow::pathMenuId = 0;

class OtherWindow : public NProcedWindow {
 public:
  explicit OtherWindow(HWND h) : NProcedWindow(h) {}
};

// Both classes are registered before any other in this program.
NWindowClass<TestWindow>& TestClass() {
  // A local static registers the class once, on the first call, and later calls share it.
  static NWindowClass<TestWindow> c(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                    static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, &program, currentErrorHandler);
  return c;
}
NWindowClass<OtherWindow>& OtherClass() {
  // Forces the registration order: TestWindow takes generated number 0 and OtherWindow number 1,
  // whichever test runs first.
  TestClass();
  static NWindowClass<OtherWindow> c(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler);
  return c;
}

TestWindow* NewWindow(const char* title = "test") {
  // The size 320 by 120 is relied on by the window-size checks and by the hit-test point.
  return TestClass().Create(title, nullptr, WS_OVERLAPPEDWINDOW, 0, 0, 40, 40, 320, 120, &program);
}

// Clears the error, the kind and the armed flag of all three records at once.
void ResetThrows() { onUser = onDestroy = onPaint = Throw(); }

}  // namespace

TEST(NWindowClass, GeneratedNamesCountFromZero) {
  EXPECT_STREQ(TestClass().GetName(), "NKovWinCls0");
  EXPECT_STREQ(OtherClass().GetName(), "NKovWinCls1");
  TestWindow* w = NewWindow();
  ASSERT_TRUE(w);
  char cls[64];
  GetClassNameA(w->GetHWND(), cls, sizeof cls);
  EXPECT_STREQ(cls, "NKovWinCls0");
  w->Destroy();
}

TEST(NWindowClass, RegistrationErrors) {
  EXPECT_NERROR(NWindowClass<OtherWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, currentErrorHandler), 0,
                "NWindowClass::NWindowClass не указан модуль");
  EXPECT_NERROR(NWindowClass<OtherWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, nullptr), 0,
                "NWindowClass::NWindowClass не указан обработчик ошибок");
  // Reuses a name that is already registered for the module, so Windows refuses the second
  // registration.
  EXPECT_NERROR(
      NWindowClass<OtherWindow>(TestClass().GetName(), nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler),
      0, "NWindowClass.NWindowClass: ошибка регистрации класса");
}

TEST(NWindowClass, ObjectLivesAsLongAsItsWindow) {
  ResetThrows();
  // Taken as a baseline, so the test does not depend on how many windows exist already.
  int before = alive;
  TestWindow* w = NewWindow();
  ASSERT_TRUE(w);
  HWND h = w->GetHWND();
  EXPECT_EQ(alive, before + 1);
  EXPECT_EQ(reinterpret_cast<TestWindow*>(GetWindowLongA(h, 0)), w);

  // A destroy handler that throws: the error is shown and the object still goes.
  onDestroy.armed = true;
  onDestroy.error = NCommon::NError(0, "при закрытии");
  kovtest::BoxWatch box;
  // The error box is modal and holds up DestroyWindow until it closes, so the watcher has to be
  // running before the call.
  kovtest::WatchForBox(&box);
  wordAtDelete = -1;
  DestroyWindow(h);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.text, "при закрытии");
  EXPECT_EQ(alive, before);
  EXPECT_EQ(wordAtDelete, 0);
  EXPECT_FALSE(IsWindow(h));
  ResetThrows();
}

TEST(NProcedWindow, NestedMessageKeepsTheOuterResult) {
  TestWindow* w = NewWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_USER + 2, 0, 0), 42);
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_USER + 3, 0, 0), 5);
  DestroyWindow(w->GetHWND());
}

TEST(NErrorHandler, ShowsTheErrorAndReportsTheMessageHandled) {
  // The message depends on what is present: text and a nonzero code give "T : 5", a null text
  // gives the code alone, code 0 gives the text alone, and a non-NError gives the unknown-error
  // text.
  struct Case {
    NCommon::NError e;
    bool other;
    const char* text;
  } cases[] = {
      {NCommon::NError(5, "T"), false, "T : 5"},
      {NCommon::NError(7, nullptr), false, "Код ошибки: 7"},
      {NCommon::NError(0, "Только текст"), false, "Только текст"},
      {NCommon::NError(), true, "Неизвестная ошибка"},
  };
  TestWindow* w = NewWindow();
  ASSERT_TRUE(w);
  for (const Case& c : cases) {
    onUser.armed = true;
    onUser.error = c.e;
    onUser.other = c.other;
    kovtest::BoxWatch box;
    kovtest::WatchForBox(&box);
    LRESULT r = SendMessageA(w->GetHWND(), WM_USER + 1, 0, 0);
    // Joined before the box fields are read, because the watcher fills them in.
    kovtest::JoinBoxWatch();
    ASSERT_TRUE(box.seen) << c.text;
    EXPECT_EQ(box.caption, "Ошибка!");
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(r, 9) << "the result as it stood when the handler threw";
  }
  ResetThrows();
  // With nothing armed the same handler runs to its end and answers 77.
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_USER + 1, 0, 0), 77);
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_GETDLGCODE, 0, 0), 5);
  // An unmapped message gets the default processing.
  RECT r;
  GetWindowRect(w->GetHWND(), &r);
  // The point 100 right and 60 down lies inside the client area of a 320 by 120 window, so default
  // processing answers HTCLIENT.
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_NCHITTEST, 0, MAKELPARAM(r.left + 100, r.top + 60)), HTCLIENT);
  w->Destroy();
}

TEST(NErrorHandler, AFailingPaintShowsOneBox) {
  ResetThrows();
  TestWindow* w = NewWindow();
  ASSERT_TRUE(w);
  ShowWindow(w->GetHWND(), SW_SHOW);
  // Lets the first, normal paints finish before the failure is armed and the count reset.
  kovtest::PumpMessages(50);
  onPaint.armed = true;
  onPaint.error = NCommon::NError(0, "рисование");
  paintCalls = 0;
  kovtest::BoxWatch box;
  kovtest::WatchForBox(&box);
  InvalidateRect(w->GetHWND(), nullptr, TRUE);
  // Sends WM_PAINT directly instead of waiting for the queue, so the box appears during this call.
  UpdateWindow(w->GetHWND());
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.text, "рисование");
  RECT upd;
  EXPECT_FALSE(GetUpdateRect(w->GetHWND(), &upd, FALSE)) << "the failed paint is validated";
  // The record is still armed, so a window left dirty would paint again here and raise another
  // box.
  kovtest::PumpMessages(200);
  EXPECT_FALSE(kovtest::FindOwnWindow("#32770", 200)) << "no second box";
  // One further paint is tolerated, but not a second box.
  EXPECT_LE(paintCalls, 2);
  ResetThrows();
  w->Destroy();
}

TEST(NProcedWindow, InitMenuPopupRewritesItemStates) {
  TestWindow* w = NewWindow();
  ASSERT_TRUE(w);
  NOwnedMenu sub;
  sub.InsertItem(0, 99, "вложенный");
  NOwnedMenu menu;
  menu.InsertItem(0, 10, "enabled");
  menu.InsertItem(1, 11, "checked");
  menu.InsertItem(2, 12, "grayed");
  menu.InsertSeparator(3);
  AppendMenuA(menu.GetHMenu(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub.GetHMenu()), "sub");
  menu.InsertItem(5, 13, "checked grayed");
  // A check mark on an item whose command state is plain enabled, so it shows whether the states
  // were rewritten.
  menu.SetItemState(MFS_CHECKED, 0);

  // The system menu is left alone.
  EXPECT_EQ(SendMessageA(w->GetHWND(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.GetHMenu()), MAKELPARAM(0, 1)),
            0);
  // A high word of 1 in lParam marks the window menu, so the check mark set above survives.
  EXPECT_EQ(menu.GetItemState(0), static_cast<UINT>(MFS_CHECKED));

  // High word 0 makes this an ordinary popup, and every command item takes its state from
  // GetCommandState: id 10 loses its check mark and id 12 turns gray.
  SendMessageA(w->GetHWND(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.GetHMenu()), MAKELPARAM(1, 0));
  EXPECT_EQ(menu.GetItemState(0), 0u);
  EXPECT_EQ(menu.GetItemState(1), static_cast<UINT>(MFS_CHECKED));
  EXPECT_EQ(menu.GetItemState(2), static_cast<UINT>(MFS_GRAYED));
  // The submenu entry at position 4 is no command, so the default state 0 must not gray it.
  EXPECT_EQ(menu.GetItemState(4) & MFS_GRAYED, 0u) << "the submenu entry stays usable";
  EXPECT_EQ(menu.GetItemState(5), static_cast<UINT>(MFS_GRAYED | MFS_CHECKED));
  RemoveMenu(menu.GetHMenu(), 4, MF_BYPOSITION);  // sub destroys its own menu
  w->Destroy();
}

TEST(NProcedWindow, FirstPopupGetsTheRecentPaths) {
  TestWindow::pathMenuId = 240;
  NConfig config(4);
  config.AddPrevPath("C:\\first.kvp");
  config.AddPrevPath("C:\\second.kvp");
  // Points to a local object, so it is set back to null before the test ends.
  currentConfig = &config;
  TestWindow* w = NewWindow();
  NOwnedMenu menu;
  menu.InsertItem(0, 104, "Выход");
  SendMessageA(w->GetHWND(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.GetHMenu()), MAKELPARAM(1, 0));
  EXPECT_EQ(menu.GetItemCount(), 1) << "only popup 0 shows the paths";
  SendMessageA(w->GetHWND(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.GetHMenu()), MAKELPARAM(0, 0));
  // One original item, a separator and two paths make four. The path added last comes first, at
  // position 2, and takes the base id 240.
  ASSERT_EQ(menu.GetItemCount(), 4);
  EXPECT_TRUE(menu.IsSeparator(1));
  EXPECT_EQ(menu.GetItemID(2), 240);
  char text[64];
  GetMenuStringA(menu.GetHMenu(), 2, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "C:\\second.kvp");
  EXPECT_EQ(menu.GetItemState(2), static_cast<UINT>(MFS_GRAYED)) << "states follow GetCommandState";
  currentConfig = nullptr;
  TestWindow::pathMenuId = 0;
  w->Destroy();
}

TEST(NWindow, WrappersAndErrors) {
  NWindow none;
  // Asking for a handle that was never set throws instead of returning null.
  EXPECT_NERROR(none.GetHWND(), 0, "NWindow.GetHWND: не определен hWnd");
  TestWindow* w = NewWindow();
  EXPECT_NERROR(w->Attach(w->GetHWND()), 0, "NWindow.Attach: подключение к уже подключенному NWindow");
  int cw = 0, ch = 0, ww = 0, wh = 0;
  w->GetClientSize(cw, ch);
  w->GetWindowSize(ww, wh);
  EXPECT_EQ(ww, 320);
  EXPECT_EQ(wh, 120);
  EXPECT_GT(cw, 0);
  EXPECT_LE(cw, ww);
  NMarkerWindow* unused = nullptr;
  // A null marker is accepted; the test asks only that the call returns.
  w->SetToolTip(unused);
  // A null handle is refused at construction, while a default NMenu is valid until its handle is
  // asked for.
  EXPECT_NERROR(NMenu(nullptr), 0, "NMenu.NMenu: Не указано меню");
  EXPECT_NERROR(NMenu().GetHMenu(), 0, "NMenu.GetHMenu: не определен hMenu");
  w->Destroy();
}

TEST(PreTranslateInList, FirstTakerWins) {
  MSG msg = {};
  msg.message = WM_KEYDOWN;
  // An empty list has no taker, which is reported as -1; otherwise the result is the index of the
  // taker.
  EXPECT_EQ(PreTranslateInList(preTranslateList, &msg), -1);
  TestWindow* a = NewWindow();
  TestWindow* b = NewWindow();
  a->takes = b->takes = true;
  preTranslateList.Add(a);
  preTranslateList.Add(b);
  EXPECT_EQ(PreTranslateInList(preTranslateList, &msg), 0);
  EXPECT_EQ(a->offered, 1);
  // The search stops at the first window that takes the message, so b is never asked.
  EXPECT_EQ(b->offered, 0);
  a->Destroy();  // leaves the list
  EXPECT_EQ(preTranslateList.Count(), 1);
  // With a gone, b has moved up to index 0, so the same result now means the other window.
  EXPECT_EQ(PreTranslateInList(preTranslateList, &msg), 0);
  b->Destroy();
  EXPECT_EQ(preTranslateList.Count(), 0);
}

TEST(NWindow, ScreenshotOfALayerWindow) {
  ResetThrows();
  TestWindow* w = NewWindow("Окно слоя");
  ASSERT_TRUE(w);
  RegisterButtonWindow(w);
  RefreshButtonWindows();
  // Taken off the list before the window is destroyed, which leaves the list empty.
  UnregisterButtonWindow(w);
  EXPECT_EQ(buttonWindowList.Count(), 0);
  EXPECT_FALSE(kovtest::SaveScreenshot(w->GetHWND(), "winwindow").empty());
  w->Destroy();
}
