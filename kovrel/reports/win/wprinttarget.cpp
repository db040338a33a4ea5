/*
 * Forwards a print job's calls to one printer context, which Open creates and Close or the
 * destructor deletes. Without a context the calls answer 0 or false, which WPrintJob treats as
 * failure, so Open must precede StartDoc.
 */
#include "wprinttarget.h"

#include "NGdi.h"
#include "wprintjob.h"

WPrinterTarget::~WPrinterTarget() { Close(); }

void WPrinterTarget::PageSize(const DEVMODEA* settings, int& width, int& height) {
  // An information context is enough to read capabilities, and the job's own dc stays untouched.
  NInformContext ic(settings);
  width = GetDeviceCaps(ic.GetHDC(), HORZSIZE);
  height = GetDeviceCaps(ic.GetHDC(), VERTSIZE);
}

void WPrinterTarget::Open(const DEVMODEA* settings) {
  // Opening again first releases the previous context, which would otherwise leak.
  Close();
  dc = new NCreatedContext(settings);
  SetAbortProc(dc->GetHDC(), WPrintJob::AbortProc);
}

void WPrinterTarget::Close() {
  delete dc;
  dc = nullptr;
}

int WPrinterTarget::Caps(int index) { return dc ? GetDeviceCaps(dc->GetHDC(), index) : 0; }

int WPrinterTarget::StartDoc(const char* name) {
  if (!dc) return 0;
  DOCINFOA info = {};
  info.cbSize = sizeof info;
  info.lpszDocName = name;
  return ::StartDocA(dc->GetHDC(), &info);
}

int WPrinterTarget::StartPage() { return dc ? ::StartPage(dc->GetHDC()) : 0; }
int WPrinterTarget::EndPage() { return dc ? ::EndPage(dc->GetHDC()) : 0; }
int WPrinterTarget::EndDoc() { return dc ? ::EndDoc(dc->GetHDC()) : 0; }
int WPrinterTarget::AbortDoc() { return dc ? ::AbortDoc(dc->GetHDC()) : 0; }

bool WPrinterTarget::Blit(HDC source, int x, int y, int w, int h, int dw, int dh, bool stretch) {
  if (!dc) return false;
  // The unstretched copy takes its size from w and h and ignores dw and dh.
  if (!stretch) return BitBlt(dc->GetHDC(), 0, 0, w, h, source, x, y, SRCCOPY) != 0;
  return StretchBlt(dc->GetHDC(), 0, 0, dw, dh, source, x, y, w, h, SRCCOPY) != 0;
}
