// WPrintTarget: what a print job asks of its device: the capabilities it
// reads, the document and page calls and the copy of a bitmap part onto the
// page; and, for the print dialog, the page size the settings give.
// WPrinterTarget is the printer's own context made from the DEVMODE.
#ifndef KOVREL_REPORTS_WIN_WPRINTTARGET_H
#define KOVREL_REPORTS_WIN_WPRINTTARGET_H

#include <windows.h>

#include "kovdef.h"

class NContext;

class KOV_EXPORT WPrintTarget {
 public:
  virtual ~WPrintTarget() {}
  // HORZSIZE and VERTSIZE (mm) of the device the settings name.
  virtual void PageSize(const DEVMODEA* settings, int& width, int& height) = 0;
  // The job's device; an NError when it cannot be made.
  virtual void Open(const DEVMODEA* settings) = 0;
  virtual void Close() = 0;
  virtual int Caps(int index) = 0;
  virtual int StartDoc(const char* name) = 0;
  virtual int StartPage() = 0;
  virtual int EndPage() = 0;
  virtual int EndDoc() = 0;
  virtual int AbortDoc() = 0;
  // The part (x, y, w, h) of the source to (0, 0, dw, dh) of the page:
  // stretched unless stretch is false (the sizes then agree).
  virtual bool Blit(HDC source, int x, int y, int w, int h, int dw, int dh, bool stretch) = 0;
};

class KOV_EXPORT WPrinterTarget : public WPrintTarget {
 public:
  WPrinterTarget() : dc(nullptr) {}
  ~WPrinterTarget() override;
  void PageSize(const DEVMODEA* settings, int& width, int& height) override;
  // Sets the shared abort procedure on the context.
  void Open(const DEVMODEA* settings) override;
  void Close() override;
  int Caps(int index) override;
  int StartDoc(const char* name) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;
  bool Blit(HDC source, int x, int y, int w, int h, int dw, int dh, bool stretch) override;

 private:
  NContext* dc;
};

#endif
