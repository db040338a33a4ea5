// NHListBrowser: layout, painting, hover selection and scrolling.
#include "NHListBrowser.h"

// Draws a list whose selection follows the mouse: WmMouseMove marks the item under the pointer and
// starts a timer, and WmTimer makes the item selected once the pointer has rested. PaintItems and
// ItemFromPoint both count from first, the topmost item, which Scroll moves. WmPaint derives rows
// and columns from the client size, and hit testing and scrolling use them, so a paint has to come
// first.
NHListBrowser::NHListBrowser(HWND h)
    : NProcedWindow(h), selected(-1), hovered(-1), first(0), rows(0), columns(0), flags(0),
      arrowCursor(LoadCursor(nullptr, IDC_ARROW)), handCursor(nullptr), background(0xFFFFFF) {
  if (currentProgram) handCursor = LoadCursorA(currentProgram->GetInstance(), MAKEINTRESOURCEA(handCursorId));
  // A program without the resource still shows a hand rather than no cursor at all.
  if (!handCursor) handCursor = LoadCursor(nullptr, IDC_HAND);
}

// Sizes from the derived class, kept positive: they are divisors.
int NHListBrowser::ItemHeight() {
  int h = GetItemHeight();
  return h > 0 ? h : 1;
}

int NHListBrowser::ColumnWidth() {
  int w = GetColumnWidth();
  return w > 0 ? w : 1;
}

// Takes client coordinates and may answer an index past the last item, so callers check InRange.
// With 20-pixel items, 100-pixel columns, 6 rows and first at 12, the point (130, 45) gives 12 + 2
// + 1 * 6 = 20.
int NHListBrowser::ItemFromPoint(int x, int y) {
  int h = ItemHeight();
  if (flags & multiColumn) return first + y / h + (x / ColumnWidth()) * rows;
  return first + y / h;
}

void NHListBrowser::PaintItems(NContext& dc, int width, int height) {
  int h = ItemHeight(), count = GetCount();
  bool multi = (flags & multiColumn) != 0;
  int cw = multi ? ColumnWidth() : width;
  int x = 0, y = 0;
  for (int index = first; index < count && x < width; ++index) {
    // Items below a single column are clipped anyway.
    if (!multi && y >= height) break;
    PaintItem(dc, index, x, y, cw);
    y += h;
    if (multi && y >= height) {
      y = 0;
      x += cw;
    }
  }
}

