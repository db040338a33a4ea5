// Benchmark of the wire mode's pointer moves (a program, not a test; CI does
// not run it).
//
//   kovrel_wirebench [REPEATS]
//
// Generated sheets of 1,000 and 8,000 placed symbols of four free pins each:
// the pointer moves with no wire under way (the start snaps to the nearest
// wire point or free pin, then the path to the nearest other free pin is
// proposed) and with a wire under way (band and proposal); beside them the
// floor, one bare snap search over the sheet. Each figure is the best of the
// repeats (the machine may be shared) of the time per move in microseconds; the last column is the
// ratio of the larger sheet's time to the smaller one's: every move walks the
// sheet, so 8 is linear, and the target is at most 10.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_wirebench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "benchviews.h"
#include "dautomation.h"
#include "dviewer.h"
#include "dwiremode.h"
#include "projectgen.h"

// The frame's services, which the program defines: nothing to tell here.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

namespace {

using kovbench::BenchViewer;
using kovbench::NullContext;
using Clock = std::chrono::steady_clock;

// No questions are asked on the way.
class BenchWireMode : public DWireMode {
 public:
  using DWireMode::DWireMode;
  int ChooseNetName(const char*, const char*) override { return 1; }
  bool ConfirmUnion() override { return true; }
  bool ConfirmRenameSheets() override { return false; }
};

// The best of the repeats, in microseconds per call of `moves` calls.
double PerMove(int repeats, int moves, const std::function<void(int)>& move) {
  std::vector<double> t;
  for (int r = 0; r < repeats; ++r) {
    Clock::time_point t0 = Clock::now();
    for (int k = 0; k < moves; ++k) move(k);
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count() / moves);
  }
  return *std::min_element(t.begin(), t.end()) * 1e6;
}

struct Result {
  double floor, idle, drawing;
};

Result Measure(int symbols, int repeats) {
  DProjectPic project("bench", false);
  kovbench::ProjectShape shape;
  shape.boards = 0;
  shape.sheets = 1;
  shape.symbolsPerSheet = symbols;
  kovbench::Generate(project, shape);
  DSheetPic* sheet = project.sheets[0];
  auto* viewer = new BenchViewer;
  std::unique_ptr<BenchViewer> holder(viewer);
  viewer->document = sheet;
  auto* mode = new BenchWireMode(viewer, sheet);
  viewer->SetMode(mode);
  NullContext context;
  // Pointer points spread over the symbols' rows (25 to a row, 2000 apart).
  int rows = symbols / 25;
  auto at = [rows](int k) { return DPoint((k * 7 % 25) * 2000 + 700, (k * 13 % rows) * 2000 + 300); };
  const int moves = 50;
  Result r;
  r.floor = PerMove(repeats, moves, [&](int k) {
    DSnapInfo snap = SmartSnap(sheet, at(k), DPoint(), DSnapInfo::spOnWire);
    if (snap.kind < 0) std::printf("!");
  });
  r.idle = PerMove(repeats, moves, [&](int k) { mode->MovePoint(at(k), context); });
  mode->EnterPoint(DPoint(-1000, -1000), context);
  r.drawing = PerMove(repeats, moves, [&](int k) { mode->MovePoint(at(k), context); });
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 11;
  if (repeats < 1) repeats = 1;
  try {
    DLayerManager::man.SetDefaults();
    Result small = Measure(1000, repeats), large = Measure(8000, repeats);
    std::printf("%-30s %12s %12s %8s\n", "", "1,000 us", "8,000 us", "ratio");
    std::printf("%-30s %12.1f %12.1f %8.2f\n", "floor: one snap search", small.floor, large.floor,
                large.floor / small.floor);
    std::printf("%-30s %12.1f %12.1f %8.2f\n", "move, no wire under way", small.idle, large.idle,
                large.idle / small.idle);
    std::printf("%-30s %12.1f %12.1f %8.2f\n", "move, drawing a wire", small.drawing, large.drawing,
                large.drawing / small.drawing);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
