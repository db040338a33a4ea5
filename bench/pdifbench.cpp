// PDIF export of large boards (a program, not a test; CI does not run it).
//
//   kovrel_pdifbench [ROUNDS]
//
// One generated board of 5,000 traces with its vias and parts, then twice and
// four times that, written by SaveBoard into a memory file: microseconds per
// board object (median of the rounds, 5 unless told) and, last, the 4x/1x
// ratio, which stays flat when the export is linear.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "duseroperator.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

int Objects(DPlatePic& board) {
  int n = board.parts.Count();
  for (DPlateNetPic* net : board.nets) n += net->roads.Count();
  return std::max(1, n);
}

double Measure(DPlatePic& board, int rounds) {
  std::vector<double> t;
  // Round 0 warms up.
  for (int r = 0; r <= rounds; ++r) {
    NCommon::NMemoryFile f(1 << 20, 1 << 20);
    DUserOperator w;
    FillPdifLayerNames(w.layerNames);
    w.Open(f);
    auto start = Clock::now();
    w.SaveBoard(board, "bench.pcb");
    w.Finish();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (r > 0) t.push_back(us);
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2] / Objects(board);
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
      shape.sheets = 0;
      DProjectPic project("bench", false);
      kovbench::Generate(project, shape);
      us[k] = Measure(*project.boards[0], rounds);
    }
    std::printf("%-9s %14s %14s %14s %8s\n", "us/object", "5,000 traces", "10,000 traces", "20,000 traces", "4x/1x");
    std::printf("%-9s %14.3f %14.3f %14.3f %8.2f\n", "SaveBoard", us[0], us[1], us[2], us[2] / us[0]);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
