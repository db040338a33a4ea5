// NHTextViewer: lays out, paints and scrolls a page and follows its links.
#include <cstring>
#include <memory>
#include <vector>

#include "NHLink.h"
#include "NHTextViewer.h"

#include <shellapi.h>

using NCommon::NError;

// Shows a hypertext page: Relayout takes the text from the current object, SetText installs it and
// Layout measures and places it through a temporary device context. Painting goes through
// GdiPainter into a memory bitmap that is then copied to the window. A click or a checked item
// ends in a link target, which Go sorts into an anchor, a play file, something to open outside, or
// a page from the server. The text is held through textOwner, apart from object, so it outlives a
// change of object until new text is in place.
HCURSOR NHTextViewer::linkCursor = nullptr;
HCURSOR NHTextViewer::arrowCursor = nullptr;

void CreateHFont(NFont& font, int size, int style) {
  // A negative height asks GDI for the character height without internal leading; a positive one
  // would mean the whole cell and give smaller letters.
  font.CreateFont(-size, 0, 0, 0, HStyleBold(style) ? FW_BOLD : FW_NORMAL, HStyleItalic(style), HStyleUnderline(style),
                  0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_ROMAN, "Times New Roman");
}

namespace {

// Paints into a device context with the viewer's font and pen wrappers.
class GdiPainter : public NHPainter {
 public:
  // Keeps references only, so the context, font and pen must outlive the painter.
  GdiPainter(NContext& dc, NFont& font, NPen& pen) : dc(dc), font(font), pen(pen) {}

  void SelectFont(int size, int style) override {
    CreateHFont(font, size, style);
    dc.SelectFont(font);
  }
  void SetTextColour(int32_t colour) override { SetTextColor(dc.GetHDC(), static_cast<COLORREF>(colour)); }
  // Drawn with the advances the layout measured (GetTextExtentExPoint): plain
  // TextOut may place the glyphs narrower, leaving a wider gap after each run.
  void PutText(int x, int y, const char* text, int length) override {
    if (length <= 0) return;
    std::vector<INT> ends(static_cast<size_t>(length)), advances(static_cast<size_t>(length));
    INT fit = 0;
    SIZE size = {0, 0};
    if (!GetTextExtentExPointA(dc.GetHDC(), text, length, 0x7fffffff, &fit, ends.data(), &size) || fit != length) {
      TextOutA(dc.GetHDC(), x, y, text, length);
      return;
    }
    // The measured extents are cumulative, while ExtTextOut wants one advance per character:
    // extents 7, 13, 20 become 7, 6, 7.
    for (int i = 0; i < length; ++i) advances[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
    ExtTextOutA(dc.GetHDC(), x, y, 0, nullptr, text, static_cast<UINT>(length), advances.data());
  }
  void SelectPen(int width, int32_t colour) override {
    pen.CreatePen(PS_SOLID, width, static_cast<COLORREF>(colour));
    dc.SelectPen(pen);
  }
  // n counts points, so xy holds 2 * n values; a single point only moves the position and draws
  // nothing.
  void Lines(const int* xy, int n) override {
    if (n <= 0) return;
    MoveToEx(dc.GetHDC(), xy[0], xy[1], nullptr);
    for (int i = 1; i < n; ++i) LineTo(dc.GetHDC(), xy[2 * i], xy[2 * i + 1]);
  }
  void Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
    ::Arc(dc.GetHDC(), l, t, r, b, x1, y1, x2, y2);
  }
  void Fill(int x, int y, int width, int height, int32_t colour) override {
    // A brush alone: the pen the painter remembers stays selected.
    NBrush brush(static_cast<COLORREF>(colour));
    RECT r = {x, y, x + width, y + height};
    FillRect(dc.GetHDC(), &r, brush.GetBrush());
  }
  void Picture(NHObject* object, int x, int y, int width, int height) override {
    // The type is checked before the cast, because the data of another kind of object is not a
    // bitmap.
    if (object->GetType() != NHObject::typePicture) return;
    NBitMap* bitmap = static_cast<NBitMap*>(object->GetData());
    if (bitmap && bitmap->GetBitmap()) dc.DrawBitmap(*bitmap, x, y, width, height, 0, 0, SRCCOPY);
  }

