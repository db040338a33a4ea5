// Benchmark of the graphic window's paint (a program, not a test; CI does not
// run it; cross build only, run under Wine):
//
//   wine kovrel_paintbench.exe [PAINTS]
//
// A board window of 1280 x 1024 on generated boards of about 10,000 and 20,000
// objects (traces and vias in nets, placed parts), fitted, then painted PAINTS
// times (default 30) in full: the median milliseconds per paint, beside those of
// an empty board. The targets: at most 12 ms for 10,000, the double at most 2.2
// times that.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "KovObj.h"
#include "NWindow.h"
#include "projectgen.h"
#include "userconfig.h"
#include "winbench.h"
#include "wgraphwindow.h"

namespace {

using kovbench::Now;
using kovbench::Pump;

// Median milliseconds of full paints of the board in a fitted window.
double MedianPaint(NWindowClass<WGraphWindow>& cls, NProgram& program, DPlatePic* board, int paints, int* objects) {
  WGraphWindow* w =
      cls.Create("", nullptr, WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0, 1280, 1024, &program);
  if (!w) return -1;
  HWND h = w->GetHWND();
  w->SetUnits(1000.0, DPoint(2500, 2500));
  SendMessageA(h, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(board));
  Pump();
  UpdateWindow(h);
  SendMessageA(h, WM_COMMAND, CM_FITWINDOW, 0);
  UpdateWindow(h);
  std::vector<double> times;
  for (int i = 0; i < paints; ++i) {
    InvalidateRect(h, nullptr, FALSE);
    double start = Now();
    UpdateWindow(h);
    GdiFlush();
    times.push_back(Now() - start);
  }
  struct Count : DownIterator {
    int n = 0;
    bool OnLeaf(DBasePic*) override {
      ++n;
      return true;
    }
  } count;
  count(board);
  *objects = count.n;
  DestroyWindow(h);
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int paints = argc > 1 ? std::atoi(argv[1]) : 30;
  if (paints < 1) paints = 1;
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  UserConfig profile("");
  profile.SetDefaults();
  UserConfig::current = &profile;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  NWindowClass<WGraphWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler);

  // The double board: twice the objects over twice the area.
  DPlatePic* boards[2] = {nullptr, nullptr};
  DProjectPic projects[2] = {DProjectPic("bench", false), DProjectPic("bench2", false)};
  for (int k = 0; k < 2; ++k) {
    kovbench::ProjectShape shape;
    shape.boards = 1;
    shape.tracesPerBoard = 7000 * (k + 1);
    shape.viasPerBoard = 2500 * (k + 1);
    shape.partsPerBoard = 400 * (k + 1);
    shape.netsPerBoard = 100 * (k + 1);
    shape.sheets = 0;
    kovbench::Generate(projects[k], shape);
    for (int i = 0; i < projects[k].boards.Count() && !boards[k]; ++i) boards[k] = projects[k].boards[i];
    if (!boards[k]) {
      std::printf("no board generated\n");
      return 1;
    }
  }
  DPlatePic* empty = new DPlatePic("Пустая", "");
  projects[0].Insert(empty);
  // Interleaved rounds: the machine's load falls on all three alike.
  std::vector<double> ms[3];
  int n[3] = {0, 0, 0};
  DPlatePic* shown[3] = {boards[0], boards[1], empty};
  for (int round = 0; round < 3; ++round)
    for (int k = 0; k < 3; ++k) ms[k].push_back(MedianPaint(cls, program, shown[k], paints, &n[k]));
  for (std::vector<double>& v : ms) std::sort(v.begin(), v.end());
  double one = ms[0][1], two = ms[1][1];
  std::printf(
      "paint 1280x1024, median of %d in 3 rounds: %d objects %.2f ms (target <= 12), %d objects %.2f ms "
      "(%.2fx, target <= 2.2x), empty board %.2f ms\n",
      paints, n[0], one, n[1], two, two / one, ms[2][1]);
  UserConfig::current = nullptr;
  return 0;
}
