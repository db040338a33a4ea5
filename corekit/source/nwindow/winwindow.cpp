// NWindow, the two global window lists and window-class registration.
#include <cstdio>

#include "NWindow.h"

using NCommon::NError;

// The list holds plain pointers, so a window must be off it before its object goes; Destroy
// removes one entry.
NCommon::NPointerVector<NWindow> preTranslateList(20, 20, false);
NCommon::NPointerVector<NWindow> buttonWindowList(20, 20, false);

// Other methods take the handle through here, so using a window before Attach or Create throws
// instead of passing null to the system.
HWND NWindow::GetHWND() {
  if (!hWnd) throw NError(0, "NWindow.GetHWND: не определен hWnd");
  return hWnd;
}

void NWindow::Attach(HWND h) {
  if (hWnd) throw NError(0, "NWindow.Attach: подключение к уже подключенному NWindow");
  hWnd = h;
}

void NWindow::Create(const char* className, const char* title, NWindow* parent, DWORD style, UINT_PTR idOrMenu,
                     DWORD exStyle, int x, int y, int width, int height, NProgram* program) {
  HWND h = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent ? parent->GetHWND() : nullptr,
                           reinterpret_cast<HMENU>(idOrMenu), program ? program->GetInstance() : nullptr, nullptr);
  Attach(h);
}

void NWindow::Destroy() {
  // Taken off the list first, so messages dispatched during destruction no longer find the window
  // there.
  int i = preTranslateList.IndexOf(this);
  if (i >= 0) preTranslateList.Delete(i);
  DestroyWindow(GetHWND());
}

void NWindow::Invalidate(bool erase) { InvalidateRect(GetHWND(), nullptr, erase); }

void NWindow::GetClientSize(int& width, int& height) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(GetHWND(), &r);
  // A client rectangle starts at (0, 0), so right and bottom are already the width and height.
  width = r.right;
  height = r.bottom;
}

void NWindow::GetPosition(int& x, int& y) {
  RECT r = {0, 0, 0, 0};
  HWND h = GetHWND();
  GetWindowRect(h, &r);
  POINT p = {r.left, r.top};
  HWND parent = GetParent(h);
  // GetWindowRect gives screen coordinates, while a child is placed in its parent's client area.
  // With left at 130 and the parent's client area starting at 100, x becomes 30. Without a parent
  // the screen position stays.
  if (parent) ScreenToClient(parent, &p);
  x = p.x;
  y = p.y;
}

void NWindow::GetWindowSize(int& width, int& height) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(GetHWND(), &r);
  width = r.right - r.left;
  height = r.bottom - r.top;
}

// Gives the index of the first window that took the message and stops there, or -1. Index 0 is a
// hit too, so compare with -1 and do not test for zero.
int PreTranslateInList(NCommon::NPointerVector<NWindow>& list, MSG* msg) {
  for (int i = 0; i < list.Count(); ++i)
    if (list[i] && list[i]->PreTranslateMessage(msg)) return i;
  return -1;
}

void RegisterButtonWindow(NWindow* w) { buttonWindowList.Add(w); }

void UnregisterButtonWindow(NWindow* w) {
  int i = buttonWindowList.IndexOf(w);
  if (i >= 0) buttonWindowList.Delete(i);
}

// Only marks the windows for repainting; NButtonControlWindow asks for the command states when its
// WM_PAINT arrives. Registered windows need a handle, as Invalidate throws without one.
void RefreshButtonWindows() {
  for (int i = 0; i < buttonWindowList.Count(); ++i) buttonWindowList[i]->Invalidate(true);
}

const char* MakeWindowClassName() {
  static int counter = 0;
  // One buffer serves all calls, so a name holds until the next call. The 10 letters, up to 10
  // digits and the terminator need 21 of the 32 bytes.
  static char buffer[32];
  wsprintfA(buffer, "NKovWinCls%d", counter);
  ++counter;
  return buffer;
}

void RegisterWindowClassOf(const char* name, WNDPROC proc, HCURSOR cursor, HICON icon, WORD menuId, HBRUSH brush,
                           UINT style, NProgram* program) {
  WNDCLASSA wc = {};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 4;
  // Unlike in Create, program must not be null here.
  wc.hInstance = program->GetInstance();
  wc.hIcon = icon;
  wc.hCursor = cursor;
  wc.hbrBackground = brush;
  wc.lpszMenuName = menuId ? MAKEINTRESOURCEA(menuId) : nullptr;
  wc.lpszClassName = name;
  if (!RegisterClassA(&wc)) throw NError(0, "NWindowClass.NWindowClass: ошибка регистрации класса");
}
