// Drives modal dialogs of this thread from a thread timer: each step runs on
// the enabled dialog with its caption (a dialog under a nested modal one or a
// message box is disabled), in order, inside whatever modal loop is running.
#ifndef KOVREL_TEST_DIALOGSCRIPT_H
#define KOVREL_TEST_DIALOGSCRIPT_H

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "kovwintest.h"

namespace dialogscript {

struct Step {
  std::string caption;
  std::function<void(HWND)> run;
};

struct State {
  std::deque<Step> steps;
  std::set<HWND> busy;
  int idle = 0;
  bool cancelled = false;
};

inline State& Now() {
  static State s;
  return s;
}

inline BOOL CALLBACK FindEnabled(HWND w, LPARAM p) {
  char cls[32] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (std::string(cls) == "#32770" && IsWindowVisible(w) && IsWindowEnabled(w)) {
    *reinterpret_cast<HWND*>(p) = w;
    return FALSE;
  }
  return TRUE;
}

inline void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  try {
    State& s = Now();
    HWND w = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindEnabled, reinterpret_cast<LPARAM>(&w));
    if (!w || s.busy.count(w)) return;
    if (s.steps.empty() || kovtest::WindowText(w) != s.steps.front().caption) {
      // A dialog nobody drives is cancelled after 5 s, and the test fails.
      if (++s.idle > 100) {
        s.cancelled = true;
        s.idle = 0;
        PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
      }
      return;
    }
    s.idle = 0;
    Step step = s.steps.front();
    s.steps.pop_front();
    s.busy.insert(w);
    try {
      step.run(w);
    } catch (...) {
      ADD_FAILURE() << "step on \"" << step.caption << "\" threw";
    }
    s.busy.erase(w);
  } catch (...) {
  }
}

// Queues the steps and returns what run() gives while they are played; true in
// left when every step ran and no dialog had to be cancelled.
template <class F>
auto Play(std::deque<Step> steps, F run, bool& clean) -> decltype(run()) {
  State& s = Now();
  s.steps = std::move(steps);
  s.busy.clear();
  s.idle = 0;
  s.cancelled = false;
  UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
  struct Kill {
    UINT_PTR t;
    ~Kill() { KillTimer(nullptr, t); }
  } kill{timer};
  auto r = run();
  clean = s.steps.empty() && !s.cancelled;
  s.steps.clear();
  return r;
}

// The common controls, and the program's document preview standing in as a plain window.
inline bool ClassesReady() {
  static bool ready = [] {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ViewWindowKovrel";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return RegisterClassA(&wc) != 0;
  }();
  return ready;
}

inline HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

template <class T>
T* Object(HWND w) {
  return reinterpret_cast<T*>(GetWindowLongA(w, 0));
}

inline void Click(HWND w, int x, int y, UINT msg = WM_LBUTTONDOWN) { SendMessageA(w, msg, 0, MAKELPARAM(x, y)); }

inline void Command(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, id, 0); }

// The colour of the window's client pixel on the screen (after a repaint).
inline COLORREF Pixel(HWND w, int x, int y) {
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(w);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return c;
}

}  // namespace dialogscript

#endif
