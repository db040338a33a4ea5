// DScreenDevice: the few pixel operations the screen context needs from a
// device; the Windows one draws with GDI, the tests record the calls.
// Coordinates are device pixels, y down; colours are 0x00BBGGRR values.
#ifndef KOVREL_VIEWS_DSCREENDEVICE_H
#define KOVREL_VIEWS_DSCREENDEVICE_H

#include <cstdint>

struct DDevPoint {
  int32_t x, y;
};

struct DDevSize {
  int32_t cx, cy;
};

class DScreenDevice {
 public:
  enum { ropCopy = 0, ropNot = 1, ropNotXor = 2 };
  enum { penSolid = 0, penDash = 1, penDot = 2, penDashDot = 3 };

  virtual ~DScreenDevice() = default;

  virtual void SetTransparent() = 0;
  virtual void SetRasterMode(int rop) = 0;
  // The context's pen: a new one replaces (and deletes) the old and is selected;
  // SelectPen selects the current one again. Width 0 is one pixel.
  virtual void NewPen(int style, int width, int32_t colour) = 0;
  virtual void SelectPen() = 0;
  virtual void NewBrush(int32_t colour) = 0;
  virtual void SelectBrush() = 0;
  // A pen for one primitive, deleted by EndTempPen.
  virtual void BeginTempPen(int style, int width, int32_t colour) = 0;
  virtual void EndTempPen() = 0;

  virtual void Polyline(const DDevPoint* points, int count) = 0;
  // Outlined with the pen, filled with the brush; corners inclusive, normalised.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  // Angles in thousandths of a degree, counterclockwise as seen on the screen.
  virtual void Arc(int cx, int cy, int radius, int start, int end) = 0;
  virtual void Circle(int cx, int cy, int radius) = 0;

  // A TrueType font for the texts that follow, until DeleteFont.
  virtual void NewFont(const char* face, int height, int weight, bool italic, int escapement) = 0;
  virtual DDevSize TextExtent(const char* text, int count) = 0;
  virtual void WriteText(int x, int y, const char* text, int count, int32_t colour) = 0;
  virtual void DeleteFont() = 0;
};

#endif
