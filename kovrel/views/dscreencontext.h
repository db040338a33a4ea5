// DScreenContext: the drawing context of the screen, apart from the device:
// world to pixels with the clamp, culling against the visible rectangle, the
// pen and brush caches, the raster modes, texts in the stroke font or TrueType
// and the cursor marks. WContext puts it on a GDI device context.
#ifndef KOVREL_VIEWS_DSCREENCONTEXT_H
#define KOVREL_VIEWS_DSCREENCONTEXT_H

#include <cstdint>

#include "NSeparator.h"
#include "dcontext.h"
#include "dscreendevice.h"
#include "vectorfont.h"

class DScreenContext : public DContext {
 public:
  enum { clampLimit = 32000 };
  // Where the stroke font comes from (the frame's GetVectorFont); none: blank cells.
  typedef VectorFont::Font* (*FontSource)();
  static FontSource vectorFont;

  // The device is the caller's and outlives the context; the constructor does not touch it.
  DScreenContext(DScreenDevice* device, DPoint step, double scale, DPoint centre, int width, int height);
  ~DScreenContext() override;

  void GetViewRect(DRect* rect) override;
  void SetCopyMode() override;
  void SetInvertMode() override;
  void SetXorMode() override;
  bool IsXorMode() override;
  void DrawLine(DPoint a, DPoint b, const DLineProp& prop) override;
  void DrawArc(DPoint a, DPoint b, int clearance, const DRoadProp& prop) override;
  void DrawRect(DPoint a, DPoint b, const DLineProp& prop) override;
  void DrawFillRect(DPoint a, DPoint b, const DLineProp& prop) override;
  void DrawAngleArc(DPoint centre, int radius, DAngle start, DAngle end, const DLineProp& prop) override;
  void DrawCircle(int radius, DPoint centre, const DLineProp& prop) override;
  void DrawText(const DTextProp& prop, const char* text, bool raw) override;
  void DrawTextBox(const DTextProp& prop, const char* text, bool flag) override;
  void DrawPolyline(const NCommon::NVector<DPoint>& vertices, const DLineProp& prop, bool closed) override;
  void DrawPolygon(const NCommon::NVector<DPoint>& vertices, const NCommon::NVector<DPolyWindow>& windows,
                   const DRoadProp& prop) override;
  void DrawCursor(DPoint p, int flags) override;
  void DrawDot(DPoint p, const DLineProp& prop) override;
  void DrawCross(DPoint p, int layer) override;
  void DrawPadPoint(DPoint p, int layer) override;
  void DrawArrow(DPoint tip, DAngle angle, const DLineProp& prop) override;
  void DrawViaMark(DPoint p, const DRoadProp& prop) override;

  // A world point (already converted) on the device, clamped.
  DDevPoint ToDevice(DPoint p) const;
  // A world length in pixels.
  int ToPixels(int64_t length) const;
  // Entry i of the profile's colour table.
  static int32_t ProfileColor(int i);
  // ~(wanted xor background): shows as the wanted colour over the background in rubber-band mode.
  static int32_t Compensated(int32_t wanted);

  // Pixel width of lines of world width 0 (0: one pixel).
  int32_t zeroWidthPen;
  // World width of the strokes of stroke-font texts and their overbars.
  int32_t textStrokeWidth;

 protected:
  void UsePen(int width, int layer, int style);
  void UseBrush(int layer);
  // Whether a world box (any corner order) is to be drawn.
  bool BoxVisible(DRect box) const;
  void Segment(DDevPoint a, DDevPoint b);
  void Outline(DDevPoint a, DDevPoint b, int64_t d);
  void DrawLineText(const DTextProp& conv, const DTextProp& given, const char* text, int length, bool raw,
                    bool strokeOnly);
  void StrokeText(const char* text, int length);
  void TrueTypeText(const DTextProp& conv, const char* face, const char* text, int length);
  void MarkShape(DDevPoint c, int r, int flags);

  DScreenDevice* device;
  DRect view;
  int32_t halfW, halfH;
  DPoint centre;
  NCommon::NSeparator lines;
  double scale;
  // Pen cache: world width, layer, line type and colour of the current pen.
  int32_t penWidth, penLayer, penStyle;
  int32_t brushLayer;
  bool rubberBand, invert;
  int32_t penColor, brushColor;
  bool hasPen, hasBrush;
};

#endif
