#include "rwindow.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "KovObj.h"
#include "NControlBar.h"
#include "NMenu.h"
#include "NWHandleFile.h"
#include "kovcmd.h"
#include "rresourceforms.h"
#include "rwinplatform.h"
#include "userconfig.h"
#include "wdrename.h"
#include "wframe.h"
#include "wprintjob.h"
#include "wprinttarget.h"

using NCommon::NError;

NControlBar* WDocWindow::bar = nullptr;

namespace {

const char kSource[] = "rwindow";
const char kDocName[] = "Документ KOVREL3";
enum { clipSize = 100000 };

// A new document: seven empty stamp rows, the section end, one empty body row.
const char kNewText[] =
    "<c115lt><r><c70lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><s>"
    "<c20ct><c110lt><c10ct><c45lt><r><p>";

NOwnedMenu* menu = nullptr;
struct MenuRelease {
  ~MenuRelease() { delete menu; }
} menuRelease;

DTextProp* TextGroup() { return UserConfig::current ? &UserConfig::current->defaultProp.textProp : nullptr; }

UINT Format(int i, const char* name) {
  WFrame* frame = GetKovrelWindow();
  return frame && frame->clipboardFormats[i] ? frame->clipboardFormats[i] : RegisterClipboardFormatA(name);
}
UINT PrivateFormat() { return Format(1, "QTR_ClipBoard"); }
UINT RtfFormat() { return Format(2, "Rich Text Format"); }

}  // namespace

WDocWindow::WDocWindow(HWND h)
    : WObjectWindow(h), scale(9600), caret{0, 0, 0, 0}, hit{0, 0, 0, 0, 0, 0},
      buffer(&scale, 1000, 1000, &RWinLetters::instance), rdc(&scale, &caret, &hit), pages(0, 5), formKind(0),
      caretShown(0), ensureCaretVisible(0), shift(0), ctrl(0), hadSelection(0), typingAttr(5), forms(0, 4, true),
      document(nullptr), scrolledToCaret(0), printing(false) {
  NClientContext screen(h);
  scale = 100 * GetDeviceCaps(screen.GetHDC(), LOGPIXELSX);
  GetControlBar();
}

WDocWindow::~WDocWindow() {}

NControlBar* WDocWindow::GetControlBar() {
  if (!bar) bar = CreateStdBar();
  return bar;
}

NOwnedMenu* WDocWindow::GetMenu() {
  if (!menu) menu = new NLoadedMenu(menuId, currentProgram);
  return menu;
}

DBasePic* WDocWindow::GetObject() { return document; }

void WDocWindow::ResetPages() {
  pages.Flush();
  RForm* f = forms[0];
  RPage p = {f,
             0,
             0,
             f->pageWidth,
             f->pageHeight,
             0,
             0,
             f->pageWidth,
             f->pageHeight + pageGap,
             f->textLeft,
             f->textTop,
             f->textWidth,
             f->textHeight,
             0};
  pages.Add(p);
  rdc.SetExtent(p.stripWidth, p.pitch);
}

void WDocWindow::SetObject(DBasePic* object) {
  DTextDocPic* doc = object && object->GetObjType() == otTextDoc ? dynamic_cast<DTextDocPic*>(object) : nullptr;
  if (doc && doc == document) return;
  // Attached once: a window holding a text shows no other.
  if (!doc || buffer.Count() > 0) throw NError(errNotText, kSource);
  NCommon::NMemoryFile& body = doc->content;
  body.Seek(0, 0);
  bool empty = body.Length() == 0;
  int32_t kind = 0;
  if (!empty) {
    if (body.Length() < 4) throw NError(errKind, kSource);
    body.Read(&kind, 4);
  }
  while (forms.Count() > 0) forms.Delete(forms.Count() - 1);
  RResourceForms source;
  LoadForms(source, kind, forms);
  if (forms.Count() < 2) {
    body.Seek(0, 0);
    throw NError(errKind, kSource);
  }
  formKind = kind;
  ResetPages();
  try {
    if (empty) {
      NCommon::NMemoryFile text(sizeof kNewText, 100);
      text.Write(kNewText, sizeof kNewText - 1);
      text.Seek(0, 0);
      buffer.Read(text, false);
    } else {
      buffer.Read(body, false);
    }
  } catch (...) {
    body.Seek(0, 0);
    throw;
  }
  body.Seek(0, 0);
  if (buffer.Find(0, RBuffer::cTextEnd) < 0 || buffer.Find(0, RBuffer::cSectionEnd) < 0) throw NError(errKind, kSource);
  document = doc;
  buffer.MoveCursor(-buffer.Cursor(), false);
  buffer.MoveCursor(buffer.Find(0, RBuffer::cSectionEnd) + 1, false);
  int width = 0, height = 0;
  GetClientSize(width, height);
  // The view of the first page's top, centred when it is wider.
  rdc.ScrollTo(0, 0);
  rdc.SetViewPixels(width, height);
  rdc.ScrollBy(0, 0);
  UpdateScrollBars();
  InvalidateRect(hWnd, nullptr, FALSE);
}

