// NSplitterWindow: pane layout, bar dragging within limits, bar painting.
#include "NSplitterWindow.h"

#include "NGdi.h"

namespace {
// Divides a window between two panes with a bar that the mouse can drag. Bar position and minimum
// pane size are kept in thousandths of the window's extent, and Recompute turns them into pixels
// whenever the size changes. Mouse handlers feed MoveBar, which limits the position and stores it
// back as a proportion. LayOut then places the panes, and painting draws the bar from the same
// position.
int MouseCoordinate(bool horizontal, LPARAM lParam) {
  // The cast to short keeps the sign: while the mouse is captured it can be left of or above the
  // window, where coordinates are negative.
  return horizontal ? static_cast<short>(HIWORD(lParam)) : static_cast<short>(LOWORD(lParam));
}
}  // namespace

NSplitterWindow::NSplitterWindow(HWND h)
    : NProcedWindow(h), firstPane(nullptr), secondPane(nullptr), minPos(0), maxPos(0), minPerMille(0), barPerMille(0),
      barPos(0), anchor(0), height(0), width(0), dragging(false), horizontal(false) {}

NWindow* NSplitterWindow::SetFirstPane(NWindow* pane) {
  NWindow* old = firstPane;
  // The former pane is handed back and not deleted or hidden; the caller decides what becomes of
  // it.
  firstPane = pane;
  if (pane)
    SetWindowPos(pane->GetHWND(), nullptr, 0, 0, horizontal ? width : barPos, horizontal ? barPos : height,
                 SWP_NOMOVE | SWP_NOZORDER);
  return old;
}

NWindow* NSplitterWindow::SetSecondPane(NWindow* pane) {
  NWindow* old = secondPane;
  secondPane = pane;
  PlaceSecondPane();
  return old;
}

void NSplitterWindow::PlaceSecondPane() {
  if (!secondPane) return;
  // The second pane starts behind the bar and takes all that remains.
  int start = barPos + barSize;
  if (horizontal)
    SetWindowPos(secondPane->GetHWND(), nullptr, 0, start, width, height - start, SWP_NOZORDER);
  else
    SetWindowPos(secondPane->GetHWND(), nullptr, start, 0, width - start, height, SWP_NOZORDER);
}

void NSplitterWindow::Recompute() {
  int e = Extent();
  // With an extent of 400, a bar at 375 thousandths lies at pixel 150, and a minimum of 100
  // thousandths allows positions from 40 to 360.
  barPos = e * barPerMille / 1000;
  minPos = minPerMille * e / 1000;
  maxPos = e - minPos;
}

void NSplitterWindow::LayOut() {
  if (firstPane)
    SetWindowPos(firstPane->GetHWND(), nullptr, 0, 0, horizontal ? width : barPos, horizontal ? barPos : height,
                 SWP_NOMOVE | SWP_NOZORDER);
  PlaceSecondPane();
}

void NSplitterWindow::SetProportions(int bar, int minimum) {
  // Pixels are derived from the size, so it is read before Recompute.
  GetClientSize(width, height);
  barPerMille = bar;
  minPerMille = minimum;
  Recompute();
  LayOut();
  Invalidate(false);
  // Called last, so an override finds the panes already in place.
  BarMoved();
}

// Percent become thousandths: 25 turns into 250. The minimum stays as it was.
void NSplitterWindow::SetBarPercent(int percent) { SetProportions(percent * 10, minPerMille); }

void NSplitterWindow::MoveBar(int c) {
  int e = Extent();
  // Besides that, a zero extent would be a divisor below.
  if (e <= 0) return;  // nothing to divide yet
  // The bar moves as far as the mouse did: bar at 100, pressed at 102, mouse now at 112 gives 110.
  int p = c + barPos - anchor;
  if (p < minPos)
    p = minPos;
  else if (p > maxPos)
    p = maxPos;
  else
    anchor = c;
  // Mouse moves that do not shift the bar cause no layout or repaint.
  if (p == barPos) return;
  barPos = p;
  // The proportion is kept so that a later resize moves the bar along: 150 of 400 is stored as 375
  // and becomes 300 when the extent grows to 800.
  barPerMille = p * 1000 / e;
  LayOut();
  Invalidate(false);
  BarMoved();
}

bool NSplitterWindow::WmLButtonDown(WPARAM, LPARAM lParam) {
  // Capture keeps mouse messages coming to this window when the pointer leaves it during a drag.
  SetCapture(GetHWND());
  dragging = true;
  anchor = MouseCoordinate(horizontal, lParam);
  return true;
}

bool NSplitterWindow::WmLButtonUp(WPARAM, LPARAM lParam) {
  // A release without a press here (a drag begun elsewhere) moves nothing.
  if (dragging) MoveBar(MouseCoordinate(horizontal, lParam));
  dragging = false;
  // Capture is released only if this window holds it, so another window's capture is not
  // disturbed.
  if (GetCapture() == GetHWND()) ReleaseCapture();
  return true;
}

bool NSplitterWindow::WmMouseMove(WPARAM, LPARAM lParam) {
  SetCursor(LoadCursorA(nullptr, horizontal ? IDC_SIZENS : IDC_SIZEWE));
  if (dragging) MoveBar(MouseCoordinate(horizontal, lParam));
  return true;
}

bool NSplitterWindow::WmSize(WPARAM, LPARAM lParam) {
  height = HIWORD(lParam);
  width = LOWORD(lParam);
  Recompute();
  LayOut();
  Invalidate(false);
  return true;
}

bool NSplitterWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  HDC h = dc.GetHDC();
  // Draws across the full window at one offset, along the direction of the bar.
  auto line = [&](int at) {
    if (horizontal) {
      MoveToEx(h, 0, at, nullptr);
      LineTo(h, width, at);
    } else {
      MoveToEx(h, at, 0, nullptr);
      LineTo(h, at, height);
    }
  };
  // A pen 5 wide centred on barPos + 2 covers barPos to barPos + 4. It is drawn first because the
  // light and dark edge lines lie on its outer pixels.
  NPen face(PS_SOLID, 5, GetSysColor(COLOR_BTNFACE));
  dc.SelectPen(face);
  line(barPos + 2);
  NPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  dc.SelectPen(light);
  line(barPos);
  NPen dark(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
  dc.SelectPen(dark);
  line(barPos + 4);
  return true;
}
