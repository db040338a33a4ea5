// WDocWindow's pages: the layout a page at a time, the paint of the visible
// pages with the caret, the scroll to the caret and the scroll bars.
#include "KovObj.h"
#include "rwindow.h"
#include "userconfig.h"

void WDocWindow::SetExtent() {
  // There must be at least one page. The height includes the gap below the last one.
  const RPage& last = pages[pages.Count() - 1];
  rdc.SetExtent(pages[0].stripWidth, last.originY + last.pitch);
}

// Lays out one page and moves the buffer's layout mark to where the next begins. The page holding
// the mark is redone from its body start, even when the mark lies in its middle. Text left over
// sets the start of the next page, adding that page if there is none; when the text ends here, the
// pages behind are dropped.
void WDocWindow::LayoutPage(RMeasurer& m) {
  int from = buffer.LayoutFrom();
  int k = 0;
  for (int i = 1; i < pages.Count(); ++i)
    if (pages[i].firstPos <= from) k = i;
  int start = BodyStart(buffer, pages[k].firstPos);
  int p = buffer.Paginate(m, start, pages[k].textHeight);
  // Damaged text that does not advance ends the layout.
  if (p <= start) p = buffer.Count() - 1;
  buffer.SetLayoutFrom(p);
  if (p < buffer.Count() - 1) {
    if (k == pages.Count() - 1) {
      RForm* f = forms[1];
      const RPage& prev = pages[k];
      // Continuation pages follow by pitch: with a 297 mm page and the 5 mm gap, one at y 302 puts
      // the next at 604.
      int y = prev.originY + prev.pitch;
      RPage n = {f,
                 0,
                 y,
                 f->pageWidth,
                 f->pageHeight,
                 0,
                 y,
                 f->pageWidth,
                 f->pageHeight + pageGap,
                 f->textLeft,
                 y + f->textTop,
                 f->textWidth,
                 f->textHeight,
                 p};
      pages.Add(n);
      SetExtent();
      UpdateScrollBars();
    }
    // A next page that already exists only gets a new start; those after it keep theirs until the
    // mark reaches them.
    pages[k + 1].firstPos = p;
  } else {
    bool dropped = pages.Count() > k + 1;
    while (pages.Count() > k + 1) pages.Delete(pages.Count() - 1);
    SetExtent();
    if (dropped) rdc.ScrollBy(0, 0);
    UpdateScrollBars();
  }
}

// Page i is ready once the mark has reached the start of page i + 1. If i is the last page, laying
// it out either adds a successor, which ends the loop, or finishes the text. LayoutPage can drop
// pages, so i may be past the end on return.
void WDocWindow::LayoutUpTo(RMeasurer& m, int i) {
  while (!LaidOut() &&
         ((i + 1 < pages.Count() && buffer.LayoutFrom() < pages[i + 1].firstPos) || i == pages.Count() - 1))
    LayoutPage(m);
}

// Draws rows from pos and returns the y below the last one. Neither the page height nor the next
// page's firstPos is checked: a row end marked aPageBreak, or the text end, stops a page.
int WDocWindow::DrawRows(RDC& dc, RBuffer& b, int pos, int x0, int y) {
  int n = b.Count();
  while (pos < n && b.Cell(pos).ch != RBuffer::cTextEnd) {
    int h = b.MarkedRowHeight(pos);
    int x = x0;
    int row = b.FindRowEnd(pos);
    if (row < 0) break;
    while (pos < row) {
      int end = b.Find(pos, RBuffer::cFieldEnd);
      if (end < 0 || end > row) break;
      uint16_t fa = b.Cell(end).Attr();
      int fh = b.MarkedFieldHeight(pos);
      int v = (fa & RBuffer::aVAlign) >> RBuffer::vAlignShift;
      // In a 24 mm row, an 8 mm field starts 8 mm down when v is 1 and 16 mm down when v is 2.
      int ly = y + (v == 1 ? (h - fh) / 2 : v == 2 ? h - fh : 0);
      for (int line = pos;;) {
        dc.DrawCellLine(x, ly, line, b, fa);
        int next = b.NextLine(line);
        if (next == line || next > end) break;
        // A line starting at the field end is drawn only after a line end, as the empty last line;
        // otherwise the field is finished.
        if (next == end && b.Cell(end - 1).ch != RBuffer::cLineEnd) break;
        line = next;
        ly += lineHeight;
      }
      x += fa & RBuffer::aWidth;
      pos = end + 1;
    }
    pos = row + 1;
    y += h;
    if (b.Cell(row).Attr() & RBuffer::aPageBreak) break;
  }
  return y;
}

