#include "wviewwindow.h"

#include <algorithm>

#include "KovObj.h"
#include "NGdi.h"
#include "userconfig.h"
#include "wcontext.h"

bool WViewWindow::WmUser0(WPARAM, LPARAM lParam) {
  document = reinterpret_cast<DGraphTopPic*>(lParam);
  Invalidate(true);
  return true;
}

// Off screen first, so a document being drawn does not flicker.
bool WViewWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  int w = 0, h = 0;
  GetClientSize(w, h);
  if (w <= 0 || h <= 0) return true;
  UserConfig* profile = UserConfig::current;
  COLORREF background =
      profile ? static_cast<COLORREF>(profile->shell.colors[UserShellConfig::colorBackground]) : RGB(255, 255, 255);
  NMemoryContext memory(&dc, w, h);
  memory.FillRectangle(0, 0, w, h, background);
  DRect all;
  if (document && document->GetAllOverRect(all) && all.Width() != 0 && all.High() != 0) {
    double scale = std::max(static_cast<double>(all.Width()) / w, static_cast<double>(all.High()) / h);
    WContext context(&memory, DPoint(0, 0), scale, all.Center(), w, h);
    DrawIterator draw(context);
    draw(document);
  }
  BitBlt(dc.GetHDC(), 0, 0, w, h, memory.GetHDC(), 0, 0, SRCCOPY);
  return true;
}
