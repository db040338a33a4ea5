/*
 * Shows a document scaled to the window. WM_USER stores the document's serial and requests a
 * repaint; each paint looks the document up again, draws it into a memory bitmap and copies that
 * to the screen in one step, which avoids flicker.
 */
#include "wviewwindow.h"

#include "KovObj.h"
#include "NGdi.h"
#include "dviewtransform.h"
#include "userconfig.h"
#include "wcontext.h"

bool WViewWindow::WmUser0(WPARAM, LPARAM lParam) {
  DBasePic* object = reinterpret_cast<DBasePic*>(lParam);
  // Serial 0 stands for no document, so a null lParam clears the preview.
  serial = object ? object->GetSerial() : 0;
  Invalidate(true);
  return true;
}

DOwnerPic* WViewWindow::Document() const { return serial ? AsOwner(DBasePic::FindBySerial(serial)) : nullptr; }

bool WViewWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  int w = 0, h = 0;
  GetClientSize(w, h);
  if (w <= 0 || h <= 0) return true;
  NMemoryContext memory(&dc, w, h);
  memory.FillRectangle(0, 0, w, h,
                       static_cast<COLORREF>(DScreenContext::ProfileColor(UserShellConfig::colorBackground)));
  DRect extent;
  DOwnerPic* document = Document();
  // An extent with no width or no height, such as a single horizontal line, leaves just the
  // background, as there is no area to fit.
  if (document && document->GetAllOverRect(extent) && extent.Width() != 0 && extent.High() != 0) {
    DViewTransform view;
    view.width = w;
    view.height = h;
    view.Fit(&extent);
    WContext context(&memory, DPoint(0, 0), view.scale, view.centre, w, h);
    DrawIterator draw(context);
    draw(document);
  }
  BitBlt(dc.GetHDC(), 0, 0, w, h, memory.GetHDC(), 0, 0, SRCCOPY);
  return true;
}
