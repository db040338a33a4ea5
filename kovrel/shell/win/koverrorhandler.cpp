/*
 * Passes a window's messages on to the library's guard, turns an exception that escapes it into a
 * message box and reports that message as handled.
 */
#include "koverrorhandler.h"

bool KovErrorHandler::Process(HWND hwnd, NProcedWindow* window, UINT msg, WPARAM wParam, LPARAM lParam, int* result) {
  try {
    return NErrorHandler::Process(hwnd, window, msg, wParam, lParam, result);
  } catch (const NCommon::NError& e) {
    try {
      char buf[300];
      FormatLayerError(buf, e);
      MessageBoxA(hwnd, buf, messageCaptions[0], MB_OK);
    } catch (...) {
    }
  } catch (...) {
    MessageBoxA(nullptr, "Неизвестная ошибка", messageCaptions[0], MB_OK);
  }
  return true;
}
