// Autorouter link on large boards (a program, not a test; CI does not run it).
//
//   kovrel_routebench [ROUNDS]
//
// One generated board of 5,000 traces, then twice and four times that, made
// ready for the autorouter so that preparation asks nothing: microseconds per
// board object of PrepareBoard (median of the rounds, 5 unless told) and, last
// on the row, the 4x/1x ratio, which stays flat when preparation is linear.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "projectgen.h"
#include "specprepare.h"

namespace {

using Clock = std::chrono::steady_clock;

// Says nothing; a question is a fault of the generated board.
class Silent : public SpecDialogue {
 public:
  void Log(const char*) override {}
  bool Ask(Owner, const char* text) override { return Fail(text); }
  void Error(Owner, const char* text) override { Fail(text); }
  bool Fail(const char* text) {
    std::fprintf(stderr, "unexpected box: %s\n", text);
    std::exit(1);
  }
};

void AddStack(DProjectPic& project, DPlatePic& board, int type, int layer) {
  char name[32];
  std::snprintf(name, sizeof name, "STACK%d", type);
  auto* stack = new DPrtPic(name, "");
  project.Insert(stack);
  DLineProp line(0, 0, layer);
  stack->Insert(new DCirclePic(DPoint(0, 0), 400, line));
  DPadAssotiation entry;
  entry.pinType = type;
  entry.pad = stack;
  board.padTable.Add(entry);
  ++stack->useCount;
}

// A board that passes every check: unique designators, an outline, a routing
// boundary, pad stacks for the pads and the vias.
void MakeReady(DProjectPic& project, DPlatePic& board) {
  DLayerManager& m = DLayerManager::man;
  int pads = m.NeedLayer("Площадки");
  int outline = m.NeedLayer("Контур платы");
  int boundary = m.NeedLayer("Границы трассировки");
  for (int i = 0; i < board.parts.Count(); ++i) {
    board.parts[i]->prefix = "D";
    board.parts[i]->identNumber = i + 1;
  }
  DRect over = board.GetOverRect();
  DLineProp onOutline(0, 0, outline), onBoundary(0, 0, boundary);
  board.Insert(new DRectPic(DPoint(over.x1, over.y1), DPoint(over.x2, over.y2), onOutline));
  board.Insert(new DRectPic(DPoint(over.x1, over.y1), DPoint(over.x2, over.y2), onBoundary));
  AddStack(project, board, 3, pads);
  AddStack(project, board, 0, pads);
}

int Objects(DPlatePic& board) {
  int n = board.graphics.Count() + board.parts.Count() + board.nets.Count();
  for (DPlateNetPic* net : board.nets) n += net->roads.Count();
  return n;
}

double Measure(DPlatePic& board, int rounds) {
  Silent silent;
  SpecPrepare prepare(silent);
  std::vector<double> t;
  for (int r = 0; r <= rounds; ++r) {
    auto start = Clock::now();
    if (!prepare.PrepareBoard(&board)) std::exit(1);
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (r > 0) t.push_back(us);
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2] / std::max(1, Objects(board));
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  if (rounds < 1) rounds = 1;
  try {
    DLayerManager::man.SetDefaults();
    const int factors[3] = {1, 2, 4};
    double us[3];
    for (int k = 0; k < 3; ++k) {
      kovbench::ProjectShape shape;
      shape.boards = 1;
      shape.tracesPerBoard = 5000 * factors[k];
      shape.viasPerBoard = 2000 * factors[k];
      shape.partsPerBoard = 500 * factors[k];
      shape.netsPerBoard = 100 * factors[k];
      shape.sheets = 0;
      std::unique_ptr<DProjectPic> project(new DProjectPic("bench", false));
      kovbench::Generate(*project, shape);
      DPlatePic& board = *project->boards[0];
      MakeReady(*project, board);
      us[k] = Measure(board, rounds);
    }
    std::printf("%-14s %10s %10s %10s %8s\n", "us per object", "1x", "2x", "4x", "4x/1x");
    std::printf("%-14s %10.4f %10.4f %10.4f %8.2f\n", "PrepareBoard", us[0], us[1], us[2], us[2] / us[0]);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
