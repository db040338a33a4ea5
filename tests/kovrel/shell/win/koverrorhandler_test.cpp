// The program's error handler: a failure of any kind becomes one box and the
// window that failed stays.
#include <gtest/gtest.h>
#include <windows.h>

#include "koverrorhandler.h"
#include "kovwintest.h"

namespace {
// Sends a window messages whose handlers throw, an int in one case and an NError in the other, and
// checks the box each failure brings up. The NError's text and number are joined, so "Сбой" with 7
// shows as "Сбой : 7"; the int carries no text and gets the general message.
class Failing : public NProcedWindow {
 public:
  explicit Failing(HWND h) : NProcedWindow(h) {}
  bool WmUser1(WPARAM, LPARAM) override { throw 42; }
  bool WmUser2(WPARAM, LPARAM) override { throw NCommon::NError(7, "Сбой"); }
};
}  // namespace

TEST(KovErrorHandler, ReportsEveryFailureAndKeepsTheWindow) {
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  delete currentErrorHandler;
  currentErrorHandler = new KovErrorHandler;
  NWindowClass<Failing> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0, &program,
                            currentErrorHandler);
  Failing* w = cls.Create("Окно", nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 10, 10, 300, 200, &program);
  ASSERT_TRUE(w);
  HWND h = w->GetHWND();
  struct {
    UINT msg;
    const char* text;
  } cases[] = {{WM_USER + 1, "Неизвестная ошибка"}, {WM_USER + 2, "Сбой : 7"}};
  for (const auto& c : cases) {
    kovtest::BoxWatch box;
    // Started before the message goes out: the box is modal, so SendMessage would not return until
    // it is closed.
    kovtest::WatchForBox(&box);
    EXPECT_EQ(SendMessageA(h, c.msg, 0, 0), 0);
    kovtest::JoinBoxWatch();
    EXPECT_TRUE(box.seen) << c.text;
    EXPECT_EQ(box.caption, "Ошибка!");
    EXPECT_EQ(box.text, c.text);
    EXPECT_TRUE(IsWindow(h)) << c.text;
  }
  DestroyWindow(h);
}
