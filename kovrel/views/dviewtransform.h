// DViewTransform: the view of a graphic window as plain arithmetic: pixels to
// world units with grid snapping, world to pixels with the clamp, zoom, fit,
// the scroll bars and their codes, and the grid dots. No window is needed, so
// the window's formulas are tested natively.
#ifndef KOVREL_VIEWS_DVIEWTRANSFORM_H
#define KOVREL_VIEWS_DVIEWTRANSFORM_H

#include <cstdint>

#include "dgeometry.h"
#include "kovdef.h"

struct DClientPoint {
  int32_t x, y;
};

// Range, page and position of one scroll bar.
struct DScrollBar {
  int32_t minimum, maximum, page, position;
};

// What a scroll code asks of the window.
enum DScrollEffect { seNone, seMoved, seInvalidate, seRedraw };

class KOV_EXPORT DViewTransform {
 public:
  enum { clientLimit = 32000, centreLimit = 1500000 };
  static constexpr double maxScale = 10000.0;
  static constexpr double minScale = 0.0001;

  // A coordinate in tenths rounded to the nearest multiple of the step (in
  // whole units), halves away from zero; a step below 1 leaves it.
  static int64_t SnapTenths(int64_t tenths, int step);
  // Client pixel (signed 16-bit halves of a mouse message) to world units.
  DPoint ClientToWorld(int x, int y, bool snap) const;
  // Each coordinate clamped to -32000..32000.
  DClientPoint WorldToClient(int64_t wx, int64_t wy) const;

  // "+" halves and "-" doubles the scale, within 0.0001..10000.
  void Zoom(bool in);
  // The whole rectangle in the client area less margin pixels at each side,
  // longer side touching; without one (or with a zero side) the origin at half
  // a unit per pixel.
  void Fit(const DRect* extent, int margin = 0);

  // One hundredth of the extent's width and height; 1.0 for a zero side.
  static void ScrollSteps(const DRect& extent, double& x, double& y);
  DScrollBar HorizontalBar(const DRect& extent, double step) const;
  DScrollBar VerticalBar(const DRect& extent, double step) const;
  // A WM_HSCROLL / WM_VSCROLL code with its signed thumb position.
  DScrollEffect Scroll(bool vertical, int code, int thumb, const DRect& extent, double step);

  // Whether the dots are drawn at the grid's pixel pitch.
  bool GridVisible(int minPixels) const;
  // Calls dot(x, y) for each grid dot in the client area, bottom row first.
  template <class F>
  void ForEachGridDot(F dot) const;

  double scale = 1.0;
  DPoint centre;
  int32_t width = 0, height = 0;
  DPoint grid = DPoint(250, 250);
};

template <class F>
void DViewTransform::ForEachGridDot(F dot) const {
  int64_t gx = grid.x, gy = grid.y;
  if (gx < 1 || gy < 1) return;
  int64_t x0 = int64_t(centre.x) + DTrunc((-(width / 2)) * scale);
  int64_t y0 = int64_t(centre.y) + DTrunc((-(height / 2)) * scale);
  x0 = x0 / gx * gx;
  y0 = y0 / gy * gy;
  for (int64_t wy = y0;; wy += gy) {
    DClientPoint p = WorldToClient(x0, wy);
    if (p.y <= 0) break;
    for (int64_t wx = x0; p.x < width; wx += gx, p = WorldToClient(wx, wy)) {
      dot(p.x, p.y);
      // Clamped at the edge: no further column can come closer.
      if (p.x >= clientLimit) break;
    }
  }
}

#endif
