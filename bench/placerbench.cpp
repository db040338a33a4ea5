// The value placer over large sheets (a program, not a test; CI does not run it).
//
//   kovrel_placerbench [ROUNDS]
//
// One generated sheet of 500, 1,000 and 2,000 placed symbols, the placer run
// over it again and again (each run deletes the texts of the one before):
// microseconds per symbol (median of the rounds, 5 unless told) and, last, the
// 4x/1x ratio, which stays flat when a run is linear in the sheet.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "projectgen.h"
#include "valueplacer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Measure(DSheetPic& sheet, int rounds) {
  std::vector<double> t;
  const int symbols = std::max(1, sheet.symbols.Count());
  // Round 0 warms up and leaves the texts that every later round replaces.
  for (int r = 0; r <= rounds; ++r) {
    auto start = Clock::now();
    PlaceValues(sheet);
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (r > 0) t.push_back(us / symbols);
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  if (rounds < 1) rounds = 1;
  try {
    DLayerManager::man.SetDefaults();
    const int sizes[3] = {500, 1000, 2000};
    double us[3];
    for (int k = 0; k < 3; ++k) {
      kovbench::ProjectShape shape;
      shape.boards = 0;
      shape.sheets = 1;
      shape.symbolsPerSheet = sizes[k];
      DProjectPic project("bench", false);
      kovbench::Generate(project, shape);
      us[k] = Measure(*project.sheets[0], rounds);
    }
    std::printf("symbols     500    1000    2000   (us per symbol)  4x/1x\n");
    std::printf("placer  %7.2f %7.2f %7.2f                    %5.2f\n", us[0], us[1], us[2], us[2] / us[0]);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
