// WSwitchControl: a row of picture buttons of a property bar that form one radio
// group; WButtonControl (wbuttoncontrol.h) is the row of independent toggles.
// A press reaches the owning bar as a scroll does (no control, code 277).
#ifndef KOVREL_WSWITCHCONTROL_H
#define KOVREL_WSWITCHCONTROL_H

#include "NToolButton.h"

class WPropBox;

class WSwitchControl : public NToolButtonWindow {
 public:
  explicit WSwitchControl(HWND h) : NToolButtonWindow(h), owner(nullptr) {}
  // The buttons' bitmap numbers are their commands; tooltips are number + 6000.
  void SetButtons(const int* bitmaps, int count, WPropBox* owner);
  // Index of the pressed button, -1 when none.
  int GetSwitch();
  // Presses one button; an index outside the row releases all.
  void SetSwitch(int index);
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;

  // A new row as a child of the bar (the frame's window class when there is a frame).
  static WSwitchControl* Make(WPropBox* bar, int id, int x, int y);

  WPropBox* owner;
};

// Lays out count buttons with the given extra style; shared by both rows.
void SetRowButtons(NToolButtonWindow* row, const int* bitmaps, int count, int style, bool groupFirst);
// The bar's answer to a press: the code of a scroll event.
void ReportRowPress(WPropBox* owner);

#endif
