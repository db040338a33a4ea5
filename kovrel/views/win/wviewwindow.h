// The document preview of the dialogs (class "ViewWindowKovrel"): shows the
// document handed to it with WM_USER whole, scaled to fit, on the profile's
// background.
#ifndef KOVREL_WVIEWWINDOW_H
#define KOVREL_WVIEWWINDOW_H

#include "NWindow.h"

class DGraphTopPic;

class WViewWindow : public NProcedWindow {
 public:
  explicit WViewWindow(HWND h) : NProcedWindow(h), document(nullptr) {}

  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;

  DGraphTopPic* document;
};

#endif
