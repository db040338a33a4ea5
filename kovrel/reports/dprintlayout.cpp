/*
 * Works out how an area of a drawing maps onto printer pages, by arithmetic on the arguments alone
 * and with no state kept between calls. FitScale yields a scale that Measure can take, together
 * with the page size of the chosen orientation, to derive the bitmap, tile and world sizes. The
 * first two functions report failure by throwing, Measure by answering false.
 */
#include "dprintlayout.h"

#include <cmath>
#include <utility>

#include "NDef.h"

namespace DPrintLayout {

namespace {
// A side of 0 would make the ratio 0 or divide by it.
double AtLeastOne(double v) { return v == 0 ? 1 : v; }
}  // namespace

// The larger ratio decides, so both sides fit: 418 x 100 units on 210 x 297 mm give 418 / 209 = 2
// and a scale of 0.5.
double FitScale(double x1, double y1, double x2, double y2, int pageW, int pageH) {
  if (pageW == 0 || pageH == 0) throw NCommon::NError(166, "wdprint");
  double sx = std::fabs(AtLeastOne((x2 - x1) / AtLeastOne(pageW - 1)));
  double sy = std::fabs(AtLeastOne((y2 - y1) / AtLeastOne(pageH - 1)));
  return 1 / (sx > sy ? sx : sy);
}

// A tie answers landscape, so a square area does too.
bool SuggestLandscape(double x1, double y1, double x2, double y2, int pageW, int pageH) {
  double dx = AtLeastOne(std::fabs(x2 - x1)), dy = AtLeastOne(std::fabs(y2 - y1));
  double a = std::fmin(dy / pageH, dx / pageW), b = std::fmin(dy / pageW, dx / pageH);
  if (!(a > 0)) throw NCommon::NError(200, "wdprint");
  return !(a > b);
}

bool Measure(const Device& d, const double area[4], double scale, int pageW, int pageH, double unitFactor,
             Geometry& g) {
  g = Geometry();
  g.printW = d.physicalWidth - 2 * d.offsetX;
  g.printH = d.physicalHeight - 2 * d.offsetY;
  if (g.printW <= 0 || g.printH <= 0 || d.aspectX <= 0 || d.aspectY <= 0 || pageW <= 0 || pageH <= 0 || !(scale > 0))
    return false;
  // The axis with the larger aspect value is stretched to make the pixels square: aspectX 300 and
  // aspectY 600 double the height. The 64-bit product keeps the multiplication from overflowing.
  if (d.aspectX < d.aspectY) {
    g.tileW = g.printW;
    g.tileH = static_cast<int>(static_cast<int64_t>(g.printH) * d.aspectY / d.aspectX);
  } else {
    g.tileW =
        d.aspectY < d.aspectX ? static_cast<int>(static_cast<int64_t>(g.printW) * d.aspectX / d.aspectY) : g.printW;
    g.tileH = g.printH;
  }
  g.bitmapW = std::floor(std::fabs(area[2] - area[0]) * g.tileW / (pageW / scale));
  g.bitmapH = std::floor(std::fabs(area[3] - area[1]) * g.tileH / (pageH / scale));
  double wx1 = area[0] * unitFactor, wy1 = area[1] * unitFactor;
  double wx2 = area[2] * unitFactor, wy2 = area[3] * unitFactor;
  if (wx1 > wx2) std::swap(wx1, wx2);
  if (wy1 > wy2) std::swap(wy1, wy2);
  const double limit = 2000000000.0;
  // Keeps the int32_t casts and the margin of 10 in range; the negated test also turns away NaN.
  if (!(std::fabs(wx1) < limit && std::fabs(wx2) < limit && std::fabs(wy1) < limit && std::fabs(wy2) < limit))
    return false;
  g.world = DRect(DPoint(static_cast<int32_t>(wx1) - 10, static_cast<int32_t>(wy1) - 10),
                  DPoint(static_cast<int32_t>(wx2) + 10, static_cast<int32_t>(wy2) + 10));
  double ux = g.bitmapW > 0 ? (wx2 - wx1 + 20) / g.bitmapW : 0;
  double uy = g.bitmapH > 0 ? (wy2 - wy1 + 20) / g.bitmapH : 0;
  // The larger ratio lets the grown world fit the bitmap on both axes.
  g.unitsPerPixel = ux > uy ? ux : uy;
  return true;
}

}  // namespace DPrintLayout
