// RDC: draws form text documents on a device in whole millimetres of the
// document (pixels = mm x scale / 2540, scale = zoom x LOGPIXELSX), keeps the
// visible part of the document, and while drawing text places the caret and
// resolves a waiting mouse click into a text position.
#ifndef KOVREL_REPORTS_WIN_RDC_H
#define KOVREL_REPORTS_WIN_RDC_H

#include <cstdint>
#include <memory>

#include "NGdi.h"
#include "rcontextmeasurer.h"
#include "rform.h"

// The window's caret: found while its cell is drawn, in client pixels.
struct RCaret {
  int32_t found, position, x, y;
};

// The window's mouse: a click waiting to place the cursor (pressed), a mouse
// selection (dragging), a hit test wanted by the next paint (pending).
struct RHit {
  int32_t pressed, dragging, pending, x, y, position;
};

class RDC : public RFormCanvas {
 public:
  enum { errAttach = 127, errCellLine = 142, errText = 230, errLine = 279 };
  enum : COLORREF { selectedColour = 0x40A4A4, white = 0xFFFFFF };

  RDC(int32_t* scale, RCaret* caret, RHit* hit);
  ~RDC() override { Detach(); }

  void Attach(NContext* c);
  // The end of a pass: a new device needs new fonts and pens.
  void Detach();
  void ScrollTo(int x, int y);
  void ScrollBy(int dx, int dy);
  void SetExtent(int width, int height) {
    extentX = width;
    extentY = height;
  }
  void SetViewPixels(int width, int height);
  void SetViewSize(int width, int height);
  void SetOrigin(int x, int y) {
    originX = x;
    originY = y;
  }

  int OriginX() const override { return originX; }
  int OriginY() const override { return originY; }
  void DrawCellLine(int x, int y, int pos, RBuffer& buffer, uint16_t fieldAttr) override;
  void DrawText(int x, int y, const char* text, int height, uint16_t attr) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width) override;
  void FillRect(int x1, int y1, int x2, int y2, COLORREF colour);

  int Pixels(int mm) const { return static_cast<int>(static_cast<long long>(mm) * Scale() / 2540); }
  int Millimetres(int px) const { return static_cast<int>(static_cast<long long>(px) * 2540 / Scale()); }

  int32_t left, top, right, bottom;
  int32_t extentX, extentY;

 private:
  int32_t Scale() const { return *scale > 0 ? *scale : 9600; }
  bool Inside(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  // Selects the font of a size and styles, made again only when they change.
  void UseFont(uint16_t attr, int32_t rotation);

  NContext* context;
  int32_t penWidth;
  int32_t fontAttr;
  int32_t fontRotation;
  int32_t ownScale;
  int32_t* scale;
  RCaret* caret;
  RHit* hit;
  int32_t zoom;
  int32_t originX, originY;
  std::unique_ptr<NFont> font;
  std::unique_ptr<NPen> pen;
  RContextMeasurer measurer;
};

#endif