 private:
  NContext& dc;
  NFont& font;
  NPen& pen;
};

// The help library, loaded at the first play-file link the program cannot serve.
std::unique_ptr<NLibrary>& HelpLibrary() {
  // Static, so the library stays loaded after FindShowPlayFile returns and the procedure address
  // it hands out remains valid.
  static std::unique_ptr<NLibrary> library;
  return library;
}

}  // namespace

NHTextViewer::NHTextViewer(HWND h)
    : NHObjectViewer(h), context(nullptr), textOwner(nullptr), measureSize(0), measureStyle(0) {
  // The cursors are shared by the viewers and loaded once; they are system cursors, so nobody
  // destroys them.
  if (!linkCursor) linkCursor = LoadCursor(nullptr, IDC_UPARROW);
  if (!arrowCursor) arrowCursor = LoadCursor(nullptr, IDC_ARROW);
}

NHTextViewer::~NHTextViewer() {
  ReleasePageObjects();
  ReleaseHObject(textOwner);
  textOwner = nullptr;
}

void NHTextViewer::Relayout() {
  // Without an object the page on display stays as it is, and textOwner still holds its text.
  if (!object) return;
  if (object->GetType() != NHObject::typeText) throw NError(errNotText, "nhtextviewer.cpp");
  NHObject* keep = object;
  // This reference is the one textOwner takes over below; it also keeps the text alive during the
  // layout.
  ++keep->refCount;
  try {
    SetText(static_cast<const char*>(keep->GetData()));
  } catch (...) {
    // SetText may already have switched to the new text when the layout throws, so its object has
    // to become the owner here too.
    ReleaseHObject(textOwner);
    textOwner = keep;
    throw;
  }
  ReleaseHObject(textOwner);
  textOwner = keep;
}

// Detaches the old owner first and releases it on leaving, even if Layout throws. Text that comes
// through WmUser3 has no object behind it, so textOwner then stays null. The scroll offsets are
// cleared before Layout because it copies scrollY to the scroll bar.
void NHTextViewer::SetText(const char* t) {
  NHObject* owner = textOwner;
  textOwner = nullptr;
  text = t;
  ReleasePageObjects();
  scrollX = scrollY = 0;
  struct Drop {
    NHObject* o;
    ~Drop() { ReleaseHObject(o); }
  } drop{owner};  // after the new text is in place: the old one may go now
  Layout();
}

void NHTextViewer::Layout() {
  int width = 0, height = 0;
  GetClientSize(width, height);
  NClientContext dc(this);
  context = &dc;
  // MeasureText works only while context is set; clearing it in a destructor keeps it from
  // pointing at a dead device context after a throw.
  struct Reset {
    NHTextViewer& v;
    ~Reset() { v.context = nullptr; }
  } reset{*this};
  // These two must name the font selected just below, since MeasureText skips the selection when
  // size and style match them.
  measureSize = 16;
  measureStyle = 0;
  CreateHFont(font, 16, 0);
  dc.SelectFont(font);
  try {
    LayoutPage(width);
  } catch (...) {
    // A layout that broke off still shows the planes it finished, so the height is taken from
    // them: planes at 0 and 40 with heights 40 and 25 give 65.
    pageHeight = 0;
    for (const NHPlane& p : planes)
      if (p.y + p.height > pageHeight) pageHeight = p.y + p.height;
    Invalidate(false);
    throw;
  }
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  si.nMax = pageHeight;
  si.nPage = height > 0 ? height : 0;
  si.nPos = scrollY;
  SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
  Invalidate(false);
}

