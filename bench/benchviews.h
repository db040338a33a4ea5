// The benchmarks' stand-ins for a graphic window: a viewer with the user's
// defaults and a 100 grid, and a context that draws nothing.
#ifndef KOVREL_BENCH_BENCHVIEWS_H
#define KOVREL_BENCH_BENCHVIEWS_H

#include "KovObj.h"
#include "dviewer.h"

namespace kovbench {

// Lets code that needs a viewer and a drawing context run without a window: defaults come from the
// viewer's own members, and the context's drawing calls return at once, so what is timed is the
// caller's work. benchmode.h defines the same two classes in this namespace, so a source file can
// include only one of the two headers.
class BenchViewer : public DViewer {
 public:
  void ResumeMode(DMode*) override {}
  DProp* GetDefProp() override { return &prop; }
  DEnvir* GetViewOptions() override { return &options; }
  DEditor* CreateEditor(const char*, DTextProp*) override { return nullptr; }
  DPoint GetGrid() override { return DPoint(100, 100); }

  // Handed out by address, so a change made through the pointer stays for later calls, and the
  // pointer is valid only while the viewer lives.
  DProp prop;
  DEnvir options;
};

class NullContext : public DContext {
 public:
  NullContext() : DContext(DPoint(100, 100)) {}
  void GetViewRect(DRect* rect) override {
    // Near the signed 32-bit limits, so a visibility test against it rejects nothing at ordinary
    // coordinates; a null rect is skipped.
    if (rect) *rect = DRect(-2000000000, -2000000000, 2000000000, 2000000000);
  }
  void SetCopyMode() override {}
  void SetInvertMode() override {}
  void SetXorMode() override {}
  // False even after SetXorMode, since the mode setters store nothing.
  bool IsXorMode() override { return false; }
  void DrawLine(DPoint, DPoint, const DLineProp&) override {}
  void DrawArc(DPoint, DPoint, int, const DRoadProp&) override {}
  void DrawRect(DPoint, DPoint, const DLineProp&) override {}
  void DrawFillRect(DPoint, DPoint, const DLineProp&) override {}
  void DrawAngleArc(DPoint, int, DAngle, DAngle, const DLineProp&) override {}
  void DrawCircle(int, DPoint, const DLineProp&) override {}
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
};

}  // namespace kovbench

#endif
