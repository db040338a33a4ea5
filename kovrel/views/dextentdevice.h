// DExtentDevice: a device that draws nothing and keeps the pixel rectangle that
// everything drawn on it covers, with the pens' widths and the texts' boxes;
// DrawnExtent turns it into the world rectangle a document covers on the
// screen (pads with their size, texts, trace widths), which a fit shows whole.
#ifndef KOVREL_VIEWS_DEXTENTDEVICE_H
#define KOVREL_VIEWS_DEXTENTDEVICE_H

#include "dgeometry.h"
#include "dscreendevice.h"
#include "kovdef.h"

class DOwnerPic;

class KOV_EXPORT DExtentDevice : public DScreenDevice {
 public:
  // fonts measures the texts (the screen's own device); without it a text is
  // as high as its font and half as wide a character.
  explicit DExtentDevice(DScreenDevice* fonts = nullptr) : fonts(fonts) {}

  void SetTransparent() override {}
  void SetRasterMode(int) override {}
  void NewPen(int style, int width, int32_t colour) override;
  void SelectPen() override { drawWidth = penWidth; }
  void NewBrush(int32_t) override {}
  void SelectBrush() override {}
  void BeginTempPen(int style, int width, int32_t colour) override;
  void EndTempPen() override { drawWidth = penWidth; }
  void Polyline(const DDevPoint* points, int count) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void Arc(int cx, int cy, int radius, int start, int end) override;
  void Circle(int cx, int cy, int radius) override;
  void NewFont(const char* face, int height, int weight, bool italic, int escapement) override;
  DDevSize TextExtent(const char* text, int count) override;
  void WriteText(int x, int y, const char* text, int count, int32_t colour) override;
  void DeleteFont() override;

  // Grows the rectangle by the point with r pixels around it.
  void Add(int64_t x, int64_t y, int64_t r);

  bool empty = true;
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

 private:
  DScreenDevice* fonts;
  int penWidth = 0, drawWidth = 0;
  int fontHeight = 0, escapement = 0;
  DDevSize lastText = {0, 0};
};

// The world rectangle of everything the document draws on the screen (only
// its visible layers, as a paint draws them), the objects' own rectangle
// included; false when the document has no object.
KOV_EXPORT bool DrawnExtent(DOwnerPic* document, DScreenDevice* fonts, bool ratNets, DRect& extent);

#endif
