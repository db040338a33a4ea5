#include "wviewwindow.h"

#include "NGdi.h"
#include "userconfig.h"

bool WViewWindow::WmUser0(WPARAM, LPARAM lParam) {
  document = reinterpret_cast<DGraphTopPic*>(lParam);
  Invalidate(true);
  return true;
}

bool WViewWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  int w = 0, h = 0;
  GetClientSize(w, h);
  UserConfig* profile = UserConfig::current;
  COLORREF background =
      profile ? static_cast<COLORREF>(profile->shell.colors[UserShellConfig::colorBackground]) : RGB(255, 255, 255);
  dc.FillRectangle(0, 0, w, h, background);
  return true;
}