void NHTextViewer::MeasureText(const char* t, int length, int size, int style, int* width, int* height) {
  *width = *height = 0;
  if (!context) return;
  if (size != measureSize || style != measureStyle) {
    measureSize = static_cast<uint8_t>(size);
    measureStyle = static_cast<uint8_t>(style);
    CreateHFont(font, size, style);
    context->SelectFont(font);
  }
  SIZE s = {0, 0};
  if (length > 0 && GetTextExtentPoint32A(context->GetHDC(), t, length, &s)) {
    *width = s.cx;
    *height = s.cy;
  } else {
    // Empty text has no width but still gets the font's line height.
    TEXTMETRICA tm;
    if (GetTextMetricsA(context->GetHDC(), &tm)) *height = tm.tmHeight;
  }
}

// The viewer goes along because NHFileServer answers picture links only when it is given one.
NHObject* NHTextViewer::FetchPicture(const char* src) { return server ? server->GetObject(src, this) : nullptr; }

// Takes the offset as it comes; WmVScroll limits its own before calling.
void NHTextViewer::ScrollTo(int offset) {
  scrollY = offset;
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_POS;
  si.nPos = scrollY;
  SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
  Invalidate(false);
}

void NHTextViewer::Go(const char* link) {
  if (!link) return;
  if (link[0] == '#') {
    int offset = 0;
    if (AnchorOffset(link + 1, &offset)) ScrollTo(offset);
    return;
  }
  // Tested before the .htm check below, which would send a play file without that text in its name
  // to OpenOutside.
  if (std::strstr(link, ".kvpl")) {
    PlayFile(link);
    return;
  }
  if (std::strstr(link, "www.") || !std::strstr(link, ".htm")) {
    OpenOutside(link);
    return;
  }
  // The link may be our own page text: keep copies before the page changes.
  char page[260], anchor[260];
  std::strncpy(page, link, sizeof page - 1);
  page[sizeof page - 1] = 0;
  anchor[0] = 0;
  if (char* hash = std::strchr(page, '#')) {
    // The copy is made before the cut and keeps its '#', so the second Go only scrolls:
    // "index.htm#part2" loads "index.htm" and then goes to "#part2".
    std::strncpy(anchor, hash, sizeof anchor - 1);
    anchor[sizeof anchor - 1] = 0;
    *hash = 0;
  }
  NHObjectViewer::Go(page);
  if (anchor[0]) Go(anchor);
}

NShowPlayFileProc NHTextViewer::FindShowPlayFile() {
  const char* name = "NShowPlayFile";
  // An export of the running program wins, and the help library is then not loaded at all.
  if (FARPROC own = GetProcAddress(GetModuleHandleA(nullptr), name))
    return reinterpret_cast<NShowPlayFileProc>(reinterpret_cast<void*>(own));
  std::unique_ptr<NLibrary>& library = HelpLibrary();
  if (!library) {
    NModule* program = applicationProgram ? static_cast<NModule*>(applicationProgram) : currentProgram;
    char path[520];
    if (program) {
      program->MakePath(path, "helpviewer.dll");
    } else {
      std::strcpy(path, "helpviewer.dll");
    }
    library.reset(new NLibrary(path));
    if (!library->GetInstance()) {
      // An empty wrapper is not kept, so the next play-file link tries the load again.
      library.reset();
      return nullptr;  // no help library: the link is ignored
    }
  }
  FARPROC proc = GetProcAddress(library->GetInstance(), name);
  // Null when the library lacks the export; PlayFile then does nothing.
  return reinterpret_cast<NShowPlayFileProc>(reinterpret_cast<void*>(proc));
}

void NHTextViewer::PlayFile(const char* link) {
  NShowPlayFileProc show = FindShowPlayFile();
  if (!show) return;
  char file[260];
  HPlayFilePath(object ? object->name : nullptr, link, file, sizeof file);
  show(file, this);
}

void NHTextViewer::OpenOutside(const char* link) {
  char target[520];
  if (!HOutsideTarget(link, target, sizeof target)) return;  // never a program
  ShellOpen(target);
}

