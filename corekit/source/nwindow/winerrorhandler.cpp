// The guard around every window message and the layer's error boxes.
#include <cstdio>

#include "NWindow.h"

using NCommon::NError;

namespace {
// Windows that show an error box right now: one box at a time for a window.
HWND boxOwners[16];
// The first boxOwnerCount entries of boxOwners are in use, in no fixed order, since a removal
// moves the last entry into the gap.
int boxOwnerCount;

bool HasBox(HWND h) {
  for (int i = 0; i < boxOwnerCount; ++i)
    if (boxOwners[i] == h) return true;
  return false;
}
}  // namespace

// buf must hold 300 bytes. The closing NUL is set by hand because _snprintf adds none when the
// text reaches its limit of 299. The text "Read" with code 5 gives "Read : 5", with code 0 just
// "Read".
void FormatLayerError(char* buf, const NError& e) {
  if (!e.text)
    wsprintfA(buf, "Код ошибки: %d", e.code);
  else if (e.code != 0)
    _snprintf(buf, 299, "%s : %d", e.text, e.code);
  else
    _snprintf(buf, 299, "%s", e.text);
  buf[299] = 0;
}

void ShowErrorBoxFor(HWND key, HWND owner, UINT msg, const char* text) {
  // A failed paint would come straight back while the box is up.
  if (msg == WM_PAINT && key) ValidateRect(key, nullptr);
  // MessageBoxA runs its own message loop, so the same window can fail again while its box is up;
  // that second error is dropped.
  if (key && HasBox(key)) return;
  bool tracked = key && boxOwnerCount < 16;
  if (tracked) boxOwners[boxOwnerCount++] = key;
  MessageBoxA(owner, text, messageCaptions[0], MB_OK);
  if (tracked) {
    // Searched afresh, as boxes opened or closed meanwhile may have moved the entry.
    for (int i = 0; i < boxOwnerCount; ++i)
      if (boxOwners[i] == key) {
        boxOwners[i] = boxOwners[--boxOwnerCount];
        break;
      }
  }
}

void ShowLayerError(HWND owner, UINT msg, const char* text) { ShowErrorBoxFor(owner, owner, msg, text); }

void ShowLayerError(HWND owner, UINT msg, const NError& e) {
  char buf[300];
  FormatLayerError(buf, e);
  ShowLayerError(owner, msg, buf);
}

bool NErrorHandler::Process(HWND hwnd, NProcedWindow* window, UINT msg, WPARAM wParam, LPARAM lParam, int* result) {
  try {
    if (!window) throw NError(0, "NErrorHandler: не указано окно для обработки");
    return window->WindowProc(msg, wParam, lParam, result);
  } catch (const NError& e) {
    ShowLayerError(hwnd, msg, e);
    return true;
  } catch (...) {
    ShowLayerError(hwnd, msg, "Неизвестная ошибка");
    return true;
  }
}

bool GuardedWindowProc(NErrorHandler* handler, HWND hwnd, NProcedWindow* window, UINT msg, WPARAM wParam, LPARAM lParam,
                       int* res) {
  // The outer catch covers the direct call and whatever the handler itself lets out. Returning
  // true marks the failed message as handled.
  try {
    if (!handler) handler = currentErrorHandler;
    if (handler) return handler->Process(hwnd, window, msg, wParam, lParam, res);
    return window->WindowProc(msg, wParam, lParam, res);
  } catch (const NError& e) {
    ShowLayerError(hwnd, msg, e);
    return true;
  } catch (...) {
    ShowLayerError(hwnd, msg, "Неизвестная ошибка");
    return true;
  }
}
