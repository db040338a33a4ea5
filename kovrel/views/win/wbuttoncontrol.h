// WButtonControl: a row of independent picture toggles of a text bar (mirror,
// bold, italic, underline). It remembers which toggles the user pressed since
// the bar last showed a record.
#ifndef KOVREL_WBUTTONCONTROL_H
#define KOVREL_WBUTTONCONTROL_H

#include "NToolButton.h"

class WPropBox;

class WButtonControl : public NToolButtonWindow {
 public:
  explicit WButtonControl(HWND h) : NToolButtonWindow(h), owner(nullptr), touched(0) {}
  void SetButtons(const int* bitmaps, int count, WPropBox* owner);
  bool IsChecked(int index);
  void SetChecked(int index, bool on);
  bool IsTouched(int index) const { return index >= 0 && index < 32 && (touched >> index & 1u); }
  void ClearTouched() { touched = 0; }
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;

  // A new row as a child of the bar; the window class is registered on first use.
  static WButtonControl* Make(WPropBox* bar, int id, int x, int y);

  WPropBox* owner;
  unsigned touched;
};

#endif
