// WNominalTable: painting, picking and scrolling the records.
#include "wnominaltable.h"

#include <cstring>

#include "NGdi.h"

WNominalTable::WNominalTable(HWND h)
    : NProcedWindow(h), info(nullptr), rowHeight(fontHeight + 2), top(0), page(firstPage), list(nullptr),
      listOpen(false) {}

WNominalTable::~WNominalTable() {
  // The list is a child window and may have gone with its parent already, hence the IsWindow test.
  if (list && IsWindow(list)) DestroyWindow(list);
}

// A row is as high as a bold "T" plus 2 pixels. It is kept at 1 or more because WmPaint and
// WmLButtonDown divide by it.
void WNominalTable::MeasureRow(HDC dc) {
  NFont bold("Times New Roman", fontHeight, FW_BOLD, false, 0);
  HGDIOBJ old = SelectObject(dc, bold.GetFont());
  SIZE size = {};
  GetTextExtentPoint32A(dc, "T", 1, &size);
  SelectObject(dc, old);
  rowHeight = size.cy + 2;
  if (rowHeight < 1) rowHeight = 1;
}

// The upper bound goes first, so an empty table turns any positive index into -1 and then 0
// instead of leaving it negative.
int WNominalTable::ClampRecord(int i) const {
  if (i > info->recordCount - 1) i = info->recordCount - 1;
  return i < 0 ? 0 : i;
}

void WNominalTable::UpdateScroll() {
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  si.nMin = 0;
  si.nMax = info->recordCount;
  si.nPos = top;
  // WmPaint leaves page at -1 when the window is lower than one row, and nPage is unsigned.
  si.nPage = page > 0 ? page : 0;
  SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
  Invalidate(false);
}

bool WNominalTable::WmUser0(WPARAM, LPARAM lParam) {
  auto* table = reinterpret_cast<DNInfo*>(lParam);
  if (!table) throw NCommon::NError(errNoTable, "wobjectbrowser.cpp");
  info = table;
  HDC dc = GetDC(hWnd);
  if (dc) {
    MeasureRow(dc);
    ReleaseDC(hWnd, dc);
  }
  // The current record opens as the first row under the header. The page is a guess until the
  // first WmPaint measures the window.
  top = info->current;
  page = firstPage;
  UpdateScroll();
  SetFocus(hWnd);
  SetResult(TRUE);
  return true;
}

