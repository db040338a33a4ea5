// WViewWindow: the document preview of the dialogs (class "ViewWindowKovrel"):
// the document handed to it with WM_USER drawn whole, fitted, over the
// profile's background, through a memory bitmap.
#ifndef KOVREL_WVIEWWINDOW_H
#define KOVREL_WVIEWWINDOW_H

#include <cstdint>

#include "NWindow.h"

class DOwnerPic;

class WViewWindow : public NProcedWindow {
 public:
  explicit WViewWindow(HWND h) : NProcedWindow(h), serial(0) {}

  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;

  // The document shown, null when none is set or it was freed since.
  DOwnerPic* Document() const;

  // Kept by serial: a document freed by its dialog is never drawn.
  uint32_t serial;
};

#endif
