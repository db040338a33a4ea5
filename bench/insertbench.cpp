// Benchmark of the part insertion mode's board fragments (a program, not a
// test; CI does not run it).
//
//   kovrel_insertbench [REPEATS]
//
// A source board of 1,000 and of 10,000 objects (placed parts and lines, half
// each, beside nets of traces the fragment leaves) is inserted by one click of
// the mode into a board already holding as many, as its one undo action, and
// the action undone. Beside them the floor: the copies made and dropped
// without the board. Each figure is the best of the repeats (the machine may
// be shared) of the time per object in microseconds; the last column is the
// ratio of the larger fragment's time per object to the smaller one's, near 1
// when an insertion is linear, and the target is at most 2.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_insertbench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "benchmode.h"
#include "dautomation.h"
#include "dnetcopyiterator.h"
#include "dprtimpmode.h"
#include "dviewer.h"
#include "projectgen.h"

// The frame's services, which the program defines: nothing to tell here.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

namespace {

using kovbench::BenchViewer;
using kovbench::NullContext;
using Clock = std::chrono::steady_clock;

// The browse step hands over the fragment once; the copies go through the
// windows' copy iterator.
class BenchPrtImpMode : public DPrtImpMode {
 public:
  using DPrtImpMode::DPrtImpMode;
  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override {
    return new DNetCopyIterator(target, document, DPoint(dx, dy));
  }
  bool BrowseObject() override {
    fragment = next;
    next = nullptr;
    return fragment != nullptr;
  }
  DSelectorPic* next = nullptr;
};

// The floor's visit: what the fragment copies, copied and dropped.
class CopyAndDrop : public DBaseIterator<DGraphObjectPic> {
 public:
  bool operator()(DGraphObjectPic* object) override {
    if (DNetCopyIterator::IsCopiedType(object->GetObjType())) DBasePic::Dispose(object->Copy());
    return true;
  }
};

// n objects, parts and lines by turns on a square, and a net of n / 10 traces.
void Fill(DPlatePic& board, DPrtPic* package, int n) {
  int side = 1;
  while (side * side < n) ++side;
  DPrtImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
  DLineProp line(10, 0, 0);
  for (int i = 0; i < n; ++i) {
    DPoint at((i % side) * 5000, (i / side) * 5000);
    if (i % 2)
      board.Insert(new DLinePic(at, DPoint(at.x + 2000, at.y), line));
    else
      board.Insert(new DPrtImpPic(at, placement, package, 0));
  }
  auto* net = new DPlateNetPic("N1");
  board.Insert(net);
  DRoadProp road(250, 11);
  for (int i = 0; i < n / 10; ++i) net->Insert(new DTrasePic(DPoint(0, i * 100), DPoint(1000, i * 100), road));
}

// The best of the repeats in microseconds per object.
double PerObject(int repeats, int n, const std::function<void()>& run) {
  std::vector<double> t;
  for (int r = 0; r < repeats; ++r) {
    Clock::time_point t0 = Clock::now();
    run();
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count() / n);
  }
  return *std::min_element(t.begin(), t.end()) * 1e6;
}

struct Result {
  double floor, insert, undo;
};

Result Measure(int n, int repeats) {
  // A ring that holds the largest fragment's action, so that its undo is measured.
  DEnvir envir;
  envir.undoSize = 64 << 20;
  DEnvir* saved = DEnvir::envir;
  DEnvir::envir = &envir;
  DProjectPic project("bench", true);
  DEnvir::envir = saved;
  DPrtPic* package = kovbench::MakePackage(project);
  auto* source = new DPlatePic("Источник", "");
  project.Insert(source);
  Fill(*source, package, n);
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  Fill(*board, package, n);
  auto* viewer = new BenchViewer;
  std::unique_ptr<BenchViewer> holder(viewer);
  viewer->document = board;
  auto* mode = new BenchPrtImpMode(viewer, board);
  auto* fragment = new DSelectorPic(false);
  SelectAllIterator all(*fragment);
  all(source);
  mode->next = fragment;
  viewer->SetMode(mode);
  NullContext context;
  DUndo* undo = project.GetUndo();
  Result r;
  r.floor = PerObject(repeats, n, [&] {
    CopyAndDrop copies;
    ForEachSelected(*fragment, copies);
  });
  std::vector<double> inserts, undos;
  for (int k = 0; k < repeats; ++k) {
    Clock::time_point t0 = Clock::now();
    mode->EnterPoint(DPoint(1000000, 0), context);
    Clock::time_point t1 = Clock::now();
    undo->Undo();
    Clock::time_point t2 = Clock::now();
    inserts.push_back(std::chrono::duration<double>(t1 - t0).count() / n);
    undos.push_back(std::chrono::duration<double>(t2 - t1).count() / n);
  }
  r.insert = *std::min_element(inserts.begin(), inserts.end()) * 1e6;
  r.undo = *std::min_element(undos.begin(), undos.end()) * 1e6;
  if (board->parts.Count() != (n + 1) / 2) std::fprintf(stderr, "the undo left %d parts\n", board->parts.Count());
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
  if (repeats < 1) repeats = 1;
  try {
    DLayerManager::man.SetDefaults();
    Result small = Measure(1000, repeats), large = Measure(10000, repeats);
    std::printf("%-32s %12s %12s %8s\n", "us per object", "1,000", "10,000", "ratio");
    std::printf("%-32s %12.3f %12.3f %8.2f\n", "floor: copies made and dropped", small.floor, large.floor,
                large.floor / small.floor);
    std::printf("%-32s %12.3f %12.3f %8.2f\n", "fragment inserted", small.insert, large.insert,
                large.insert / small.insert);
    std::printf("%-32s %12.3f %12.3f %8.2f\n", "its undo", small.undo, large.undo, large.undo / small.undo);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
