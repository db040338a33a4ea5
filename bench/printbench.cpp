// Benchmark of the graphic print (a program, not a test; CI does not run it;
// cross build only, run under Wine):
//
//   wine kovrel_printbench.exe [RUNS]
//
// Generated boards at one eighth and at the full shape, each printed fitted
// on one A4 page of the tests' print target (300 dpi, no files written) RUNS
// times (default 5): the median milliseconds of a whole job, one line a case,
// the ratio to the eighth last. The target: the full board at most 10 times
// the eighth.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KovObj.h"
#include "NMemory.h"
#include "NPrinter.h"
#include "NWindow.h"
#include "dprintlayout.h"
#include "mwselectprint.h"
#include "projectgen.h"
#include "testprinttarget.h"
#include "userconfig.h"
#include "winbench.h"
#include "wdprint.h"
#include "wgraphwindow.h"

namespace {

using kovbench::Now;
using kovbench::Pump;

struct Result {
  double ms = -1;
  int objects = 0, pages = 0;
};

// Median milliseconds of a print job of the whole board, fitted on one page.
Result MedianPrint(NWindowClass<WGraphWindow>& cls, NProgram& program, NPrinter& printer, DPlatePic* board, int runs) {
  Result r;
  WGraphWindow* w = cls.Create("", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 640, 480, &program);
  if (!w) return r;
  HWND h = w->GetHWND();
  w->SetUnits(1000.0, DPoint(2500, 2500));
  SendMessageA(h, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(board));
  Pump();
  PrintSettings& s = PrintSettings::current;
  s = PrintSettings();
  DRect over = board->GetOverRect();
  s.whole[0] = s.area[0] = over.x1 / 1000.0;
  s.whole[1] = s.area[1] = over.y1 / 1000.0;
  s.whole[2] = s.area[2] = over.x2 / 1000.0;
  s.whole[3] = s.area[3] = over.y2 / 1000.0;
  s.document = board;
  s.pageWidthP = TestPrintTarget::widthMM;
  s.pageHeightP = TestPrintTarget::heightMM;
  s.scale = DPrintLayout::FitScale(s.area[0], s.area[1], s.area[2], s.area[3], s.pageWidthP, s.pageHeightP);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    TestPrintTarget target;
    WinSelectPrintMode mode(w, board, 1000.0, w, &printer, &target);
    double start = Now();
    mode.Print();
    times.push_back(Now() - start);
    r.pages = target.pages;
  }
  struct Count : DownIterator {
    int n = 0;
    bool OnLeaf(DBasePic*) override {
      ++n;
      return true;
    }
  } count;
  count(board);
  r.objects = count.n;
  DestroyWindow(h);
  std::sort(times.begin(), times.end());
  r.ms = times[times.size() / 2];
  return r;
}

// One board of the generator's shape, its every count times the factor.
DPlatePic* Board(DProjectPic& project, double factor) {
  kovbench::ProjectShape shape;
  shape.boards = 1;
  shape.sheets = 0;
  shape.tracesPerBoard = static_cast<int>(shape.tracesPerBoard * factor);
  shape.viasPerBoard = static_cast<int>(shape.viasPerBoard * factor);
  shape.partsPerBoard = static_cast<int>(shape.partsPerBoard * factor);
  shape.netsPerBoard = std::max(1, static_cast<int>(shape.netsPerBoard * factor));
  kovbench::Generate(project, shape);
  return project.boards.Count() ? project.boards[0] : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  if (runs < 1) runs = 1;
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  UserConfig profile("");
  profile.SetDefaults();
  UserConfig::current = &profile;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  NWindowClass<WGraphWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler);
  NPrinter printer;
  {
    NLockMemory<DEVMODEA> mode(printer);
    std::strcpy(reinterpret_cast<char*>(mode->dmDeviceName), "bench");
    mode->dmOrientation = DMORIENT_PORTRAIT;
    mode->dmCopies = 1;
  }
  DProjectPic small("bench", false), large("bench", false);
  DPlatePic* eighth = Board(small, 0.125);
  DPlatePic* full = Board(large, 1.0);
  if (!eighth || !full) {
    std::printf("no board generated\n");
    return 1;
  }
  Result a = MedianPrint(cls, program, printer, eighth, runs);
  Result b = MedianPrint(cls, program, printer, full, runs);
  std::printf("print one page, median of %d: eighth board %d objects %d page(s) %.2f ms, ratio 1.00\n", runs, a.objects,
              a.pages, a.ms);
  std::printf("print one page, median of %d: full board %d objects %d page(s) %.2f ms, ratio %.2f (target <= 10)\n",
              runs, b.objects, b.pages, b.ms, a.ms > 0 ? b.ms / a.ms : 0.0);
  UserConfig::current = nullptr;
  return 0;
}