void WDocWindow::WriteBack() {
  if (!document) throw NError(errNoDocument, kSource);
  NCommon::NMemoryFile& body = document->content;
  body.Seek(0, 0);
  body.Reset();
  body.Write(&formKind, 4);
  buffer.Write(body, false);
  body.Seek(0, 0);
}

void WDocWindow::Deactivate() {
  if (document) WriteBack();
  WObjectWindow::Deactivate();
}

bool WDocWindow::WmDestroy() {
  if (document) WriteBack();
  document = nullptr;
  return WObjectWindow::WmDestroy();
}

void WDocWindow::Edited() {
  if (document)
    if (DProjectPic* project = document->GetProject()) project->modified = 1;
}

int WDocWindow::GetCommandState(int id) {
  bool selected = buffer.SelStart() != buffer.SelEnd();
  switch (id) {
    case CM_PRINT:
    case CM_RENAME:
    case CM_AUTOLIST: return 1;
    case CM_COPY:
    case CM_CUT:
    case CM_DELETE: return selected ? 1 : 0;
    case CM_PASTE: return IsClipboardFormatAvailable(PrivateFormat()) || IsClipboardFormatAvailable(CF_TEXT) ? 1 : 0;
    default: return WObjectWindow::GetCommandState(id);
  }
}

bool WDocWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  switch (id) {
    case CM_SAVE:
      WriteBack();
      // The save itself is the project window's.
      return false;
    case CM_COMMIT:
      if (document) WriteBack();
      break;
    case CM_UPDATEPROJECT:
      if (document && reinterpret_cast<DBasePic*>(document->GetProject()) == reinterpret_cast<DBasePic*>(lParam))
        WriteBack();
      break;
    case CM_PRINT: Print(); break;
    case CM_COPY: Copy(); break;
    case CM_CUT:
      if (buffer.SelStart() == buffer.SelEnd()) break;
      Copy();
      buffer.DeleteSelection();
      Edited();
      AfterKey();
      break;
    case CM_PASTE: Paste(); break;
    case CM_DELETE:
      if (buffer.SelStart() == buffer.SelEnd()) break;
      buffer.DeleteSelection();
      Edited();
      AfterKey();
      break;
    case CM_RENAME:
      if (document) WDRename(document).Execute(this, currentProgram);
      break;
    case CM_AUTOLIST: break;
    case cmLayout:
      if (!printing && !LaidOut()) {
        NClientContext screen(hWnd);
        measurer.SetContext(&screen);
        LayoutPage(measurer);
        measurer.SetContext(nullptr);
        PostLayout();
      }
      break;
    default: return WObjectWindow::WmCommand(wParam, lParam);
  }
  SetResult(1);
  return true;
}

void WDocWindow::PostLayout() {
  if (!LaidOut() && !printing) PostMessageA(hWnd, WM_COMMAND, cmLayout, 0);
}

// Pages.

void WDocWindow::SetExtent() {
  const RPage& last = pages[pages.Count() - 1];
  rdc.SetExtent(pages[0].stripWidth, last.originY + last.pitch);
}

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
    pages[k + 1].firstPos = p;
  } else {
    bool dropped = pages.Count() > k + 1;
    while (pages.Count() > k + 1) pages.Delete(pages.Count() - 1);
    SetExtent();
    if (dropped) rdc.ScrollBy(0, 0);
    UpdateScrollBars();
  }
}