bool WDocWindow::DrawPage(const RPage& page, RDC& dc, RBuffer& b, int number, int count) {
  // A page above the view is skipped but still gives true, because a later one may be visible.
  if (page.originY + page.pitch < dc.top) return true;
  dc.FillRect(page.originX, page.originY, page.originX + page.pageWidth, page.originY + page.pageHeight, RDC::white);
  // Rows are placed in strip coordinates, so their origin is zero; the form is drawn relative to
  // its own page.
  dc.SetOrigin(0, 0);
  DrawRows(dc, b, BodyStart(b, page.firstPos), page.textX, page.textY);
  dc.SetOrigin(page.originX, page.originY);
  page.form->Draw(dc, b, number, count);
  dc.SetOrigin(0, 0);
  return page.originY + page.pitch < dc.bottom;
}

bool WDocWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext paint(hWnd);
  int width = 0, height = 0;
  GetClientSize(width, height);
  if (width <= 0 || height <= 0 || pages.Count() == 0) return true;
  {
    NMemoryContext memory(&paint, width, height);
    memory.FillRectangle(0, 0, width, height, 0xC0C0C0);
    SetBkColor(memory.GetHDC(), RDC::white);
    SetBkMode(memory.GetHDC(), OPAQUE);
    rdc.Attach(&memory);
    measurer.SetContext(&memory);
    // Cleared before drawing and read after it: if no drawn page held the cursor, the caret gets
    // hidden.
    caret.found = 0;
    caret.position = buffer.Cursor();
    try {
      for (int i = 0; i < pages.Count(); ++i) {
        // A print job keeps the pages it counted.
        if (!printing) LayoutUpTo(measurer, i);
        if (i >= pages.Count()) break;
        if (!DrawPage(pages[i], rdc, buffer, i + 1, pages.Count())) break;
      }
    } catch (...) {
      // The measurer and rdc must let go of the memory context before it is destroyed, on an
      // exception as well.
      measurer.SetContext(nullptr);
      rdc.Detach();
      throw;
    }
    measurer.SetContext(nullptr);
    rdc.Detach();
    if (caret.found) {
      ensureCaretVisible = caret.x > width || caret.x < 0;
      SetCaretPos(caret.x, caret.y);
      // Windows counts HideCaret calls, so caretShown keeps shows and hides paired.
      if (!caretShown && GetFocus() == hWnd) {
        ShowCaret(hWnd);
        caretShown = 1;
      }
    } else if (caretShown) {
      HideCaret(hWnd);
      caretShown = 0;
    }
    BitBlt(paint.GetHDC(), 0, 0, width, height, memory.GetHDC(), 0, 0, SRCCOPY);
  }
  // ScrollToCaret sets scrolledToCaret and invalidates the window. The paint that follows only
  // clears the flag, so one scroll does not at once set off another.
  if (ensureCaretVisible && !scrolledToCaret) {
    ensureCaretVisible = 0;
    NClientContext screen(hWnd);
    measurer.SetContext(&screen);
    ScrollToCaret(measurer);
    measurer.SetContext(nullptr);
  } else {
    scrolledToCaret = 0;
  }
  PostLayout();
  if (DTextProp* text = TextGroup()) {
    int after = buffer.Find(buffer.Cursor(), RBuffer::cFieldEnd);
    // Alignment comes from the end cell of the cursor's field, or is zero when no field end
    // follows; the character style comes from typingAttr.
    uint16_t fa = after < 0 ? 0 : buffer.Cell(after).Attr();
    text->hAlign = static_cast<int8_t>((fa & RBuffer::aAlign) >> RBuffer::alignShift);
    text->vAlign = static_cast<int8_t>((fa & RBuffer::aVAlign) >> RBuffer::vAlignShift);
    text->bold = (typingAttr & RBuffer::aBold) ? 1 : 0;
    text->italic = (typingAttr & RBuffer::aItalic) ? 1 : 0;
    text->underline = (typingAttr & RBuffer::aUnderline) ? 1 : 0;
    text->height = typingAttr & RBuffer::aSize;
  }
  return true;
}

int WDocWindow::PageOf(int pos) const {
  int k = 0;
  for (int i = 1; i < pages.Count(); ++i)
    if (pages[i].firstPos <= pos) k = i;
  return k;
}

bool WDocWindow::InStamps() const {
  int s = buffer.Find(0, RBuffer::cSectionEnd);
  return s >= 0 && buffer.Cursor() <= s;
}

