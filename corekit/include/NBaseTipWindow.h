// NBaseTipWindow: a small text tip at a point of a window; it holds the mouse
// until the mouse moves or a button is pressed, hands that on and disappears.
#ifndef KOVREL_NBASETIPWINDOW_H
#define KOVREL_NBASETIPWINDOW_H

#include "NWindow.h"

class NBaseTipWindow : public NProcedWindow {
 public:
  explicit NBaseTipWindow(HWND h);

  // The new tip (it deletes itself), null when it could not be made.
  static NBaseTipWindow* ShowTip(NWindow* parent, int x, int y, const char* text, int style);

  bool WindowProc(UINT msg, WPARAM wParam, LPARAM lParam, int* result) override;
  bool WmUser0(WPARAM wParam, LPARAM lParam) override {
    return SetTip(reinterpret_cast<const char*>(wParam), static_cast<int>(lParam));
  }
  bool SetTip(const char* text, int style);
  bool WmLButtonDown(WPARAM wParam, LPARAM) override { return ForwardToParent(WM_LBUTTONDOWN, wParam); }
  bool WmLButtonUp(WPARAM wParam, LPARAM) override { return ForwardToParent(WM_LBUTTONUP, wParam); }
  bool WmMButtonDown(WPARAM wParam, LPARAM) override { return ForwardToParent(WM_MBUTTONDOWN, wParam); }
  bool WmMButtonUp(WPARAM wParam, LPARAM) override { return ForwardToParent(WM_MBUTTONUP, wParam); }
  bool WmRButtonDown(WPARAM wParam, LPARAM) override { return ForwardToParent(WM_RBUTTONDOWN, wParam); }
  bool WmRButtonUp(WPARAM wParam, LPARAM) override { return ForwardToParent(WM_RBUTTONUP, wParam); }
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool MouseReserved(WPARAM, LPARAM) override { return true; }
  bool ForwardToParent(UINT msg, WPARAM wParam);

  POINT cursor;
  NCommon::NString text;
  int style;

 private:
  void Close();
  bool closing;
};

#endif