void NHTextViewer::ShellOpen(const char* target) { ShellExecuteA(hWnd, "open", target, nullptr, nullptr, SW_SHOW); }

bool NHTextViewer::CheckItem(const char* name) {
  if (!name) return false;
  const char* target = nullptr;
  switch (CheckItemTarget(name, &target)) {
    case 1: Invalidate(false); return true;
    case 2: {
      // Go may replace the page the target belongs to, so it works on a copy.
      char copy[hTextSize];
      std::strncpy(copy, target, sizeof copy - 1);
      copy[sizeof copy - 1] = 0;
      Go(copy);
      return true;
    }
    default: return false;
  }
}

void NHTextViewer::PaintPlane(const NHPlane& plane, NContext& dc, int dx, int dy) {
  GdiPainter painter(dc, font, pen);
  NHLayout::PaintPlane(plane, painter, dx, dy);
}

bool NHTextViewer::WmUser3(WPARAM, LPARAM lParam) {
  SetText(reinterpret_cast<const char*>(lParam));
  return true;
}

bool NHTextViewer::WmSize(WPARAM, LPARAM) {
  // The layout is made for the client width, so a new size needs a new one; the scroll offset is
  // kept.
  Layout();
  return true;
}

bool NHTextViewer::WmPaint(WPARAM, LPARAM) {
  NPaintContext screen(this);
  int width = 0, height = 0;
  GetClientSize(width, height);
  if (width <= 0 || height <= 0) return true;
  // The page is composed off screen and copied in one step, so the cleared background never shows
  // as flicker.
  NMemoryContext memory(&screen, width, height);
  HDC dc = memory.GetHDC();
  SetTextColor(dc, 0);
  SetBkColor(dc, 0xFFFFFF);
  SetBkMode(dc, TRANSPARENT);
  RECT all = {0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  GdiPainter painter(memory, font, pen);
  PaintAll(painter);
  BitBlt(screen.GetHDC(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
  return true;
}

bool NHTextViewer::WmMouseMove(WPARAM, LPARAM lParam) {
  int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  // Adding the scroll offsets turns window coordinates into page coordinates, in which the links
  // are placed.
  switch (MouseAt(x + scrollX, y + scrollY)) {
    case 1: Invalidate(true); break;
    case 2: Invalidate(false); break;
    default: break;
  }
  SetCursor(hoverLink >= 0 ? linkCursor : arrowCursor);
  return true;
}

bool NHTextViewer::WmLButtonDown(WPARAM, LPARAM lParam) {
  int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  int link = LinkAt(x + scrollX, y + scrollY);
  if (link < 0) return true;
  const char* target = LinkTarget(link);
  if (!target) return true;
  // Following the link may replace the page that holds the target, hence the copy.
  char copy[260];
  std::strncpy(copy, target, sizeof copy - 1);
  copy[sizeof copy - 1] = 0;
  OnLink(copy);
  return true;
}

bool NHTextViewer::WmVScroll(WPARAM wParam, LPARAM) {
  int width = 0, height = 0;
  GetClientSize(width, height);
  int offset = scrollY;
  switch (LOWORD(wParam)) {
    case SB_LINEUP: offset -= 10; break;
    case SB_LINEDOWN: offset += 10; break;
    case SB_PAGEUP: offset -= height; break;
    case SB_PAGEDOWN: offset += height; break;
    case SB_THUMBTRACK: offset = HIWORD(wParam); break;
    case SB_TOP: offset = 0; break;
    case SB_BOTTOM: offset = pageHeight; break;
    default: break;
  }
  // Offsets are in pixels and kept between 0 and pageHeight: with a 300-pixel window, page down
  // from 700 in a page of 900 gives 1000 and ends at 900.
  if (offset > pageHeight) offset = pageHeight;
  if (offset < 0) offset = 0;
  ScrollTo(offset);
  return true;
}
