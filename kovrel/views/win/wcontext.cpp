// The screen context's GDI device.
#include "wcontext.h"

#include <vector>

#include "wframeservices.h"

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
}  // namespace

WContext::WContext(NContext* dc, DPoint step, double scale, DPoint centre, int width, int height)
    : DScreenContext(&gdi, step, scale, centre, width, height), gdi(dc) {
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

void WGdiDevice::SetTransparent() { SetBkMode(Hdc(), TRANSPARENT); }

void WGdiDevice::SetRasterMode(int rop) {
  SetROP2(Hdc(), rop == ropNot ? R2_NOT : rop == ropNotXor ? R2_NOTXORPEN : R2_COPYPEN);
  copyMode = rop == ropCopy;
}

void WGdiDevice::Stroke(int style, int width, int32_t colour) {
  thin = style == penSolid && width <= 1;
  thinColour = colour;
}

void WGdiDevice::NewPen(int style, int width, int32_t colour) {
  Hdc();
  thin = false;
  pen.CreatePen(GdiPenStyle(style), width, Rgb(colour));
  dc->SelectPen(pen);
  Stroke(style, width, colour);
  penThin = thin;
  penColour = colour;
}

void WGdiDevice::SelectPen() {
  if (!pen.GetHandle()) return;
  dc->SelectPen(pen);
  thin = penThin;
  thinColour = penColour;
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
  // Most calls are single segments: no heap for them.
  POINT small[8];
  std::vector<POINT> large;
  POINT* p = small;
  if (count > 8) {
    large.resize(count);
    p = large.data();
  }
  for (int i = 0; i < count; ++i) p[i] = POINT{points[i].x, points[i].y};
  ::Polyline(Hdc(), p, count);
}

void WGdiDevice::FillRect(int x1, int y1, int x2, int y2) { ::Rectangle(Hdc(), x1, y1, x2 + 1, y2 + 1); }

void WGdiDevice::Arc(int cx, int cy, int radius, int start, int end) {
  Hdc();
  dc->DrawArc(cx, cy, radius, start, end);
}

bool WGdiDevice::Dots(HDC h) {
  if (!thin) return false;
  if (copyMode < 0) copyMode = GetROP2(h) == R2_COPYPEN;
  return copyMode == 1;
}

void WGdiDevice::Circle(int cx, int cy, int radius) {
  HDC h = Hdc();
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
