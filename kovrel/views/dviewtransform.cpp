/*
 * Converts between client pixels and world units for a view given by centre, client size and
 * scale, in world units per pixel, and changes that view by zooming, fitting and scrolling. Client
 * y grows downward and world y upward, so vertical formulas have the opposite sign to horizontal
 * ones. Sums are formed in 64 bits or in double and clamped before they are narrowed to 32-bit
 * coordinates.
 */
#include "dviewtransform.h"

#include <cmath>

namespace {

// Truncation toward zero into 64 bits, far from overflow (NaN gives 0).
int64_t Trunc64(double v) {
  if (!(v == v)) return 0;
  const double limit = 1e15;
  // The limits come before the cast, since converting a double outside the int64_t range is
  // undefined.
  if (v > limit) v = limit;
  if (v < -limit) v = -limit;
  return static_cast<int64_t>(v);
}

// The range is symmetric, so with INT32_MAX the lowest result is -2147483647; limit itself must
// fit in 32 bits.
int32_t Clamp(int64_t v, int64_t limit) { return static_cast<int32_t>(v > limit ? limit : v < -limit ? -limit : v); }

int32_t ToInt32(int64_t v) { return Clamp(v, INT32_MAX); }

double ClampScale(double s) {
  if (s > DViewTransform::maxScale) return DViewTransform::maxScale;
  if (s < DViewTransform::minScale) return DViewTransform::minScale;
  return s;
}

}  // namespace

int64_t DViewTransform::SnapTenths(int64_t tenths, int step) {
  if (step < 1) return tenths;
  int64_t s = tenths < 0 ? -1 : 1;
  int64_t cell = 10 * int64_t(step);
  // Division truncates toward zero, so half a cell is added with the sign of the value. With step
  // 25 the cell is 250 tenths: 1260 becomes 1385 / 250 * 250 = 1250, and -1375 becomes -1500.
  return (tenths + s * 5 * step) / cell * cell;
}

DPoint DViewTransform::ClientToWorld(int x, int y, bool snap) const {
  // The centre is added before snapping, so points snap to the world's grid and not to one that
  // moves with the view. For width 800, scale 0.5 and centre.x 100, pixel 0 gives -2000 + 1000 =
  // -1000 tenths, which is -100 units.
  int64_t x10 = Trunc64((x - width / 2) * 10.0 * scale) + int64_t(centre.x) * 10;
  int64_t y10 = Trunc64((height / 2 - y) * 10.0 * scale) + int64_t(centre.y) * 10;
  if (snap) {
    x10 = SnapTenths(x10, grid.x);
    y10 = SnapTenths(y10, grid.y);
  }
  return DPoint(ToInt32(x10 / 10), ToInt32(y10 / 10));
}

DClientPoint DViewTransform::WorldToClient(int64_t wx, int64_t wy) const {
  // The inverse of the unsnapped conversion: with the same numbers, world -100 gives -200 / 0.5 +
  // 400 = 0. The scale must not be zero.
  int64_t x = Trunc64((double(wx) - centre.x) / scale) + width / 2;
  int64_t y = height / 2 - Trunc64((double(wy) - centre.y) / scale);
  return DClientPoint{Clamp(x, clientLimit), Clamp(y, clientLimit)};
}

void DViewTransform::Zoom(bool in) { scale = ClampScale(in ? scale * 0.5 : scale * 2); }

void DViewTransform::Fit(const DRect* extent, int margin) {
  if (extent && extent->Width() != 0 && extent->High() != 0) {
    centre = extent->Center();
    // A client area of no size would give an endless scale.
    int freeW = width - 2 * margin, freeH = height - 2 * margin;
    double w = freeW > 0 ? freeW : 1, h = freeH > 0 ? freeH : 1;
    double sx = std::fabs(double(extent->Width())) / w, sy = std::fabs(double(extent->High())) / h;
    // The larger ratio lets both sides fit: 1000 by 300 units in 500 by 300 free pixels give 2 and
    // 1, so the scale is 2.
    scale = sx > sy ? sx : sy;
  } else {
    centre = DPoint(0, 0);
    scale = 0.5;
  }
}

void DViewTransform::ScrollSteps(const DRect& extent, double& x, double& y) {
  x = extent.Width() * 0.01;
  y = extent.High() * 0.01;
  // The bars divide by these steps, so a zero must not get through.
  if (x == 0) x = 1.0;
  if (y == 0) y = 1.0;
}

DScrollBar DViewTransform::HorizontalBar(const DRect& extent, double step) const {
  DScrollBar bar;
  bar.minimum = -50;
  bar.maximum = 100;
  bar.page = DTrunc(DTrunc(width * scale) / step);
  // Zero means the centre is in the middle of the extent. With x1 = 0, width 1000 and step 10, a
  // centre.x of 750 gives 25, and code 5 in Scroll turns 25 back into 750.
  bar.position = DTrunc((double(centre.x) - extent.Width() / 2 - extent.x1) / step);
  return bar;
}

DScrollBar DViewTransform::VerticalBar(const DRect& extent, double step) const {
  DScrollBar bar;
  bar.minimum = -50;
  bar.maximum = 150;
  bar.page = DTrunc(DTrunc(height * scale) / step);
  bar.position = DTrunc((double(extent.High() / 2) + extent.y1 - centre.y) / step);
  return bar;
}

DScrollEffect DViewTransform::Scroll(bool vertical, int code, int thumb, const DRect& extent, double step) {
  // The vertical bar runs against the world's y axis.
  int64_t c = vertical ? centre.y : centre.x;
  // The sign is built into line and page, so the cases below serve both bars: with a grid of 250,
  // code 0 raises centre.y by 250 but lowers centre.x by 250.
  int64_t line = vertical ? -int64_t(grid.y) : grid.x;
  int64_t page = vertical ? -int64_t(DTrunc(height * scale)) : DTrunc(width * scale);
  DScrollEffect effect = seMoved;
  switch (code) {
    case 0: c -= line; break;
    case 1: c += line; break;
    case 2: c -= page; break;
    case 3: c += page; break;
    case 5:
      c = vertical ? DTrunc(double(extent.High() / 2) + extent.y1 - thumb * step)
                   : DTrunc(double(extent.Width() / 2) + extent.x1 + thumb * step);
      effect = seInvalidate;
      break;
    case 6:
    case 7: c = 0; break;
    case 8: effect = seRedraw; break;
    // Other codes, 4 among them, return before the centre is written.
    default: return seNone;
  }
  if (vertical)
    centre.y = Clamp(c, centreLimit);
  else
    centre.x = Clamp(c, centreLimit);
  return effect;
}

bool DViewTransform::GridVisible(int minPixels) const {
  if (grid.x < 1 || grid.y < 1) return false;
  // Both directions have to pass: a grid of 250 at scale 30 is about 8 pixels, so a minPixels of
  // 10 hides the dots.
  int px = DTrunc(grid.x / scale), py = DTrunc(grid.y / scale);
  // Below one pixel the dots would not advance.
  int least = minPixels > 1 ? minPixels : 1;
  return px >= least && py >= least;
}
