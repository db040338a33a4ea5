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
#include "benchmode.h"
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
using kovbench::PerMove;
// No questions are asked on the way.
class BenchWireMode : public DWireMode {
 public:
  using DWireMode::DWireMode;
  int ChooseNetName(const char*, const char*) override { return 1; }
  bool ConfirmUnion() override { return true; }
  bool ConfirmRenameSheets() override { return false; }
};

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
  return kovbench::ScaleMain(argc, argv, 1000, 8000, "1,000 us", "8,000 us",
                             [](int size, int repeats) {
                               Result r = Measure(size, repeats);
                               return std::vector<double>{r.floor, r.idle, r.drawing};
                             },
                             {"floor: one snap search", "move, no wire under way", "move, drawing a wire"});
}
