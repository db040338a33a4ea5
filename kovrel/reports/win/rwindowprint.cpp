// WDocWindow's print: the print dialog, then the chosen pages drawn at the
// printer's resolution on an A4 bitmap and copied onto the job's pages.
#include <windows.h>

#include <commdlg.h>

#include <cstdio>

#include "rwindow.h"
#include "wprintjob.h"
#include "wprinttarget.h"

namespace {
const char kDocName[] = "Документ KOVREL3";
}  // namespace

void WDocWindow::Print() {
  PRINTDLGA pd = {};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = hWnd;
  pd.Flags = PD_NOSELECTION | PD_PAGENUMS;
  pd.nFromPage = 1;
  pd.nToPage = static_cast<WORD>(pages.Count());
  pd.nMinPage = 1;
  pd.nMaxPage = static_cast<WORD>(pages.Count());
  pd.nCopies = 1;
  if (!PrintDlgA(&pd)) return;
  int from = pd.nFromPage, to = pd.nToPage;
  // A cleared page flag means all pages; the large end is cut to the real count in PrintPages.
  if (!(pd.Flags & PD_PAGENUMS)) {
    from = 1;
    to = 0x7fff;
  }
  WPrinterTarget target;
  const DEVMODEA* mode = pd.hDevMode ? static_cast<const DEVMODEA*>(GlobalLock(pd.hDevMode)) : nullptr;
  try {
    target.Open(mode);
  } catch (...) {
    // The dialog leaves both memory blocks to the caller, so they are freed here too before the
    // error goes on. mode points into the first, which stays locked until Open is done with it.
    if (mode) GlobalUnlock(pd.hDevMode);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    throw;
  }
  if (mode) GlobalUnlock(pd.hDevMode);
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  PrintPages(target, from, to);
}

bool WDocWindow::PrintPages(WPrintTarget& target, int from, int to) {
  // The whole text is laid out first, so the page count is known.
  {
    NClientContext screen(hWnd);
    measurer.SetContext(&screen);
    while (!LaidOut()) LayoutPage(measurer);
    measurer.SetContext(nullptr);
  }
  if (from < 1) from = 1;
  if (to > pages.Count()) to = pages.Count();
  if (from > to) return false;
  // While this is set, WmPaint lays out nothing, so painting does not change the page list under
  // the job. The guard clears it on every way out, exceptions included.
  printing = true;
  struct Flag {
    bool& f;
    ~Flag() { f = false; }
  } flag{printing};
  int horz = target.Caps(HORZRES), vert = target.Caps(VERTRES);
  int hsize = target.Caps(HORZSIZE), vsize = target.Caps(VERTSIZE);
  if (horz <= 0 || vert <= 0 || hsize <= 0 || vsize <= 0) {
    WPrintJob::ReportLastError();
    return false;
  }
  // The bitmap spans a full A4 sheet at the density of the printable area: 4724 pixels over 200 mm
  // give 4724 * 210 / 200 = 4960.
  int w = horz * 210 / hsize, h = vert * 297 / vsize;
  WPrintJob job(&target, this);
  if (!job.Start(kDocName)) return false;
  NClientContext screen(hWnd);
  NMemoryContext memory(&screen, w, h);
  if (!memory.HasHDC() || !memory.GetOwnBitmap().GetBitmap()) {
    job.Abort();
    WPrintJob::ReportLastError();
    return false;
  }
  int32_t printScale = 0;
  // dc gets the address of its own scale variable, so printing leaves the window's scale alone,
  // and the value assigned in the loop reaches dc.
  RDC dc(&printScale, nullptr, nullptr);
  int n = to - from + 1;
  for (int k = from; k <= to; ++k) {
    // Stopping here still goes through Finish; continueFlag then decides the result.
    if (!job.GoOn()) break;
    if (WPrintJob::progress) {
      char text[64];
      // The count runs within the chosen range: page 5 of a job from 5 to 7 shows as 1 of 3.
      std::snprintf(text, sizeof text, "Печатается стр. %d из %d", k - from + 1, n);
      SetDlgItemTextA(WPrintJob::progress, WPrintJob::counterId, text);
    }
    job.StartPage();
    if (WPrintJob::lastResult <= 0) {
      job.Abort();
      return false;
    }
    memory.FillRectangle(0, 0, w, h, RDC::white);
    if (k - 1 >= pages.Count()) break;
    const RPage& page = pages[k - 1];
    dc.Attach(&memory);
    printScale = 100 * target.Caps(LOGPIXELSX);
    // DrawPage works in strip coordinates, so the view is moved to the page's origin to put the
    // page at the bitmap's top left corner.
    dc.ScrollTo(page.originX, page.originY);
    dc.SetViewSize(page.pageWidth, page.pageHeight);
    dc.SetExtent(page.stripWidth, page.originY + page.pitch);
    DrawPage(page, dc, buffer, k, pages.Count());
    dc.Detach();
    bool same = w == horz && h == vert;
    if (!target.Blit(memory.GetHDC(), 0, 0, w, h, horz, vert, !same)) {
      job.Abort();
      WPrintJob::ReportLastError();
      return false;
    }
    job.EndPage();
    if (WPrintJob::lastResult <= 0) {
      job.Abort();
      return false;
    }
  }
  bool done = WPrintJob::continueFlag != 0;
  job.Finish();
  return done;
}
