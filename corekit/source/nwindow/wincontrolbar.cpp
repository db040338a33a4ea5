// NControlBar: the flow layout of a bar's windows.
#include "NControlBar.h"

#include "NGdi.h"

using NCommon::NError;

namespace {
// Moves and sizes only when something changes: a bar whose size stays put sends
// no WM_SIZE, so the exchange with the frame ends after one round.
void PlaceWindow(HWND h, int x, int y, int w, int hgt, bool size) {
  RECT r;
  GetWindowRect(h, &r);
  // GetWindowRect answers in screen coordinates, while SetWindowPos wants a child's position in
  // its parent's client area, so the corner is converted before comparing.
  POINT p = {r.left, r.top};
  HWND parent = GetParent(h);
  if (parent) ScreenToClient(parent, &p);
  bool moved = p.x != x || p.y != y;
  bool sized = size && (r.right - r.left != w || r.bottom - r.top != hgt);
  if (!moved && !sized) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!moved) flags |= SWP_NOMOVE;
  if (!sized) flags |= SWP_NOSIZE;
  SetWindowPos(h, nullptr, x, y, w, hgt, flags);
}
}  // namespace

NControlBar::NControlBar(HWND h) : NProcedWindow(h), side(0), items(10, 10) {}

void NControlBar::Append(const NBarItem& item) {
  items.Add(item);
  // Asks the parent for a new layout at once, so that the added window gets its place.
  WmSize(0, 0);
}

void NControlBar::Add(int flags, NWindow* window) {
  NBarItem item = {flags, window};
  Append(item);
}

void NControlBar::InsertAfter(const NBarItem& item, NWindow* after) {
  int i = IndexOf(after);
  // The new item needs an existing neighbor, and an unknown one throws. Remove, in contrast,
  // ignores a window it does not find.
  if (i < 0) throw NError(0, "NControlBar::InsertAfter: after не является членом Bar");
  items.Insert(item, i + 1);
  WmSize(0, 0);
}

void NControlBar::InsertAfter(int flags, NWindow* window, NWindow* after) {
  NBarItem item = {flags, window};
  InsertAfter(item, after);
}

void NControlBar::Remove(NWindow* window) {
  int i = IndexOf(window);
  // Takes the window out of the layout only. No new arrangement is requested, so the others keep
  // their places until the next one.
  if (i >= 0) items.Delete(i);
}

int NControlBar::IndexOf(NWindow* window) const {
  for (int i = 0; i < items.Count(); ++i)
    if (items.data[i].window == window) return i;
  return -1;
}

void NControlBar::SetSide(int s) {
  if (s == side) return;
  side = s;
  WmSize(0, 0);
}

void NControlBar::InvalidateItems() {
  for (int i = 0; i < items.Count(); ++i)
    if (items.data[i].window) items.data[i].window->Invalidate(true);
}

// Fills rows from left to right with a margin of one pixel. With width 200 and windows of 80x20,
// 90x24 and 60x20, the first two go to x = 1 and x = 81. The third would reach 171 + 60 = 231, so
// it starts a row at y = 1 + 24 + 1 = 26, and the bar becomes 26 + 20 + 1 = 47 high.
void NControlBar::Arrange(int width, int parentHeight) {
  int x = 1, y = 1, rowHeight = 0;
  for (int i = 0; i < items.Count(); ++i) {
    const NBarItem& item = items.data[i];
    if (!item.window) continue;
    int w = 0, h = 0;
    item.window->GetWindowSize(w, h);
    bool stretch = (item.flags & NBarItem::stretch) != 0;
    // At the start of a row there is nothing to break: a window wider than the bar is placed
    // anyway, and newRow on the first item adds no empty row.
    if (x != 1) {
      // A stretched window always fits the rest of its row.
      bool fits = stretch || x + w < width;
      if (!fits || (item.flags & NBarItem::newRow)) {
        x = 1;
        y += rowHeight + 1;
        rowHeight = 0;
      }
    }
    // The stretch width is taken where the window really goes.
    if (stretch) {
      // Leaves one pixel at the right: width 200 and x = 81 give 118. In a very narrow bar the
      // result would be negative, so it is raised to 0.
      w = width - x - 1;
      if (w < 0) w = 0;
    }
    // A window that does not stretch is only moved and keeps its own size.
    PlaceWindow(item.window->GetHWND(), x, y, w, h, stretch);
    x += w;
    if (h > rowHeight) rowHeight = h;
  }
  int barHeight = y + rowHeight + 1;
  // Side 3 puts the bar at the bottom edge of the parent; other sides put it at the top.
  PlaceWindow(GetHWND(), 0, side == 3 ? parentHeight - barHeight : 0, width, barHeight, true);
  Invalidate(false);
}

bool NControlBar::WmSize(WPARAM, LPARAM) {
  HWND parent = GetParent(GetHWND());
  if (parent) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(parent, &r);
    // The bar does not arrange itself, as Arrange needs the parent's measures. The parent is sent
    // its own client size, and the call returns after it has handled the message.
    SendMessageA(parent, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  }
  return true;
}

bool NControlBar::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  RECT r;
  GetClientRect(GetHWND(), &r);
  NBrush face(GetSysColor(COLOR_MENU));
  dc.SelectBrush(face);
  Rectangle(dc.GetHDC(), r.left, r.top, r.right, r.bottom);
  return true;
}
