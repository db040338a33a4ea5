// The screen context's GDI device.
#include "wcontext.h"

#include <vector>

#include "wframeservices.h"
#include "wpaintbitmap.h"

namespace {
// The screen's stroke font is the frame's (tests may hand in another).
const bool fontWired = (DScreenContext::vectorFont = FrameServices::Font, true);

COLORREF Rgb(int32_t colour) { return static_cast<COLORREF>(colour) & 0x00FFFFFF; }
int GdiPenStyle(int style) {
  switch (style) {
    case DScreenDevice::penDash: return PS_DASH;
    case DScreenDevice::penDot: return PS_DOT;
    case DScreenDevice::penDashDot: return PS_DASHDOT;
    default: return PS_SOLID;
  }
}

// The pixels the system's circle of a thin pen sets, as runs of rows relative to the centre.
struct CircleRun {
  int dy, x1, x2;  // x2 inclusive
};
enum { maxDirectRadius = 32 };
bool Blank(uint32_t pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }

// Drawn once per radius and pen width into a bitmap of its own and read back.
// Its context is not made from the screen's: under Wine taking the screen's
// context made every later paint of the process more than twice as slow.
bool SystemCircle(int radius, int width, std::vector<CircleRun>* runs) {
  int side = 2 * radius + 3, c = radius + 1;
  HDC h = CreateCompatibleDC(nullptr);
  if (!h) return false;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = side;
  info.bmiHeader.biHeight = -side;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(h, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
  bool made = b && bits && pen;
  if (made) {
    HGDIOBJ oldBitmap = SelectObject(h, b), oldPen = SelectObject(h, pen);
    RECT all = {0, 0, side, side};
    ::FillRect(h, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetROP2(h, R2_COPYPEN);
    ::Arc(h, c - radius, c - radius, c + radius + 1, c + radius + 1, c + radius, c, c + radius, c);
    GdiFlush();
    const uint32_t* p = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        if (Blank(p[y * side + x])) continue;
        if (x > 0 && !Blank(p[y * side + x - 1]))
          runs->back().x2 = x - c;
        else
          runs->push_back(CircleRun{y - c, x - c, x - c});
      }
    SelectObject(h, oldPen);
    SelectObject(h, oldBitmap);
  }
  if (pen) DeleteObject(pen);
  if (b) DeleteObject(b);
  DeleteDC(h);
  return made;
}

// Per pen width (0, 1) and radius: 0 not drawn yet, 1 known, -1 not to be had.
struct CircleCache {
  int state[2][maxDirectRadius + 1] = {};
  std::vector<CircleRun> runs[2][maxDirectRadius + 1];
};
}  // namespace

WContext::WContext(NContext* dc, DPoint step, double scale, DPoint centre, int width, int height, WPaintBitmap* pixels)
    : DScreenContext(&gdi, step, scale, centre, width, height), gdi(dc, pixels) {
  gdi.SetTransparent();
}

WContext::~WContext() {}

WGdiDevice::~WGdiDevice() {
  // The wrappers leave the device context as they die.
}

HDC WGdiDevice::Hdc() const {
  if (!dc) throw NCommon::NError(0, "WContext: нет контекста устройства");
  return dc->GetHDC();
}

bool WGdiDevice::Direct(HDC h) {
  if (!pixels || !Dots(h)) return false;
  if (drawn) GdiFlush();
  drawn = false;
  return true;
}

void WGdiDevice::DirectLine(DDevPoint a, DDevPoint b) {
  // The system's stepping: on a tie the minor step is taken or not by octant.
  static const int bias[8] = {0, 0, 1, 1, 0, 1, 0, 1};
  int dx = b.x - a.x, dy = b.y - a.y;
  int n = dx < 0 ? -dx : dx, m = dy < 0 ? -dy : dy;
  int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
  bool across = n > m;
  int tie = bias[(dx < 0 ? 1 : 0) | (dy < 0 ? 2 : 0) | (across ? 0 : 4)];
  int major = across ? n : m, minor = across ? m : n;
  int err = 2 * minor - major;
  COLORREF c = Rgb(thinColour);
  int x = a.x, y = a.y;
  for (int i = 0; i < major; ++i) {
    pixels->SetDot(x, y, c);
    bool step = err + tie > 0;
    err += step ? 2 * minor - 2 * major : 2 * minor;
    if (across) {
      x += sx;
      if (step) y += sy;
    } else {
      y += sy;
      if (step) x += sx;
    }
  }
}

bool WGdiDevice::DirectCircle(int cx, int cy, int radius) {
  if (radius < 0 || radius > maxDirectRadius) return false;
  static CircleCache cache;
  int w = thinWidth > 0 ? 1 : 0;
  int& state = cache.state[w][radius];
  if (state == 0) state = SystemCircle(radius, w, &cache.runs[w][radius]) ? 1 : -1;
  if (state < 0) return false;
  COLORREF c = Rgb(thinColour);
  for (const CircleRun& r : cache.runs[w][radius])
    for (int x = r.x1; x <= r.x2; ++x) pixels->SetDot(cx + x, cy + r.dy, c);
  return true;
}

void WGdiDevice::SetTransparent() { SetBkMode(Hdc(), TRANSPARENT); }

void WGdiDevice::SetRasterMode(int rop) {
  SetROP2(Hdc(), rop == ropNot ? R2_NOT : rop == ropNotXor ? R2_NOTXORPEN : R2_COPYPEN);
  copyMode = rop == ropCopy;
}

void WGdiDevice::Stroke(int style, int width, int32_t colour) {
  thin = style == penSolid && width <= 1;
  thinColour = colour;
  thinWidth = width;
}

void WGdiDevice::NewPen(int style, int width, int32_t colour) {
  Hdc();
  thin = false;
  pen.CreatePen(GdiPenStyle(style), width, Rgb(colour));
  dc->SelectPen(pen);
  Stroke(style, width, colour);
  penThin = thin;
  penColour = colour;
  penWidth = width;
}

void WGdiDevice::SelectPen() {
  if (!pen.GetHandle()) return;
  dc->SelectPen(pen);
  thin = penThin;
  thinColour = penColour;
  thinWidth = penWidth;
}

void WGdiDevice::NewBrush(int32_t colour) {
  Hdc();
  brush.CreateSolidBrush(Rgb(colour));
  dc->SelectBrush(brush);
}

void WGdiDevice::SelectBrush() {
  if (brush.GetHandle()) dc->SelectBrush(brush);
}

void WGdiDevice::BeginTempPen(int style, int width, int32_t colour) {
  Hdc();
  thin = false;
  tempPen.CreatePen(GdiPenStyle(style), width, Rgb(colour));
  dc->SelectPen(tempPen);
  Stroke(style, width, colour);
}

void WGdiDevice::EndTempPen() {
  thin = false;
  try {
    tempPen.Destroy();
  } catch (...) {
    // Called on the way out of a primitive: a failed delete is not worth a throw there.
  }
}

void WGdiDevice::Polyline(const DDevPoint* points, int count) {
  if (count < 2) return;
  HDC h = Hdc();
  if (Direct(h)) {
    for (int i = 0; i + 1 < count; ++i) DirectLine(points[i], points[i + 1]);
    return;
  }
  ByGdi();
  // Most calls are single segments: no heap for them.
  POINT small[8];
  std::vector<POINT> large;
  POINT* p = small;
  if (count > 8) {
    large.resize(count);
    p = large.data();
  }
  for (int i = 0; i < count; ++i) p[i] = POINT{points[i].x, points[i].y};
  ::Polyline(h, p, count);
}

void WGdiDevice::FillRect(int x1, int y1, int x2, int y2) {
  ByGdi();
  ::Rectangle(Hdc(), x1, y1, x2 + 1, y2 + 1);
}

void WGdiDevice::Arc(int cx, int cy, int radius, int start, int end) {
  Hdc();
  ByGdi();
  dc->DrawArc(cx, cy, radius, start, end);
}

bool WGdiDevice::Dots(HDC h) {
  if (!thin) return false;
  if (copyMode < 0) copyMode = GetROP2(h) == R2_COPYPEN;
  return copyMode == 1;
}

void WGdiDevice::Circle(int cx, int cy, int radius) {
  HDC h = Hdc();
  if (Direct(h) && DirectCircle(cx, cy, radius)) return;
  ByGdi();
  // A board has thousands of circles a pixel or two across, where the system's
  // ellipse costs many times the dots it sets: those are set directly.
  if (radius <= 1 && radius >= 0 && Dots(h)) {
    // An ellipse in one pixel's box sets none; in three pixels', the four beside the centre.
    if (radius == 0) return;
    COLORREF c = Rgb(thinColour);
    SetPixelV(h, cx - 1, cy, c);
    SetPixelV(h, cx + 1, cy, c);
    SetPixelV(h, cx, cy - 1, c);
    SetPixelV(h, cx, cy + 1, c);
    return;
  }
  // Equal start and end points: the whole ellipse, never filled.
  ::Arc(h, cx - radius, cy - radius, cx + radius + 1, cy + radius + 1, cx + radius, cy, cx + radius, cy);
}

void WGdiDevice::NewFont(const char* face, int height, int weight, bool italic, int escapement) {
  Hdc();
  font.CreateFont(height, 0, escapement, escapement, weight, italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  dc->SelectFont(font);
}

DDevSize WGdiDevice::TextExtent(const char* text, int count) {
  SIZE s = {0, 0};
  if (count > 0) GetTextExtentPoint32A(Hdc(), text, count, &s);
  return DDevSize{s.cx, s.cy};
}

void WGdiDevice::WriteText(int x, int y, const char* text, int count, int32_t colour) {
  HDC h = Hdc();
  ByGdi();
  SetTextColor(h, Rgb(colour));
  if (count > 0) ::TextOutA(h, x, y, text, count);
}

void WGdiDevice::DeleteFont() {
  try {
    font.Destroy();
  } catch (...) {
    // As EndTempPen.
  }
}