void NHListBrowser::PaintItem(NContext& dc, int index, int x, int y, int width) {
  if (!InRange(index)) return;
  int h = ItemHeight();
  HDC hdc = dc.GetHDC();
  NBitMap bitmap;
  GetItemBitmap(index, bitmap);
  if (bitmap.GetHandle()) {
    BITMAP info = {};
    GetObjectA(bitmap.GetHandle(), sizeof info, &info);
    // The picture is limited to a square of the item height, so it cannot run under the text,
    // which starts at x + h + 2. In a 20-pixel row a 32 by 16 bitmap takes 20 by 16.
    int bw = info.bmWidth < h ? info.bmWidth : h, bh = info.bmHeight < h ? info.bmHeight : h;
    dc.DrawBitmap(bitmap, x, y, bw, bh, 0, 0, SRCCOPY);
  }
  if (index == selected) dc.FillRectangle(x + h + 2, y + 3, x + width - 4, y + h - 2, selectionColor);
  NFont font;
  font.CreateFont(16, 0, 0, 0, FW_NORMAL, FALSE, index == hovered, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
  dc.SelectFont(font);
  COLORREF color = index == selected ? 0xFFFFFF : index == hovered ? hoverTextColor : 0;
  SetTextColor(hdc, color);
  const char* text = GetItemText(index);
  if (text) TextOutA(hdc, x + h + 2, y + 3, text, lstrlenA(text));
  if (index == hovered) SetTextColor(hdc, 0);
}

bool NHListBrowser::WmPaint(WPARAM, LPARAM) {
  NPaintContext paint(this);
  int width, height;
  GetClientSize(width, height);
  int h = ItemHeight();
  bool multi = (flags & multiColumn) != 0;
  // The extra row counts one that is only partly visible: 110 pixels of 20-pixel items give 6. As
  // rows starts at 0, the first paint sets up the scroll bar, later ones only when the row count
  // changes.
  if (height / h + 1 != rows) {
    rows = height / h + 1;
    columns = width / ColumnWidth();
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = GetCount();
    si.nPage = multi ? rows * columns : rows;
    si.nPos = first;
    SetScrollInfo(hWnd, multi ? SB_HORZ : SB_VERT, &si, TRUE);
  }
  if (width <= 0 || height <= 0) return true;
  NMemoryContext mem(&paint, width, height);
  SetBkMode(mem.GetHDC(), TRANSPARENT);
  mem.FillRectangle(0, 0, width, height, background);
  PaintItems(mem, width, height);
  BitBlt(paint.GetHDC(), 0, 0, width, height, mem.GetHDC(), 0, 0, SRCCOPY);
  return true;
}

bool NHListBrowser::WmLButtonDown(WPARAM, LPARAM lParam) {
  int index = ItemFromPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (InRange(index)) OnClick(index);
  return true;
}

bool NHListBrowser::WmMouseMove(WPARAM, LPARAM lParam) {
  int index = ItemFromPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (index != hovered) {
    if (InRange(hovered)) OnHoverLeave(selected);
    hovered = index;
    Invalidate(true);
    if (InRange(hovered)) OnHoverEnter(selected);
  }
  SetCursor(InRange(index) ? handCursor : arrowCursor);
  // Setting a timer that is already running restarts it, so each move postpones the selection
  // until the pointer has been still for hoverDelay.
  SetTimer(hWnd, hoverTimer, hoverDelay, nullptr);
  return true;
}

bool NHListBrowser::WmTimer(WPARAM wParam, LPARAM) {
  if (wParam != hoverTimer) return true;
  KillTimer(hWnd, hoverTimer);
  // The list may have scrolled or shrunk since the last mouse move, so the remembered index is
  // checked again. The first test also drops -1, since Scroll keeps first at 0 or above.
  if (hovered < first || hovered >= GetCount() || hovered == selected) return true;
  OnDeselect(selected);
  selected = hovered;
  OnSelect(selected);
  Invalidate(false);
  return true;
}

// The amounts line and page count items, not pixels; pos matters only for the two thumb codes.
void NHListBrowser::Scroll(int code, int pos, int line, int page, int bar) {
  int pos0 = first;
  switch (code) {
    case SB_LINEUP: pos0 -= line; break;
    case SB_LINEDOWN: pos0 += line; break;
    case SB_PAGEUP: pos0 -= page; break;
    case SB_PAGEDOWN: pos0 += page; break;
    case SB_TOP: pos0 = 0; break;
    case SB_BOTTOM: pos0 = GetCount() - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos0 = pos; break;
    default: break;
  }
  int count = GetCount();
  if (pos0 > count) pos0 = count;
  // The lower bound comes last: SB_BOTTOM on an empty list yields -1, which ends as 0.
  if (pos0 < 0) pos0 = 0;
  first = pos0;
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_POS;
  si.nPos = first;
  SetScrollInfo(hWnd, bar, &si, TRUE);
  Invalidate(false);
}

bool NHListBrowser::WmVScroll(WPARAM wParam, LPARAM) {
  Scroll(LOWORD(wParam), HIWORD(wParam), 1, rows - 1, SB_VERT);
  return true;
}

bool NHListBrowser::WmHScroll(WPARAM wParam, LPARAM) {
  // Items run down the columns, so one step sideways is a whole column: with 6 rows and 3 columns
  // a line moves 6 items and a page 18.
  Scroll(LOWORD(wParam), HIWORD(wParam), rows, rows * columns, SB_HORZ);
  return true;
}
