// WContext: the screen drawing context on a GDI device context (a window's,
// a memory bitmap's or a printer page's). Built per event, dies with it; the
// device context is the caller's and outlives it.
#ifndef KOVREL_VIEWS_WIN_WCONTEXT_H
#define KOVREL_VIEWS_WIN_WCONTEXT_H

#include "NGdi.h"
#include "dscreencontext.h"

class WPaintBitmap;

// The GDI side: owns the context's pen, brush and the fonts of the moment.
// On a paint bitmap (pixels) the one-pixel solid lines and the small circles of
// copy mode set their pixels straight into its bits, the very pixels the system
// sets: under Wine each GDI call and point costs far more than those few pixels.
class WGdiDevice : public DScreenDevice {
 public:
  explicit WGdiDevice(NContext* dc, WPaintBitmap* pixels = nullptr)
      : dc(dc), pixels(pixels), penThin(false), penColour(0), thin(false), thinColour(0), copyMode(-1), penWidth(0),
        thinWidth(0), drawn(true) {}
  ~WGdiDevice() override;

  void SetTransparent() override;
  void SetRasterMode(int rop) override;
  void NewPen(int style, int width, int32_t colour) override;
  void SelectPen() override;
  void NewBrush(int32_t colour) override;
  void SelectBrush() override;
  void BeginTempPen(int style, int width, int32_t colour) override;
  void EndTempPen() override;
  void Polyline(const DDevPoint* points, int count) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void Arc(int cx, int cy, int radius, int start, int end) override;
  void Circle(int cx, int cy, int radius) override;
  void NewFont(const char* face, int height, int weight, bool italic, int escapement) override;
  DDevSize TextExtent(const char* text, int count) override;
  void WriteText(int x, int y, const char* text, int count, int32_t colour) override;
  void DeleteFont() override;

 private:
  HDC Hdc() const;
  // Whether the pen now in the context is solid and a pixel wide, and its colour.
  void Stroke(int style, int width, int32_t colour);
  bool Dots(HDC h);
  // Whether the bits may be written now (the system's drawing flushed first).
  bool Direct(HDC h);
  // Sets a thin line's pixels, the end point left out as the system does.
  void DirectLine(DDevPoint a, DDevPoint b);
  // Sets the system's circle of the thin pen; false: too large or not known.
  bool DirectCircle(int cx, int cy, int radius);
  // Before a GDI drawing call on a device with pixels.
  void ByGdi() { drawn = true; }

  NContext* dc;
  WPaintBitmap* pixels;
  bool penThin;  // pen's, for SelectPen
  int32_t penColour;
  bool thin;  // the context's pen (false when not known)
  int32_t thinColour;
  int copyMode;  // the raster mode copies (1), does not (0), not known (-1)
  int penWidth;  // pen's and the context's pen's widths (0 or 1 when thin)
  int thinWidth;
  bool drawn;  // the system drew since the bits were last written
  NPen pen;
  NBrush brush;
  NPen tempPen;
  NFont font;
};

class WContext : public DScreenContext {
 public:
  // width, height: the pixel size of the area drawn on. Sets the background mode to transparent.
  // pixels: dc's paint bitmap when dc is one (see WGdiDevice).
  WContext(NContext* dc, DPoint step, double scale, DPoint centre, int width, int height,
           WPaintBitmap* pixels = nullptr);
  ~WContext() override;

 private:
  WGdiDevice gdi;
};

#endif
