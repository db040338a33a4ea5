// Benchmark of the designator moving mode's pointer moves (a program, not a
// test; CI does not run it).
//
//   kovrel_identbench [REPEATS]
//
// Generated sheets of 1,000 and 8,000 placed symbols: one symbol's designator
// is held and the pointer moves; beside it the floor, the held symbol drawn
// twice (the erase and the draw of a move). Each figure is the best of the
// repeats of the time per move in microseconds; the last column is the ratio
// of the larger sheet's time to the smaller one's. A move redraws only the
// held object, so the target is at most 1.5.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_identbench
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "KovObj.h"
#include "benchmode.h"
#include "dmoveidentmode.h"
#include "projectgen.h"

// The frame's services, which the program defines: nothing to tell here.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

namespace {

using kovbench::PerMove;

struct Result {
  double floor, held;
};

Result Measure(int symbols, int repeats) {
  DProjectPic project("bench", true);
  kovbench::ProjectShape shape;
  shape.boards = 0;
  shape.sheets = 1;
  shape.symbolsPerSheet = symbols;
  kovbench::Generate(project, shape);
  DSheetPic* sheet = project.sheets[0];
  auto* viewer = new kovbench::BenchViewer;
  std::unique_ptr<kovbench::BenchViewer> holder(viewer);
  viewer->document = sheet;
  auto* mode = new DMoveIdentMode(viewer, sheet);
  viewer->SetMode(mode);
  kovbench::NullContext context;
  DSymImpPic* target = sheet->symbols[symbols / 2];
  mode->EnterPoint(target->GetOverRect().Center(), context);
  if (mode->state != DMoveIdentMode::stPlace) throw NCommon::NError(0, "identbench: nothing picked");
  auto at = [](int k) { return DPoint(1000 + (k * 7 % 40) * 50, 1000 + (k * 13 % 40) * 50); };
  const int moves = 2000;
  Result r;
  r.floor = PerMove(repeats, moves, [&](int) {
    mode->symbol->Draw(context);
    mode->symbol->Draw(context);
  });
  r.held = PerMove(repeats, moves, [&](int k) { mode->MovePoint(at(k), context); });
  mode->CancelPoint(DPoint(), context);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  return kovbench::ScaleMain(argc, argv, 1000, 8000, "1,000 us", "8,000 us",
                             [](int size, int repeats) {
                               Result r = Measure(size, repeats);
                               return std::vector<double>{r.floor, r.held};
                             },
                             {"floor: the held symbol drawn twice", "move, designator held"});
}
