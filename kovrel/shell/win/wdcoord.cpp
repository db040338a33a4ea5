/*
 * Fills two small dialogs, one with three coordinates and one with a line of text. The coordinate
 * box also turns its button into a command sent to the frame window, if it has one.
 */
#include "wdcoord.h"

WDCoord::WDCoord(NWindow* f) : NDialog(resourceId), frame(f), x(xId, this), y(yId, this), z(zId, this) {}

bool WDCoord::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == askId) {
    if (frame) SendMessageA(frame->GetHWND(), WM_COMMAND, askCommand, 0);
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

void WDCoord::Show(double vx, double vy, double vz) {
  x.SetFloat(vx);
  y.SetFloat(vy);
  z.SetFloat(vz);
}

WDMessage::WDMessage() : NDialog(resourceId), text(textId, this) {}

bool WDMessage::WmSize(WPARAM, LPARAM) {
  int w = 0, h = 0;
  GetClientSize(w, h);
  // A client of 200 by 20 gives a line of 192 by 12; one no larger than both margins gives 0.
  if (HWND line = text.ItemWindow())
    SetWindowPos(line, nullptr, margin, margin, w > 2 * margin ? w - 2 * margin : 0,
                 h > 2 * margin ? h - 2 * margin : 0, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void WDMessage::Show(const char* t) { text.SetText(t ? t : ""); }