void WDocWindow::LayoutUpTo(RMeasurer& m, int i) {
  while (!LaidOut() &&
         ((i + 1 < pages.Count() && buffer.LayoutFrom() < pages[i + 1].firstPos) || i == pages.Count() - 1))
    LayoutPage(m);
}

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
      int ly = y + (v == 1 ? (h - fh) / 2 : v == 2 ? h - fh : 0);
      for (int line = pos;;) {
        dc.DrawCellLine(x, ly, line, b, fa);
        int next = b.NextLine(line);
        if (next == line || next > end) break;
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
  if (page.originY + page.pitch < dc.top) return true;
  dc.FillRect(page.originX, page.originY, page.originX + page.pageWidth, page.originY + page.pageHeight, RDC::white);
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
      measurer.SetContext(nullptr);
      rdc.Detach();
      throw;
    }
    measurer.SetContext(nullptr);
    rdc.Detach();
    if (caret.found) {
      ensureCaretVisible = caret.x > width || caret.x < 0;
      SetCaretPos(caret.x, caret.y);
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
  if (w == 0) {
    int end = buffer.Find(pos, RBuffer::cFieldEnd);
    if (end >= 0) w = buffer.Cell(end).Attr() & RBuffer::aWidth;
  }
  for (int line = pos;;) {
    int next = buffer.NextLine(line);
    if (next == line || next > cursor) break;
    if (next == cursor && buffer.Cell(cursor - 1).ch != RBuffer::cLineEnd) break;
    dy += lineHeight;
    line = next;
  }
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
  rdc.SetViewPixels(width, height);
  rdc.ScrollBy(0, 0);
  UpdateScrollBars();
  return true;
}

// Focus and mouse.

bool WDocWindow::WmSetFocus(WPARAM, LPARAM) {
  CreateCaret(hWnd, nullptr, 2, rdc.Pixels(5));
  caretShown = 0;
  InvalidateRect(hWnd, nullptr, FALSE);
  return true;
}

bool WDocWindow::WmKillFocus(WPARAM, LPARAM) {
  DestroyCaret();
  caretShown = 0;
  return true;
}

bool WDocWindow::WmLButtonDown(WPARAM, LPARAM lParam) {
  hit.x = static_cast<short>(LOWORD(lParam));
  hit.y = static_cast<short>(HIWORD(lParam));
  hit.pressed = 1;
  hit.pending = 1;
  hit.dragging = 0;
  // The paint places the cursor: now, so that a quick button-up loses no click.
  InvalidateRect(hWnd, nullptr, FALSE);
  UpdateWindow(hWnd);
  return true;
}

bool WDocWindow::WmLButtonUp(WPARAM, LPARAM) {
  hit.pressed = 0;
  hit.dragging = 0;
  return true;
}

bool WDocWindow::WmMouseMove(WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hWnd) SetFocus(hWnd);
  SetCursor(LoadCursor(nullptr, IDC_IBEAM));
  if (hit.dragging) {
    if (wParam & MK_LBUTTON) {
      hit.x = static_cast<short>(LOWORD(lParam));
      hit.y = static_cast<short>(HIWORD(lParam));
      hit.pending = 1;
      InvalidateRect(hWnd, nullptr, FALSE);
    } else {
      hit.pressed = 0;
      hit.dragging = 0;
    }
  }
  return true;
}

// Keys and typing.

void WDocWindow::AfterKey() {
  int c = buffer.Cursor();
  if (c > 0 && !buffer.Cell(c - 1).IsControl())
    typingAttr = buffer.Cell(c - 1).Attr() & RBuffer::aRun & ~RBuffer::aSelected;
  ensureCaretVisible = 1;
  InvalidateRect(hWnd, nullptr, FALSE);
  uint8_t has = buffer.SelStart() != buffer.SelEnd() ? 1 : 0;
  if (has != hadSelection) {
    hadSelection = has;
    RefreshButtonWindows();
  }
}

bool WDocWindow::WmChar(WPARAM wParam, LPARAM) {
  unsigned ch = static_cast<unsigned>(wParam);
  if (ch < 32 || ch > 255 || !document) return false;
  RCell cell = RCell::Make(static_cast<uint8_t>(ch), typingAttr);
  if (!buffer.Insert(&cell, 1, false)) return true;
  if (InStamps()) {
    NClientContext screen(hWnd);
    measurer.SetContext(&screen);
    bool fits = buffer.FitsField(measurer, buffer.Cursor());
    measurer.SetContext(nullptr);
    if (!fits) {
      buffer.CharLeft(true);
      buffer.DeleteSelection();
      Beep(1000, 200);
      AfterKey();
      return true;
    }
  }
  Edited();
  AfterKey();
  return true;
}