void WDocWindow::ScrollToCaret(RMeasurer& m) {
  int cursor = buffer.Cursor();
  LayoutUpTo(m, PageOf(cursor));
  // Layout can move page starts or drop pages, so the page is looked up again.
  int k = PageOf(cursor);
  const RPage& page = pages[k];
  bool stamps = k == 0 && InStamps();
  int pos = stamps ? 0 : BodyStart(buffer, page.firstPos);
  int dx = 0, dy = 0, w = 0;
  int baseX = page.textX, baseY = page.textY;
  if (stamps) {
    // The stamp row's own field, less the rows summed before it.
    int row = 0;
    for (int p = 0; p < cursor; ++p)
      if (buffer.Cell(p).ch == RBuffer::cRowEnd) ++row;
    const RForm* f = page.form;
    for (int i = 0; i < f->fields.Count(); ++i)
      if (f->fields[i]->number == row) {
        baseX = page.originX + f->fields[i]->x;
        // The row loop below adds the heights of the rows passed, so they are taken off here. For
        // row 2 and a field at y 40, 16 mm come off and two 8 mm rows bring it back to 40.
        baseY = page.originY + f->fields[i]->y - lineHeight * row;
        break;
      }
  }
  while (pos < cursor) {
    int row = buffer.FindRowEnd(pos);
    if (row < 0 || row >= cursor) break;
    dy += buffer.MarkedRowHeight(pos);
    pos = row + 1;
  }
  while (pos < cursor) {
    int end = buffer.Find(pos, RBuffer::cFieldEnd);
    if (end < 0) break;
    if (end >= cursor) {
      w = buffer.Cell(end).Attr() & RBuffer::aWidth;
      break;
    }
    dx += buffer.Cell(end).Attr() & RBuffer::aWidth;
    pos = end + 1;
  }
  // With the cursor at the very start of a field, the loop above does not reach its end cell, so
  // the width is taken here.
  if (w == 0) {
    int end = buffer.Find(pos, RBuffer::cFieldEnd);
    if (end >= 0) w = buffer.Cell(end).Attr() & RBuffer::aWidth;
  }
  for (int line = pos;;) {
    int next = buffer.NextLine(line);
    if (next == line || next > cursor) break;
    // A cursor at a wrap stays with the line before; only after a line end does it belong to the
    // new line.
    if (next == cursor && buffer.Cell(cursor - 1).ch != RBuffer::cLineEnd) break;
    dy += lineHeight;
    line = next;
  }
  // x is the left edge of the caret's field, so the view moves to show the field and not just the
  // caret. With right at 180, a field at 150 and 40 wide raises left by 12, of which 2 mm are to
  // spare.
  int x = baseX + dx, y = baseY + dy;
  int top = rdc.top, left = rdc.left;
  if (y < rdc.top)
    top = y;
  else if (y + lineHeight > rdc.bottom)
    top = rdc.top + (y + lineHeight - rdc.bottom);
  if (x < rdc.left)
    left = x;
  else if (x + w > rdc.right)
    left = rdc.left + (x + w - rdc.right + 2);
  rdc.ScrollTo(left, top);
  UpdateScrollBars();
  scrolledToCaret = 1;
  InvalidateRect(hWnd, nullptr, FALSE);
}

// Scrolling.

void WDocWindow::UpdateScrollBars() {
  SCROLLINFO v = {};
  v.cbSize = sizeof v;
  v.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  v.nMin = 0;
  v.nMax = rdc.extentY;
  v.nPage = static_cast<UINT>(rdc.bottom - rdc.top > 0 ? rdc.bottom - rdc.top : 0);
  v.nPos = rdc.top;
  SetScrollInfo(hWnd, SB_VERT, &v, TRUE);
  SCROLLINFO hz = v;
  // The horizontal range is just the part that does not fit: a 210 mm strip in a 150 mm view gives
  // 0 to 60.
  int wide = rdc.extentX - (rdc.right - rdc.left);
  hz.nMax = wide > 0 ? wide : 0;
  hz.nPage = 0;
  hz.nPos = rdc.left;
  SetScrollInfo(hWnd, SB_HORZ, &hz, TRUE);
}

void WDocWindow::ScrollAndShow(int dx, int dy) {
  rdc.ScrollBy(dx, dy);
  UpdateScrollBars();
  InvalidateRect(hWnd, nullptr, FALSE);
}

bool WDocWindow::WmVScroll(WPARAM wParam, LPARAM) {
  int page = rdc.bottom - rdc.top;
  switch (LOWORD(wParam)) {
    case SB_LINEUP: ScrollAndShow(0, -1); break;
    case SB_LINEDOWN: ScrollAndShow(0, 1); break;
    case SB_PAGEUP: ScrollAndShow(0, -page); break;
    case SB_PAGEDOWN: ScrollAndShow(0, page); break;
    default: break;
  }
  return true;
}

bool WDocWindow::WmHScroll(WPARAM wParam, LPARAM) {
  int page = rdc.right - rdc.left;
  switch (LOWORD(wParam)) {
    case SB_LINELEFT: ScrollAndShow(-1, 0); break;
    case SB_LINERIGHT: ScrollAndShow(1, 0); break;
    case SB_PAGELEFT: ScrollAndShow(-page, 0); break;
    case SB_PAGERIGHT: ScrollAndShow(page, 0); break;
    default: break;
  }
  return true;
}

bool WDocWindow::WmSize(WPARAM, LPARAM) {
  int width = 0, height = 0;
  GetClientSize(width, height);
  // The view size goes first, because the scroll bars take their page size and range from it.
  rdc.SetViewPixels(width, height);
  rdc.ScrollBy(0, 0);
  UpdateScrollBars();
  return true;
}
