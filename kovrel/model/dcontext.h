// DContext: the abstract drawing context that document objects draw into in
// their own coordinates and layers; the concrete contexts (screen, printer,
// polygon builder) implement the 21 drawing operations.
#ifndef KOVREL_MODEL_DCONTEXT_H
#define KOVREL_MODEL_DCONTEXT_H

#include <cstdint>
#include <utility>

#include "NVector.h"
#include "dconverter.h"
#include "dgeometry.h"
#include "dprop.h"
#include "kovdef.h"

// <windows.h>, when included first, maps DrawText to DrawTextA: the slot keeps its name.
#ifdef DrawText
#undef DrawText
#endif

struct DPolyWindow;

class KOV_EXPORT DContext {
 public:
  // Pseudo-layers: -11 is never visible, -12 colours other selection sets.
  enum { layerInvisible = -11, layerOtherSelection = -12 };

  explicit DContext(DPoint step);
  DContext(const DContext&) = delete;
  DContext& operator=(const DContext&) = delete;

  // The drawing operations, in this slot order.
  virtual void GetViewRect(DRect* rect) = 0;
  virtual void SetCopyMode() = 0;
  virtual void SetInvertMode() = 0;
  virtual void SetXorMode() = 0;
  virtual bool IsXorMode() = 0;
  virtual void DrawLine(DPoint a, DPoint b, const DLineProp& prop) = 0;
  // A conductor segment with its clearance outline.
  virtual void DrawArc(DPoint a, DPoint b, int clearance, const DRoadProp& prop) = 0;
  virtual void DrawRect(DPoint a, DPoint b, const DLineProp& prop) = 0;
  virtual void DrawFillRect(DPoint a, DPoint b, const DLineProp& prop) = 0;
  virtual void DrawAngleArc(DPoint centre, int radius, DAngle start, DAngle end, const DLineProp& prop) = 0;
  virtual void DrawCircle(int radius, DPoint centre, const DLineProp& prop) = 0;
  virtual void DrawText(const DTextProp& prop, const char* text, bool raw) = 0;
  virtual void DrawTextBox(const DTextProp& prop, const char* text, bool flag) = 0;
  virtual void DrawPolyline(const NCommon::NVector<DPoint>& vertices, const DLineProp& prop, bool closed) = 0;
  virtual void DrawPolygon(const NCommon::NVector<DPoint>& vertices, const NCommon::NVector<DPolyWindow>& windows,
                           const DRoadProp& prop) = 0;
  virtual void DrawCursor(DPoint p, int flags) = 0;
  virtual void DrawDot(DPoint p, const DLineProp& prop) = 0;
  virtual void DrawCross(DPoint p, int layer) = 0;
  virtual void DrawPadPoint(DPoint p, int layer) = 0;
  virtual void DrawArrow(DPoint tip, DAngle angle, const DLineProp& prop) = 0;
  virtual void DrawViaMark(DPoint p, const DRoadProp& prop) = 0;
  // Leaves its converters unlinked.
  virtual ~DContext();

  // Converter stack, newest first.
  void SetConverter(DConverter* converter);
  void RemoveConverter(DConverter* converter);

  // Through every converter from the newest down.
  DPoint ConvertPoint(DPoint p);
  int ConvertCoord(int length);
  DAngle ConvertAngle(DAngle angle);
  int ConvertMirror(int mirror);
  int ConvertBaseLayer(int layer);
  // Colour of a layer as converted: its record's, or a pseudo-layer's.
  int32_t ConvertLayer(int layer);
  bool IsLayerVisible(int layer);

  DPoint GetStep() const { return step; }

  DConverter* top;
  DPoint step;
  int32_t userData;  // for the concrete contexts
};

#endif
