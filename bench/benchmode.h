// What the mode benchmarks run a mode on: a viewer of fixed defaults that
// opens no editor, a context that draws nothing, and the timing of moves.
#ifndef KOVREL_BENCH_BENCHMODE_H
#define KOVREL_BENCH_BENCHMODE_H

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "KovObj.h"
#include "dviewer.h"

namespace kovbench {

class BenchViewer : public DViewer {
 public:
  void ResumeMode(DMode*) override {}
  DProp* GetDefProp() override { return &prop; }
  DEnvir* GetViewOptions() override { return &options; }
  DEditor* CreateEditor(const char*, DTextProp*) override { return nullptr; }
  DPoint GetGrid() override { return DPoint(100, 100); }

  DProp prop;
  DEnvir options;
};

// A context that draws nothing.
class NullContext : public DContext {
 public:
  NullContext() : DContext(DPoint(100, 100)) {}
  void GetViewRect(DRect* rect) override {
    if (rect) *rect = DRect(-2000000000, -2000000000, 2000000000, 2000000000);
  }
  void SetCopyMode() override {}
  void SetInvertMode() override {}
  void SetXorMode() override {}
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

// The best of the repeats (the machine may be shared), in microseconds per
// call of `moves` calls.
inline double PerMove(int repeats, int moves, const std::function<void(int)>& move) {
  std::vector<double> t;
  for (int r = 0; r < repeats; ++r) {
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < moves; ++k) move(k);
    t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / moves);
  }
  return *std::min_element(t.begin(), t.end()) * 1e6;
}

// The table of a benchmark run at two sizes: the repeats from the first
// argument (11 unless told), each row with the ratio of its two times last.
inline int ScaleMain(int argc, char** argv, int small, int large, const char* smallHead, const char* largeHead,
                     const std::function<std::vector<double>(int size, int repeats)>& measure,
                     const std::vector<const char*>& labels) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 11;
  if (repeats < 1) repeats = 1;
  try {
    DLayerManager::man.SetDefaults();
    std::vector<double> a = measure(small, repeats), b = measure(large, repeats);
    std::printf("%-34s %12s %12s %8s\n", "", smallHead, largeHead, "ratio");
    for (size_t i = 0; i < labels.size() && i < a.size() && i < b.size(); ++i)
      std::printf("%-34s %12.2f %12.2f %8.2f\n", labels[i], a[i], b[i], b[i] / a[i]);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}

}  // namespace kovbench

#endif
