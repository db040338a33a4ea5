// Benchmark of the placement mode's smart next-component choice (a program,
// not a test; CI does not run it).
//
//   kovrel_placebench [REPEATS]
//
// A sheet of 500 and one of 4,000 placed symbols, their parts unplaced on the
// board: each choice takes the proposed part and ends its placement, which
// marks it placed and picks the unplaced part whose symbol lies nearest on the
// same sheet. Beside it the floor, one bare pass over the component records
// measuring the distances. Each figure is the best of the repeats of the time
// per choice in microseconds; the last column is the ratio of the larger
// board's time to the smaller one's: a choice walks the records, so 8 is
// linear, and the target is at most 10.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_placebench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "benchmode.h"
#include "dplacemode.h"
#include "dviewer.h"
#include "projectgen.h"

// The frame's services, which the program defines: nothing to tell here.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

namespace {

using Clock = std::chrono::steady_clock;

class BenchViewer : public DViewer {
 public:
  void ResumeMode(DMode*) override {}
  DProp* GetDefProp() override { return &prop; }
  DEnvir* GetViewOptions() override { return &options; }
  DEditor* CreateEditor(const char*, DTextProp*) override { return nullptr; }

  DProp prop;
  DEnvir options;
};

// The dialog is never asked: the smart way.
class BenchPlaceMode : public DPlaceMode {
 public:
  using DPlaceMode::DPlaceMode;
  int AskNext() override { return askClose; }
};

struct Result {
  double floor, choice;
};

Result Measure(int parts, int repeats) {
  DProjectPic project("bench", false);
  DSymbolPic* symbol = kovbench::MakeSymbol(project);
  DPrtPic* package = kovbench::MakePackage(project);
  auto* sheet = new DSheetPic("S1", "");
  project.Insert(sheet);
  // Symbols in rows of 50, 2000 apart, in a scrambled order of numbers.
  for (int i = 0; i < parts; ++i) {
    DSymImpProp prop;
    auto* placed = new DSymImpPic(DPoint(i % 50 * 2000, i / 50 * 2000), prop, "COMP", symbol, package, "");
    sheet->Insert(placed);
    placed->SetIdentInfo("DD", (i * 7919) % parts + 1, 0);
  }
  auto* board = dynamic_cast<DPlatePic*>(project.FindObject(DSheetPic::defaultBoard));
  if (!board) throw NCommon::NError(0, "no board");
  std::unique_ptr<BenchViewer> viewer(new BenchViewer);
  viewer->document = board;
  auto* mode = new BenchPlaceMode(viewer.get(), board);
  viewer->SetMode(mode);
  const int choices = 50;
  Result r{1e30, 1e30};
  for (int k = 0; k < repeats; ++k) {
    mode->BuildRecords();
    mode->nextName = "DD1";
    Clock::time_point t0 = Clock::now();
    for (int c = 0; c < choices; ++c) {
      mode->TakeByName(mode->nextName.Text());
      mode->PlaceDone();
    }
    int placed = 0;
    for (const DPlaceRecord& rec : mode->dialog.records) placed += rec.placed;
    // Every choice must have found its part: the walk is then the smart one.
    if (placed != choices) throw NCommon::NError(0, "a proposed part was not found");
    r.choice = std::min(r.choice, std::chrono::duration<double>(Clock::now() - t0).count() / choices * 1e6);
    t0 = Clock::now();
    double sum = 0;
    for (int c = 0; c < choices; ++c)
      for (const DPlaceRecord& rec : mode->dialog.records)
        if (!rec.placed && rec.sheet == mode->dialog.records[0].sheet)
          sum +=
              rec.symbol.GetDistance(mode->dialog.records[static_cast<size_t>(c) % mode->dialog.records.size()].symbol);
    r.floor = std::min(r.floor, std::chrono::duration<double>(Clock::now() - t0).count() / choices * 1e6);
    if (sum < 0) std::printf("!");
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  return kovbench::ScaleMain(argc, argv, 500, 4000, "500 us", "4,000 us",
                             [](int size, int repeats) {
                               Result r = Measure(size, repeats);
                               return std::vector<double>{r.floor, r.choice};
                             },
                             {"floor: one pass of distances", "smart next-component choice"});
}
