/*
 * Records whether the bar is open and refreshes the frame only when that changes.
 */
#include "wsplitterwindow.h"

#include "wframe.h"

void WSplitterWindow::BarMoved() {
  if (!shown) return;
  uint8_t now = GetBarPerMille() != 0 ? 1 : 0;
  if (now == *shown) return;
  *shown = now;
  if (WFrame* frame = GetKovrelWindow()) frame->RefreshBars();
}
