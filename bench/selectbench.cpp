// Benchmark of the select mode (a program, not a test; CI does not run it).
//
//   kovrel_selectbench [REPEATS]
//
// On generated sheets of 1,000, 10,000 and 100,000 objects (lines, rectangles
// and wires in nets of ten, on a square grid) it times the hit test under the
// pointer, a click that selects one object, a band over everything and the
// release of that band's selection, and at last the deletion of everything
// selected and its undo (timed once). Each figure is the best of the repeats,
// also given per object: the walks are linear when the "ns/obj" columns stay
// flat across sizes. Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_selectbench
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "KovObj.h"
#include "benchviews.h"
#include "dautomation.h"
#include "dviewer.h"
#include "mselect.h"

// The frame's services, which the program defines: nothing to tell here.
int DAutomation(int, int, int, void*) { return 0; }
void ShowGuideHint(const char*) {}

namespace {

using kovbench::BenchViewer;
using kovbench::NullContext;
using Clock = std::chrono::steady_clock;

const int kCell = 1000;

// n objects, one per grid cell of kCell: eight lines, one rectangle and one
// wire in every ten; the wires in nets of ten.
DSheetPic* Generate(DProjectPic& project, int n, int& side) {
  auto* sheet = new DSheetPic("Bench", "");
  project.Insert(sheet);
  side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  DLineProp prop(10, 0, 0);
  DSheetNetPic* net = nullptr;
  int wires = 0;
  for (int i = 0; i < n; ++i) {
    int x = (i % side) * kCell, y = (i / side) * kCell;
    switch (i % 10) {
      case 8: sheet->Insert(new DRectPic(DPoint(x, y), DPoint(x + 600, y + 600), prop)); break;
      case 9: {
        if (wires % 10 == 0) {
          char name[16];  // room for any int: the names made here stay within a net's 7
          std::snprintf(name, sizeof name, "B%d", wires / 10);
          net = sheet->CreateNet(name);
        }
        ++wires;
        net->Insert(new DWirePic(DPoint(x, y), DPoint(x + 600, y), prop));
        break;
      }
      default: sheet->Insert(new DLinePic(DPoint(x, y), DPoint(x + 600, y), prop)); break;
    }
  }
  return sheet;
}

// The best of the repeats, in seconds; setup runs untimed before each.
double Best(int repeats, const std::function<void()>& setup, const std::function<void()>& timed) {
  double best = 1e30;
  for (int r = 0; r < repeats; ++r) {
    setup();
    Clock::time_point t0 = Clock::now();
    timed();
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

void Row(const char* what, int n, double seconds, int calls) {
  double per = seconds / calls;
  std::printf("  %-28s %10.3f ms %10.2f ns/obj\n", what, per * 1e3, per * 1e9 / n);
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 3;
  if (repeats < 1) repeats = 1;
  // A journal that holds the deletion of everything, so that its undo is real work.
  static DEnvir journal;
  if (DEnvir::envir) journal = *DEnvir::envir;
  journal.undoSize = 64 << 20;
  DEnvir::envir = &journal;
  try {
    DLayerManager::man.SetDefaults();
    for (int n : {1000, 10000, 100000}) {
      DProjectPic project("bench", true);
      int side = 0;
      DSheetPic* sheet = Generate(project, n, side);
      auto* viewer = new BenchViewer;
      std::unique_ptr<BenchViewer> holder(viewer);
      viewer->document = sheet;
      auto* mode = new DSelectMode(viewer, sheet);
      viewer->SetSelectMode(mode);
      NullContext context;
      const int probes = 20;
      DPoint far(-5 * kCell, -5 * kCell);
      std::printf("%d objects\n", n);

      // The hit test of every pointer move, with the description in the prompt.
      double hit = Best(
          repeats, [] {},
          [&] {
            for (int k = 0; k < probes; ++k)
              mode->CheckPoint(DPoint((k * 7 % side) * kCell + 300, (k * 3 % side) * kCell));
          });
      Row("hit test", n, hit, probes);

      // A click on one object: release, select under the point, bar, hit test.
      double click = Best(
          repeats, [] {},
          [&] {
            for (int k = 0; k < probes; ++k)
              mode->EnterPoint(DPoint((k * 11 % side) * kCell + 300, (k * 5 % side) * kCell), context);
          });
      Row("click selection", n, click, probes);

      DPoint corner(side * kCell, side * kCell);
      auto release = [&] { mode->EnterPoint(far, context); };
      double band = Best(repeats, release, [&] {
        mode->BeginDrag(far, context);
        mode->EndDrag(corner, context);
      });
      if (mode->selection.Count() != n) std::printf("  (band selected %d)\n", mode->selection.Count());
      Row("band over everything", n, band, 1);

      auto selectAll = [&] { mode->KeyCommand(DK_SELECTALL, context); };
      double freed = Best(repeats, selectAll, release);
      Row("release of everything", n, freed, 1);

      // Last: the deletion of everything selected, as one undoable action.
      selectAll();
      Clock::time_point t0 = Clock::now();
      project.undo->BeginAction();
      mode->selection.DeleteAll();
      project.undo->EndAction("bench");
      Row("delete of everything", n, std::chrono::duration<double>(Clock::now() - t0).count(), 1);
      // And its undo, which puts every object back in its place.
      t0 = Clock::now();
      project.undo->Undo();
      Row("undo of the deletion", n, std::chrono::duration<double>(Clock::now() - t0).count(), 1);
    }
    DLayerManager::man.SetDefaults();
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d: %s\n", e.code, e.text ? e.text : "");
    return 1;
  }
  return 0;
}
