/*
 * Passes a link's commands to its window as WM_COMMAND messages, asking for the handle anew at
 * each call and dropping the command without one.
 */
#include "windowviewlink.h"

HWND WindowViewLink::Handle() const { return window ? window->GetHWND() : nullptr; }

void WindowViewLink::Send(int command) {
  if (HWND h = Handle()) SendMessageA(h, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void WindowViewLink::Post(int command) {
  if (HWND h = Handle()) PostMessageA(h, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void WindowViewLink::Invalidate() {
  if (HWND h = Handle()) InvalidateRect(h, nullptr, FALSE);
}
