// Benchmark of undo on large boards (a program, not a test; CI does not run it).
//
//   kovrel_undobench [REPEATS]
//
// Boards of 1,000 and 10,000 placed parts, four parts to a net on their first
// pin, beside a second board of the same size: one part is moved and the move
// undone, and one pin of it is taken off its net and the change undone. Each
// figure is the median of the repeats in microseconds; the last column is the
// ratio of the larger board's time to the smaller one's, near 1 when an undo
// costs what the action touched and not what the project holds.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_undobench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "KovObj.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

// A board of n parts on nets of four.
DPlatePic* Board(DProjectPic& project, DPrtPic* package, const char* name, int n,
                 NCommon::NPointerVector<DPrtImpPic>* placed) {
  auto* board = new DPlatePic(name, "");
  project.Insert(board);
  int side = 1;
  while (side * side < n) ++side;
  for (int i = 0; i < n; ++i) {
    DPrtImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    prop.side = 1;
    auto* part = new DPrtImpPic(DPoint((i % side) * 10000, (i / side) * 10000), prop, package, 0);
    board->Insert(part);
    if (placed) placed->Add(part);
    char net[8];
    std::snprintf(net, sizeof net, "P%d", i / 4 % 100000);
    part->PinConnect(0, net);
  }
  return board;
}

// Median microseconds of one action and its undo.
double ActionAndUndo(DProjectPic& project, int repeats, const std::function<void()>& action) {
  std::vector<double> t;
  for (int i = 0; i < repeats; ++i) {
    Clock::time_point t0 = Clock::now();
    project.undo->BeginAction();
    action();
    project.undo->EndAction("bench");
    project.undo->Undo();
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2] * 1e6;
}

struct Result {
  double move, pin;
};

Result Measure(int n, int repeats) {
  DProjectPic project("bench", true);
  DPrtPic* package = kovbench::MakePackage(project);
  NCommon::NPointerVector<DPrtImpPic> placed(n, 16, false);
  Board(project, package, "Плата", n, &placed);
  Board(project, package, "Плата 2", n, nullptr);
  DPrtImpPic* part = placed[n / 2];
  Result r;
  r.move = ActionAndUndo(project, repeats, [&] {
    part->SaveState();
    part->Move(DPoint(2500, 0));
  });
  r.pin = ActionAndUndo(project, repeats, [&] { part->PinDisconnect(0); });
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 101;
  if (repeats < 1) repeats = 1;
  try {
    DLayerManager::man.SetDefaults();
    Result small = Measure(1000, repeats), large = Measure(10000, repeats);
    std::printf("%-26s %12s %12s %8s\n", "", "1,000 us", "10,000 us", "ratio");
    std::printf("%-26s %12.1f %12.1f %8.2f\n", "part move + undo", small.move, large.move, large.move / small.move);
    std::printf("%-26s %12.1f %12.1f %8.2f\n", "pin off its net + undo", small.pin, large.pin, large.pin / small.pin);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
