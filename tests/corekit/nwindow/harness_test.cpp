// Proves the Windows test harness: a real window of our own class under Wine,
// with a Windows-1251 Russian text read back byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include "kovtest.h"
#include "kovwintest.h"

namespace {
int createCount;
// Answers a private message, paints a line of text and leaves everything else to the system.
LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_CREATE) ++createCount;
  // Doubling wParam shows that a sent message reaches this procedure and its result comes back: 21
  // gives 42.
  if (m == WM_USER + 7) return static_cast<LRESULT>(w * 2);
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint marks the area as painted; without it the system would go on producing WM_PAINT.
    HDC dc = BeginPaint(h, &ps);
    const char* t = "Проверка окна";
    TextOutA(dc, 10, 10, t, lstrlenA(t));
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProcA(h, m, w, l);
}
}  // namespace

TEST(Harness, WindowOfOwnClassKeepsARussianText) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = Proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "KovHarnessClass";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND w = CreateWindowA("KovHarnessClass", "start", WS_OVERLAPPEDWINDOW, 20, 20, 300, 120, nullptr, nullptr,
                         wc.hInstance, nullptr);
  ASSERT_TRUE(w);
  // CreateWindowA sends WM_CREATE before it returns, so no message loop is needed for the count to
  // be 1.
  EXPECT_EQ(createCount, 1);
  EXPECT_EQ(SendMessageA(w, WM_USER + 7, 21, 0), 42);
  EXPECT_TRUE(SendMessageA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Ошибка!")));
  // The text must come back with one byte per letter, not re-encoded on the way.
  EXPECT_EQ(kovtest::Hex(kovtest::Of(kovtest::WindowText(w).c_str())), "CE F8 E8 E1 EA E0 21");
  EXPECT_EQ(GetACP(), 1251u) << "Wine must run with a Russian locale";
  EXPECT_FALSE(kovtest::SaveScreenshot(w, "harness").empty());
  DestroyWindow(w);
}
