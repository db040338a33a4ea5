// Benchmark of the copper polygon's clearance windows (a program, not a test;
// CI does not run it).
//
//   kovrel_polygonbench [REPEATS]
//
// Generated boards of 5,000 traces, 2,000 vias and 500 parts, and their halves
// and quarters, each under one polygon over the whole board on a net of its
// own, with every layer cutting: the windows are cut anew and timed (the best
// of the repeats), beside the floor of the same walk drawing into a context
// that does nothing. One line per doubling of the board; the ratio last is the
// larger board's time over the smaller one's (linear work gives 2).
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_polygonbench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "dpolygonwindowcreator.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

// The walk's floor: every object drawn, nothing kept.
class NullContext : public DContext {
 public:
  NullContext() : DContext(DPoint(0, 0)) {}
  void GetViewRect(DRect* rect) override {
    if (rect) *rect = DRect(0, 0, 0, 0);
  }
  void SetCopyMode() override {}
  void SetInvertMode() override {}
  void SetXorMode() override {}
  bool IsXorMode() override { return false; }
  void DrawLine(DPoint, DPoint, const DLineProp&) override { ++count; }
  void DrawArc(DPoint, DPoint, int, const DRoadProp&) override {}
  void DrawRect(DPoint, DPoint, const DLineProp&) override { ++count; }
  void DrawFillRect(DPoint, DPoint, const DLineProp&) override { ++count; }
  void DrawAngleArc(DPoint, int, DAngle, DAngle, const DLineProp&) override {}
  void DrawCircle(int, DPoint, const DLineProp&) override { ++count; }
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
  long count = 0;
};

// The same descent as the cut, past the polygon's net.
class FloorWalk : public DownIterator {
 public:
  FloorWalk(DContext& context, DPlateNetPic* own) : context(context), own(own) {}
  bool operator()(DBasePic* object) override {
    if (object == own) return true;
    if (object && object->GetObjType() == otPrtImp) {
      static_cast<DPrtImpPic*>(object)->DrawOffNet(context, own);
      return true;
    }
    return DownIterator::operator()(object);
  }
  bool OnLeaf(DBasePic* object) override {
    if (DGraphObjectPic* g = AsGraphic(object)) g->Draw(context);
    return true;
  }
  DContext& context;
  DPlateNetPic* own;
};

double Best(int repeats, const std::function<void()>& run) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    Clock::time_point t0 = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  return best;
}

struct Figure {
  int objects;
  int windows;
  double cut;
  double floor;
};

Figure Measure(double factor, int repeats) {
  kovbench::ProjectShape shape;
  shape.boards = 1;
  shape.sheets = 0;
  shape.tracesPerBoard = static_cast<int>(5000 * factor);
  shape.viasPerBoard = static_cast<int>(2000 * factor);
  shape.partsPerBoard = static_cast<int>(500 * factor);
  DProjectPic project("bench", false);
  kovbench::Generate(project, shape);
  DPlatePic* board = project.boards[0];
  auto* own = new DPlateNetPic("POLY");
  board->Insert(own);
  NCommon::NVector<DPoint> outline(0, 5);
  for (DPoint p : {DPoint(-10000, -10000), DPoint(600000, -10000), DPoint(600000, 600000), DPoint(-10000, 600000)})
    outline.Add(p);
  DRoadProp road(0, 11);
  auto* polygon = new DPolygonPic(outline, road);
  own->Insert(polygon);
  std::vector<uint8_t> selection(DLayerManager::man.Count(), 1);
  Figure f;
  f.objects = shape.tracesPerBoard + shape.viasPerBoard + shape.partsPerBoard;
  f.cut = Best(repeats, [&] { DPolygonWindowCreator::Cut(polygon, selection, 0.25); });
  f.windows = polygon->windows.Count();
  f.floor = Best(repeats, [&] {
    NullContext c;
    FloorWalk walk(c, own);
    board->ForEach(walk);
  });
  return f;
}

}  // namespace

// The frame's services, which the program defines: nothing to tell here.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  try {
    std::vector<Figure> figures;
    for (double factor : {0.25, 0.5, 1.0}) figures.push_back(Measure(factor, repeats));
    for (const Figure& f : figures)
      std::printf("%6d objects: %7d windows, cut %9.2f ms, walk floor %8.2f ms (cut/floor %.1f)\n", f.objects,
                  f.windows, f.cut, f.floor, f.cut / f.floor);
    for (size_t i = 1; i < figures.size(); ++i)
      std::printf("%6d -> %6d objects: cut %9.2f -> %9.2f ms, ratio %.2f\n", figures[i - 1].objects, figures[i].objects,
                  figures[i - 1].cut, figures[i].cut, figures[i].cut / figures[i - 1].cut);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
