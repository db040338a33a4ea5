// DPrintLayout: the arithmetic of a graphic printout, with no device behind
// it: the scale that fits an area on the sheet, the orientation that suits it,
// the sizes of the one bitmap the area is drawn into and its page tiles.
#ifndef KOVREL_REPORTS_DPRINTLAYOUT_H
#define KOVREL_REPORTS_DPRINTLAYOUT_H

#include <cstdint>

#include "dgeometry.h"
#include "kovdef.h"

namespace DPrintLayout {

// Neighbouring tiles share this many bitmap pixels.
const int overlap = 20;

// Millimetres of paper per display unit that put the area (x1, y1, x2, y2)
// on a page of pageW x pageH mm; {166, "wdprint"} for a page side of 0.
KOV_EXPORT double FitScale(double x1, double y1, double x2, double y2, int pageW, int pageH);

// True when the area suits the landscape sheet better; pageW x pageH is the
// portrait page in mm.
KOV_EXPORT bool SuggestLandscape(double x1, double y1, double x2, double y2, int pageW, int pageH);

// What the device offers: its printable pixels and its pixel aspect.
struct Device {
  int physicalWidth, physicalHeight, offsetX, offsetY, aspectX, aspectY;
};

struct Geometry {
  int printW, printH;       // printable pixels of a page
  int tileW, tileH;         // one page in square bitmap pixels
  double bitmapW, bitmapH;  // the whole area in bitmap pixels (uncut; may be huge)
  DRect world;              // the area in world units, grown by 10
  double unitsPerPixel;     // world units per bitmap pixel
};

// area in display units, scale in mm per display unit, pageW x pageH in mm for
// the chosen orientation, unitFactor world units per display unit. False when
// the device or the page gives nothing to draw on.
KOV_EXPORT bool Measure(const Device& device, const double area[4], double scale, int pageW, int pageH,
                        double unitFactor, Geometry& out);

struct Tile {
  int x, y, w, h;  // the part of the bitmap
};

// Calls tile(const Tile&) for the tiles of a bw x bh bitmap row by row from
// the top left; stops when it answers false. The count of tiles offered.
template <class F>
int ForEachTile(int bw, int bh, int tileW, int tileH, F tile) {
  if (tileW <= overlap || tileH <= overlap) return 0;
  int n = 0;
  for (int y = 0; y < bh - overlap; y += tileH - overlap)
    for (int x = 0; x < bw - overlap; x += tileW - overlap) {
      Tile t = {x, y, bw - x < tileW ? bw - x : tileW, bh - y < tileH ? bh - y : tileH};
      ++n;
      if (!tile(t)) return n;
    }
  return n;
}

}  // namespace DPrintLayout

#endif
