// Benchmark of the graphic window's paint (a program, not a test; CI does not
// run it; cross build only, run under Wine):
//
//   wine kovrel_paintbench.exe [PAINTS]
//
// A board window of 1280 x 1024 on a generated board of about 10,000 objects
// (traces and vias in nets, placed parts), fitted, then painted PAINTS times
// (default 30) in full: the median milliseconds per paint, beside those of an
// empty board. The target is at most 16 ms.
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

  DProjectPic project("bench", false);
  kovbench::ProjectShape shape;
  shape.boards = 1;
  shape.tracesPerBoard = 7000;
  shape.viasPerBoard = 2500;
  shape.partsPerBoard = 400;
  shape.netsPerBoard = 100;
  shape.sheets = 0;
  kovbench::Generate(project, shape);
  DPlatePic* full = nullptr;
  for (int i = 0; i < project.boards.Count() && !full; ++i) full = project.boards[i];
  DPlatePic* empty = new DPlatePic("Пустая", "");
  project.Insert(empty);
  if (!full) {
    std::printf("no board generated\n");
    return 1;
  }
  int n = 0, none = 0;
  double fullMs = MedianPaint(cls, program, full, paints, &n);
  double emptyMs = MedianPaint(cls, program, empty, paints, &none);
  std::printf("paint 1280x1024, median of %d: %d objects %.2f ms, empty board %.2f ms (target <= 16 ms)\n", paints, n,
              fullMs, emptyMs);
  UserConfig::current = nullptr;
  return 0;
}
