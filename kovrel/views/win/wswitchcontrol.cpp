/*
 * Builds a row of radio buttons for a property bar and passes its presses on. Make creates the
 * window, SetButtons fills it and stores the bar, and from then on a left press runs through the
 * base class before the bar is told. Until SetButtons has run, owner is null and presses go
 * unreported.
 */
#include "wswitchcontrol.h"

#include <vector>

#include "NProgram.h"
#include "wframeservices.h"
#include "wpropbox.h"

void SetRowButtons(NToolButtonWindow* row, const int* bitmaps, int count, int style, bool groupFirst) {
  std::vector<NToolButtonInfo> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({bitmaps[i], style | NToolButton::styleTip | (groupFirst && i == 0 ? NToolButton::styleGroup : 0)});
  row->SetButtons(rows.data(), count);
}

void ReportRowPress(WPropBox* owner) {
  if (owner) owner->ControlCommand(nullptr, WM_VSCROLL, 0);
}

void WSwitchControl::SetButtons(const int* bitmaps, int count, WPropBox* bar) {
  SetRowButtons(this, bitmaps, count, NToolButton::styleRadio, true);
  owner = bar;
}

int WSwitchControl::GetSwitch() {
  for (int i = 0; i < ButtonCount(); ++i)
    if (GetButton(i)->IsDown()) return i;
  return -1;
}

// Changes only the stateDown bit, keeping the other state bits, and doesn't report to the bar:
// setting a value from code isn't a press.
void WSwitchControl::SetSwitch(int index) {
  for (int i = 0; i < ButtonCount(); ++i) {
    NToolButton* b = GetButton(i);
    if (i == index)
      b->state |= NToolButton::stateDown;
    else
      b->state &= ~NToolButton::stateDown;
  }
  Invalidate(true);
}

// The base class goes first, so that GetSwitch shows the row as the press left it when the bar
// reacts.
bool WSwitchControl::WmLButtonDown(WPARAM wParam, LPARAM lParam) {
  bool r = NToolButtonWindow::WmLButtonDown(wParam, lParam);
  ReportRowPress(owner);
  return r;
}

WSwitchControl* WSwitchControl::Make(WPropBox* bar, int id, int x, int y) {
  NWindowClass<WSwitchControl>* cls = FrameServices::SwitchClass();
  if (!cls) {
    // Static, so it is built once, at the first call that finds no frame class, and outlives the
    // rows created from it.
    static NWindowClass<WSwitchControl> own(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                            static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                            currentErrorHandler);
    cls = &own;
  }
  WSwitchControl* row =
      cls->Create("", bar, WS_CHILD | WS_VISIBLE, id, 0, x, y, NToolButton::size, NToolButton::size, currentProgram);
  if (!row) throw NCommon::NError(0, "WSwitchControl: не создана строка кнопок");
  return row;
}
