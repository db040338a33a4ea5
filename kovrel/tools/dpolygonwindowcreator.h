// Clearance windows of a copper polygon: every object of the board outside the
// polygon's own net is drawn into LContext, which turns each primitive that
// touches the polygon on a chosen layer into windows grown by the clearance.
#ifndef KOVREL_TOOLS_DPOLYGONWINDOWCREATOR_H
#define KOVREL_TOOLS_DPOLYGONWINDOWCREATOR_H

#include <cstdint>

#include <memory>
#include <utility>  // NVector.h uses std::move
#include <vector>

#include "NVector.h"
#include "dcontext.h"
#include "diterators.h"
#include "dpolywindow.h"

class DPolygonPic;
class DPlateNetPic;

class KOV_EXPORT DPolygonWindowCreator {
 public:
  virtual ~DPolygonWindowCreator();
  // Replaces the polygon's window list.
  virtual void CreateWindows(DPolygonPic* polygon) = 0;

  // The board net that owns the polygon; fails for a null polygon and for one
  // outside a board net.
  static DPlateNetPic* NetOf(DPolygonPic* polygon);
  // The windows of the layers marked 1 in the selection (one byte per layer of
  // the table) with the clearance in millimetres; a negative one counts as 0.
  static void Cut(DPolygonPic* polygon, const std::vector<uint8_t>& selection, double clearance);
};

// Draws nothing: each primitive becomes windows of the polygon.
class KOV_EXPORT LContext : public DContext {
 public:
  // indexed false: every new window is tested against all kept ones.
  LContext(DPolygonPic& polygon, NCommon::NVector<DPolyWindow>& windows, const std::vector<uint8_t>& selection,
           int clearance, bool indexed = true);
  ~LContext() override;

  void GetViewRect(DRect* rect) override;
  void SetCopyMode() override {}
  void SetInvertMode() override {}
  void SetXorMode() override {}
  bool IsXorMode() override { return false; }
  void DrawLine(DPoint a, DPoint b, const DLineProp& prop) override;
  void DrawArc(DPoint, DPoint, int, const DRoadProp&) override {}
  void DrawRect(DPoint a, DPoint b, const DLineProp& prop) override;
  void DrawFillRect(DPoint a, DPoint b, const DLineProp& prop) override;
  void DrawAngleArc(DPoint, int, DAngle, DAngle, const DLineProp&) override {}
  void DrawCircle(int radius, DPoint centre, const DLineProp& prop) override;
  void DrawText(const DTextProp&, const char*, bool) override {}
  void DrawTextBox(const DTextProp&, const char*, bool) override {}
  void DrawPolyline(const NCommon::NVector<DPoint>&, const DLineProp&, bool) override {}
  void DrawPolygon(const NCommon::NVector<DPoint>&, const NCommon::NVector<DPolyWindow>&, const DRoadProp&) override {}
  void DrawCursor(DPoint, int) override {}
  void DrawDot(DPoint, const DLineProp&) override {}
  void DrawCross(DPoint, int) override {}
  void DrawPadPoint(DPoint, int) override {}
  void DrawArrow(DPoint, DAngle, const DLineProp&) override {}
  void DrawViaMark(DPoint, const DRoadProp&) override {}

  // Puts the kept windows into the polygon's list, in their order.
  void Flush();

  int clearance;

 private:
  struct Index;

  bool Selected(int layer);
  bool Inside(DPoint p);
  // Board points of the two ends; the line's windows when one is inside.
  void Line(DPoint a, DPoint b, int width);
  void Add(const DPolyWindow& w);

  DPolygonPic& polygon;
  NCommon::NVector<DPolyWindow>& windows;
  const std::vector<uint8_t>& selection;
  std::unique_ptr<Index> index;
};

// Walks the board past the polygon's own net; a part draws its pads off that net.
class KOV_EXPORT DICreateWindows : public DownIterator {
 public:
  DICreateWindows(LContext& context, DPlateNetPic* own) : context(context), own(own) {}
  bool operator()(DBasePic* object) override;
  bool OnLeaf(DBasePic* object) override;

  LContext& context;
  DPlateNetPic* own;
};

#endif