bool WDocWindow::WmKeyDown(WPARAM wParam, LPARAM) {
  if (!document) return false;
  bool ext = shift != 0;
  int h = rdc.bottom - rdc.top;
  bool edit = false;
  switch (wParam) {
    case VK_SHIFT: shift = 1; return true;
    case VK_CONTROL: ctrl = 1; return true;
    case VK_BACK:
      if (buffer.SelStart() == buffer.SelEnd()) {
        if (ctrl)
          buffer.WordLeft(true);
        else
          buffer.CharLeft(true);
      }
      buffer.DeleteSelection();
      edit = true;
      break;
    case VK_RETURN:
      if (ctrl) {
        if (InStamps()) {
          buffer.LineDown(ext);
        } else {
          edit = buffer.InsertRow();
        }
      } else {
        RCell cell = RCell::Make(RBuffer::cLineEnd, typingAttr);
        buffer.Insert(&cell, 1, false);
        edit = true;
      }
      break;
    case VK_PRIOR:
    case VK_NEXT:
      for (; h > lineHeight; h -= lineHeight)
        if (wParam == VK_PRIOR)
          buffer.LineUp(ext);
        else
          buffer.LineDown(ext);
      break;
    case VK_END: buffer.LineEnd(ext); break;
    case VK_HOME: buffer.LineStart(ext); break;
    case VK_LEFT:
      if (ctrl)
        buffer.WordLeft(ext);
      else
        buffer.CharLeft(ext);
      break;
    case VK_RIGHT:
      if (ctrl)
        buffer.WordRight(ext);
      else
        buffer.CharRight(ext);
      break;
    case VK_UP: buffer.LineUp(ext); break;
    case VK_DOWN: buffer.LineDown(ext); break;
    case VK_INSERT:
      if (shift)
        Paste();
      else if (ctrl)
        Copy();
      break;
    case VK_DELETE:
      if (buffer.SelStart() == buffer.SelEnd()) {
        if (ctrl)
          buffer.WordRight(true);
        else
          buffer.CharRight(true);
      } else if (shift) {
        Copy();
      }
      buffer.DeleteSelection();
      edit = true;
      break;
    default: return false;
  }
  if (edit) Edited();
  AfterKey();
  return true;
}

bool WDocWindow::WmKeyUp(WPARAM wParam, LPARAM) {
  if (wParam == VK_SHIFT) shift = 0;
  if (wParam == VK_CONTROL) ctrl = 0;
  return wParam == VK_SHIFT || wParam == VK_CONTROL;
}

// Clipboard.

void WDocWindow::Copy() {
  if (buffer.SelStart() == buffer.SelEnd()) return;
  NClipboard open(hWnd);
  EmptyClipboard();
  NWHandleFile file(clipSize, clipSize);
  auto put = [&](UINT format) {
    HGLOBAL h = file.CreateHandle(GMEM_DDESHARE | GMEM_MOVEABLE);
    if (!SetClipboardData(format, h)) GlobalFree(h);
    file.Reset();
  };
  buffer.Write(file, true);
  put(PrivateFormat());
  buffer.WriteRtf(file, true);
  put(RtfFormat());
  buffer.WriteText(file, true);
  file.Write("", 1);
  put(CF_TEXT);
  RefreshButtonWindows();
}

void WDocWindow::Paste() {
  if (!document) return;
  NClipboard open(hWnd);
  bool had = buffer.SelStart() != buffer.SelEnd();
  if (IsClipboardFormatAvailable(PrivateFormat())) {
    NWHandleFile file(GetClipboardData(PrivateFormat()));
    file.Seek(0, 0);
    RMessageBoxOwner owner(hWnd);
    buffer.PasteFragment(owner, file, false);
  } else if (IsClipboardFormatAvailable(CF_TEXT)) {
    NWHandleFile file(GetClipboardData(CF_TEXT));
    // A block without its zero ends with the block.
    std::string text(static_cast<size_t>(file.Length()), '\0');
    if (!text.empty()) std::memcpy(&text[0], file.Data(), text.size());
    DTextProp* group = TextGroup();
    int size = group ? static_cast<int>(group->height) : 0;
    if (size <= 0 || size > RBuffer::aSize) size = typingAttr & RBuffer::aSize;
    buffer.InsertText(text.c_str(), size, group && group->bold == 1, group && group->italic == 1,
                      group && group->underline == 1, false);
  } else {
    return;
  }
  Edited();
  InvalidateRect(hWnd, nullptr, FALSE);
  if (had != (buffer.SelStart() != buffer.SelEnd())) RefreshButtonWindows();
}

