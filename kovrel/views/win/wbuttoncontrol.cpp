/*
 * Keeps a row of check-style buttons and a bit mask of those the user has clicked. SetButtons
 * starts the mask at zero and a left click adds its bit, while SetChecked changes only the
 * button's look, so a state set by the program does not count as the user's.
 */
#include "wbuttoncontrol.h"

#include "NProgram.h"
#include "wpropbox.h"
#include "wswitchcontrol.h"

void WButtonControl::SetButtons(const int* bitmaps, int count, WPropBox* bar) {
  SetRowButtons(this, bitmaps, count, NToolButton::styleCheck, false);
  owner = bar;
  touched = 0;
}

bool WButtonControl::IsChecked(int index) { return index >= 0 && index < ButtonCount() && GetButton(index)->IsDown(); }

void WButtonControl::SetChecked(int index, bool on) {
  if (index < 0 || index >= ButtonCount()) return;
  NToolButton* b = GetButton(index);
  if (on)
    b->state |= NToolButton::stateDown;
  else
    b->state &= ~NToolButton::stateDown;
  Invalidate(true);
}

bool WButtonControl::WmLButtonDown(WPARAM wParam, LPARAM lParam) {
  int i = HitTest(static_cast<short>(LOWORD(lParam)));
  bool r = NToolButtonWindow::WmLButtonDown(wParam, lParam);
  // Button 3 sets bit 3, value 8; an index outside 0 to 31 sets none. The bit is in place before
  // the bar hears of the press, so IsTouched already answers true.
  if (i >= 0 && i < 32) touched |= 1u << i;
  ReportRowPress(owner);
  return r;
}

WButtonControl* WButtonControl::Make(WPropBox* bar, int id, int x, int y) {
  static NWindowClass<WButtonControl> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                          static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                          currentErrorHandler);
  WButtonControl* row =
      cls.Create("", bar, WS_CHILD | WS_VISIBLE, id, 0, x, y, NToolButton::size, NToolButton::size, currentProgram);
  if (!row) throw NCommon::NError(0, "WButtonControl: не создана строка кнопок");
  return row;
}