bool WNominalTable::WmPaint(WPARAM, LPARAM) {
  if (!info) return false;
  NPaintContext paint(this);
  int w = 0, h = 0;
  GetClientSize(w, h);
  if (w <= 0 || h <= 0) return true;
  // Everything is drawn into a memory bitmap and copied at the end, so the window does not flicker
  // while rows are filled in.
  NMemoryContext mem(&paint, w, h);
  HDC dc = mem.GetHDC();
  mem.FillRectangle(0, 0, w, h, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  MeasureRow(dc);
  NFont normal("Times New Roman", fontHeight, FW_NORMAL, false, 0);
  NFont bold("Times New Roman", fontHeight, FW_BOLD, false, 0);

  mem.FillRectangle(0, 0, w, rowHeight, headerColor);
  mem.SelectFont(bold);
  int left = 0;
  for (int c = 0; c < info->fieldCount; ++c) {
    DNField& f = info->fields[c];
    RECT rc = {left, 0, left + f.width, rowHeight};
    DrawTextA(dc, f.title ? f.title : "", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    left += f.width;
  }

  mem.SelectFont(normal);
  char text[260];
  int y = rowHeight;
  // The first record is drawn even if the header already fills the window.
  for (int r = top; r < info->recordCount && (r == top || y < h); ++r, y += rowHeight) {
    if (r == info->current) mem.FillRectangle(0, y, w, y + rowHeight, currentColor);
    // A cell equal to the one above stays empty until one to its left is drawn.
    bool drawn = r == top;
    left = 0;
    for (int c = 0; c < info->fieldCount; ++c) {
      DNField& f = info->fields[c];
      // If the record above holds A, 1, X and this one A, 2, X, then A stays empty, 2 is drawn,
      // and X is drawn too because something to its left was. The first visible row shows all its
      // values, so a group scrolled in half keeps its heading. A field without compare is drawn in
      // each row.
      bool same = !drawn && r > 0 && f.compare && f.compare(info->GetField(r, c), info->GetField(r - 1, c)) == 0;
      if (!same) {
        text[0] = 0;
        if (f.print) f.print(text, info->GetField(r, c), &f);
        text[sizeof text - 1] = 0;
        TextOutA(dc, left, y + 1, text, static_cast<int>(std::strlen(text)));
        drawn = true;
      }
      left += f.width;
    }
  }
  BitBlt(paint.GetHDC(), 0, 0, w, h, dc, 0, 0, SRCCOPY);
  // One row goes to the header: a height of 200 with rows of 20 gives 9 records.
  page = h / rowHeight - 1;
  return true;
}

void WNominalTable::CloseList() {
  if (list && IsWindow(list)) DestroyWindow(list);
  list = nullptr;
  listOpen = false;
}

bool WNominalTable::WmLButtonDown(WPARAM, LPARAM lParam) {
  if (!info) return false;
  if (listOpen) CloseList();
  int y = static_cast<short>(HIWORD(lParam));
  // The header counts as row 0. With rows of 20 and top at 5, y = 45 gives 2 + 5 - 1 = 6, the
  // second record shown, while y = 10 gives 4, which is below top and is ignored.
  int record = y / rowHeight + top - 1;
  if (record >= top && record < info->recordCount) {
    info->current = record;
    Invalidate(false);
  }
  return true;
}

bool WNominalTable::WmRButtonDown(WPARAM, LPARAM lParam) {
  if (!info) return false;
  if (info->fieldCount < 1) return true;
  int x = static_cast<short>(LOWORD(lParam));
  int c = 0, left = 0;
  for (; c < info->fieldCount; ++c) {
    if (left + info->fields[c].width > x) break;
    left += info->fields[c].width;
  }
  // A click right of the last column counts as that column, and left goes back to its start. With
  // widths 50 and 80 and x = 200 the loop ends at c = 2, left = 130, which becomes c = 1, left =
  // 50.
  if (c == info->fieldCount) {
    c = info->fieldCount - 1;
    left -= info->fields[c].width;
  }
  int w = 0, h = 0;
  GetClientSize(w, h);
  CloseList();
  HINSTANCE inst = currentProgram ? currentProgram->GetInstance() : GetModuleHandleA(nullptr);
  list =
      CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_DLGFRAME | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, left,
                      0, info->fields[c].width + listExtra, h, hWnd, reinterpret_cast<HMENU>(listId), inst, nullptr);
  listOpen = list != nullptr;
  return true;
}

bool WNominalTable::WmKeyDown(WPARAM wParam, LPARAM) {
  if (!info) return false;
  int current = info->current;
  switch (wParam) {
    case VK_PRIOR: current -= page; break;
    case VK_NEXT: current += page; break;
    case VK_UP: --current; break;
    case VK_DOWN: ++current; break;
    default: return false;
  }
  info->current = ClampRecord(current);
  // Scrolls just far enough to reach the current record: with top 0 and page 9, moving to record
  // 12 makes top 3.
  if (info->current < top)
    top = info->current;
  else if (info->current > top + page)
    top = info->current - page;
  top = ClampRecord(top);
  UpdateScroll();
  return true;
}

bool WNominalTable::WmVScroll(WPARAM wParam, LPARAM) {
  if (!info) return false;
  switch (LOWORD(wParam)) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_THUMBTRACK: top = HIWORD(wParam); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = info->recordCount - 1; break;
    default: break;
  }
  // The cases above may overshoot either end; the limit is applied once here.
  top = ClampRecord(top);
  UpdateScroll();
  return true;
}