// Printing.

void WDocWindow::Print() {
  PRINTDLGA pd = {};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = hWnd;
  pd.Flags = PD_NOSELECTION | PD_PAGENUMS;
  pd.nFromPage = 1;
  pd.nToPage = static_cast<WORD>(pages.Count());
  pd.nMinPage = 1;
  pd.nMaxPage = static_cast<WORD>(pages.Count());
  pd.nCopies = 1;
  if (!PrintDlgA(&pd)) return;
  int from = pd.nFromPage, to = pd.nToPage;
  if (!(pd.Flags & PD_PAGENUMS)) {
    from = 1;
    to = 0x7fff;
  }
  WPrinterTarget target;
  const DEVMODEA* mode = pd.hDevMode ? static_cast<const DEVMODEA*>(GlobalLock(pd.hDevMode)) : nullptr;
  try {
    target.Open(mode);
  } catch (...) {
    if (mode) GlobalUnlock(pd.hDevMode);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    throw;
  }
  if (mode) GlobalUnlock(pd.hDevMode);
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  PrintPages(target, from, to);
}

bool WDocWindow::PrintPages(WPrintTarget& target, int from, int to) {
  // The whole text is laid out first, so the page count is known.
  {
    NClientContext screen(hWnd);
    measurer.SetContext(&screen);
    while (!LaidOut()) LayoutPage(measurer);
    measurer.SetContext(nullptr);
  }
  if (from < 1) from = 1;
  if (to > pages.Count()) to = pages.Count();
  if (from > to) return false;
  printing = true;
  struct Flag {
    bool& f;
    ~Flag() { f = false; }
  } flag{printing};
  int horz = target.Caps(HORZRES), vert = target.Caps(VERTRES);
  int hsize = target.Caps(HORZSIZE), vsize = target.Caps(VERTSIZE);
  if (horz <= 0 || vert <= 0 || hsize <= 0 || vsize <= 0) {
    WPrintJob::ReportLastError();
    return false;
  }
  int w = horz * 210 / hsize, h = vert * 297 / vsize;
  WPrintJob job(&target, this);
  if (!job.Start(kDocName)) return false;
  NClientContext screen(hWnd);
  NMemoryContext memory(&screen, w, h);
  if (!memory.HasHDC() || !memory.GetOwnBitmap().GetBitmap()) {
    job.Abort();
    WPrintJob::ReportLastError();
    return false;
  }
  int32_t printScale = 0;
  RDC dc(&printScale, nullptr, nullptr);
  int n = to - from + 1;
  for (int k = from; k <= to; ++k) {
    if (!job.GoOn()) break;
    if (WPrintJob::progress) {
      char text[64];
      std::snprintf(text, sizeof text, "Печатается стр. %d из %d", k - from + 1, n);
      SetDlgItemTextA(WPrintJob::progress, WPrintJob::counterId, text);
    }
    job.StartPage();
    if (WPrintJob::lastResult <= 0) {
      job.Abort();
      return false;
    }
    memory.FillRectangle(0, 0, w, h, RDC::white);
    if (k - 1 >= pages.Count()) break;
    const RPage& page = pages[k - 1];
    dc.Attach(&memory);
    printScale = 100 * target.Caps(LOGPIXELSX);
    dc.ScrollTo(page.originX, page.originY);
    dc.SetViewSize(page.pageWidth, page.pageHeight);
    dc.SetExtent(page.stripWidth, page.originY + page.pitch);
    DrawPage(page, dc, buffer, k, pages.Count());
    dc.Detach();
    bool same = w == horz && h == vert;
    if (!target.Blit(memory.GetHDC(), 0, 0, w, h, horz, vert, !same)) {
      job.Abort();
      WPrintJob::ReportLastError();
      return false;
    }
    job.EndPage();
    if (WPrintJob::lastResult <= 0) {
      job.Abort();
      return false;
    }
  }
  bool done = WPrintJob::continueFlag != 0;
  job.Finish();
  return done;
}
