#include "dextentdevice.h"

#include <cmath>

#include "KovObj.h"
#include "dscreencontext.h"

namespace {
const double pi = 3.14159265358979323846;
}  // namespace

void DExtentDevice::Add(int64_t x, int64_t y, int64_t r) {
  if (r < 0) r = 0;
  if (empty) {
    x1 = x - r, y1 = y - r, x2 = x + r, y2 = y + r;
    empty = false;
    return;
  }
  if (x - r < x1) x1 = x - r;
  if (y - r < y1) y1 = y - r;
  if (x + r > x2) x2 = x + r;
  if (y + r > y2) y2 = y + r;
}

void DExtentDevice::NewPen(int, int width, int32_t) { penWidth = drawWidth = width; }

void DExtentDevice::BeginTempPen(int, int width, int32_t) { drawWidth = width; }

void DExtentDevice::Polyline(const DDevPoint* points, int count) {
  // A pen of width w covers w / 2 on each side, and one pixel at least.
  for (int i = 0; i < count; ++i) Add(points[i].x, points[i].y, drawWidth / 2 + 1);
}

void DExtentDevice::FillRect(int ax, int ay, int bx, int by) {
  Add(ax, ay, drawWidth / 2 + 1);
  Add(bx, by, drawWidth / 2 + 1);
}

// The whole circle: an arc never reaches beyond it.
void DExtentDevice::Arc(int cx, int cy, int radius, int, int) { Circle(cx, cy, radius); }

void DExtentDevice::Circle(int cx, int cy, int radius) {
  Add(cx, cy, int64_t(radius < 0 ? -radius : radius) + drawWidth / 2 + 1);
}

void DExtentDevice::NewFont(const char* face, int height, int weight, bool italic, int angle) {
  fontHeight = height < 0 ? -height : height;
  escapement = angle;
  if (fonts) fonts->NewFont(face, height, weight, italic, angle);
}

DDevSize DExtentDevice::TextExtent(const char* text, int count) {
  lastText = fonts ? fonts->TextExtent(text, count) : DDevSize{count * (fontHeight / 2 + 1), fontHeight};
  return lastText;
}

void DExtentDevice::WriteText(int x, int y, const char*, int, int32_t) {
  // The text's box from its origin, turned as the font turns it.
  double a = escapement * pi / 1800.0, c = std::cos(a), s = std::sin(a);
  const double u[4] = {0, double(lastText.cx), 0, double(lastText.cx)};
  const double v[4] = {0, 0, double(lastText.cy), double(lastText.cy)};
  for (int i = 0; i < 4; ++i)
    Add(x + int64_t(std::floor(u[i] * c + v[i] * s)), y + int64_t(std::floor(-u[i] * s + v[i] * c)), 1);
}

void DExtentDevice::DeleteFont() {
  if (fonts) fonts->DeleteFont();
}

bool DrawnExtent(DOwnerPic* document, DScreenDevice* fonts, bool ratNets, DRect& extent) {
  DRect own;
  if (!document || !document->GetAllOverRect(own)) return false;
  extent = own;
  // A view whose middle third holds the objects' rectangle, so that nothing
  // they draw is culled or clamped.
  enum { side = 24000 };
  int64_t longer = own.Width() > own.High() ? own.Width() : own.High();
  if (longer < 0) longer = -longer;
  double scale = longer > 0 ? double(longer) / (side / 3) : 1.0;
  DExtentDevice device(fonts);
  {
    DScreenContext context(&device, DPoint(0, 0), scale, own.Center(), side, side);
    DrawIterator draw(context, nullptr, ratNets);
    draw(document);
  }
  if (device.empty) return true;
  // Pixels back to world units, y up; the rectangle only ever grows.
  DPoint c = own.Center();
  auto wx = [&](int64_t px) { return double(c.x) + double(px - side / 2) * scale; };
  auto wy = [&](int64_t py) { return double(c.y) - double(py - side / 2) * scale; };
  double left = wx(device.x1), right = wx(device.x2), top = wy(device.y1), bottom = wy(device.y2);
  DRect drawn(DPoint(int32_t(std::floor(left)), int32_t(std::floor(bottom))),
              DPoint(int32_t(std::ceil(right)), int32_t(std::ceil(top))));
  extent = DRect(DPoint(drawn.x1 < own.x1 ? drawn.x1 : own.x1, drawn.y1 < own.y1 ? drawn.y1 : own.y1),
                 DPoint(drawn.x2 > own.x2 ? drawn.x2 : own.x2, drawn.y2 > own.y2 ? drawn.y2 : own.y2));
  return true;
}
