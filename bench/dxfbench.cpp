// DXF export of large boards (a program, not a test; CI does not run it).
//
//   kovrel_dxfbench [ROUNDS]
//
// One generated board of 2,000 placed parts and 5,000 traces, then twice and
// four times that, exported in R12 and R2000 into a memory file: microseconds
// per written entity (median of the rounds, 5 unless told) and, last on each
// row, the 4x/1x ratio, which stays flat when the export is linear.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "dxflayout.h"
#include "dxfoutput.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

// Records of group 0 outside the sections' frame: the entities of the file.
int Entities(const char* p, int length) {
  const char* end = p + length;
  int n = 0;
  bool code = true, zero = false;
  for (const char* line = p; line < end;) {
    const char* eol = line;
    while (eol + 1 < end && !(eol[0] == '\r' && eol[1] == '\n')) ++eol;
    if (code) {
      zero = eol - line == 1 && line[0] == '0';
    } else if (zero) {
      n += eol - line == 4 && std::equal(line, eol, "LINE");
      n += eol - line == 4 && std::equal(line, eol, "TEXT");
      n += eol - line == 6 && (std::equal(line, eol, "INSERT") || std::equal(line, eol, "CIRCLE"));
    }
    code = !code;
    line = eol + 2;
  }
  return n;
}

// Median microseconds per entity of the export of the board.
double Measure(DPlatePic& board, int version, int rounds) {
  std::vector<double> t;
  int entities = 1;
  // Round 0 warms up and counts.
  for (int r = 0; r <= rounds; ++r) {
    NCommon::NMemoryFile f(1 << 20, 1 << 20);
    dxfOut.Open(f, version);
    auto start = Clock::now();
    DxfExportBoard(board);
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (r == 0)
      entities = std::max(1, Entities(f.Data(), f.Length()));
    else
      t.push_back(us);
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2] / entities;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  if (rounds < 1) rounds = 1;
  try {
    DLayerManager::man.SetDefaults();
    const int factors[3] = {1, 2, 4};
    double us[2][3];
    for (int k = 0; k < 3; ++k) {
      // Scaled multiplies boards: the size of the one board is set here.
      kovbench::ProjectShape shape;
      shape.boards = 1;
      shape.partsPerBoard = 2000 * factors[k];
      shape.tracesPerBoard = 5000 * factors[k];
      shape.viasPerBoard = 0;
      shape.sheets = 0;
      DProjectPic project("bench", false);
      kovbench::Generate(project, shape);
      for (int v = 0; v < 2; ++v) us[v][k] = Measure(*project.boards[0], v == 0 ? dxfR12 : dxfR2000, rounds);
    }
    std::printf("%-8s %14s %14s %14s %8s\n", "us/entity", "2,000 parts", "4,000 parts", "8,000 parts", "4x/1x");
    const char* names[2] = {"R12", "R2000"};
    for (int v = 0; v < 2; ++v)
      std::printf("%-9s %14.3f %14.3f %14.3f %8.2f\n", names[v], us[v][0], us[v][1], us[v][2], us[v][2] / us[v][0]);
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
