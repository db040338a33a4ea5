// Benchmark of a net-list block's Auto Net and Auto Text (a program, not a
// test; CI does not run it).
//
//   kovrel_netlistbench [REPEATS]
//
// Sheets of 1,000 and 8,000 placed symbols, each on its own part whose fifth
// pad no symbol pin stands for and whose "ЦЕПИ=" parameter puts that pad into
// one of 50 nets: Auto Net fills the block with one row a part, Auto Text
// describes the rows; beside them the floor, one walk over the rows reading
// their designator, pin and net. Each figure is the best of the repeats of the
// time per row in microseconds; the last column is the ratio of the larger
// block's time to the smaller one's, where 8 is linear and the target at most 10.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_netlistbench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "KovObj.h"
#include "dnetlistmode.h"
#include "dnetlisttext.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sheet {
  std::unique_ptr<DProjectPic> project;
  DNetListPic* block = nullptr;
};

Sheet MakeSheet(int parts) {
  Sheet s;
  s.project.reset(new DProjectPic("bench", false));
  DSymbolPic* symbol = kovbench::MakeSymbol(*s.project);
  DPrtPic* package = kovbench::MakePackage(*s.project);
  DPrtPinProp pad;
  pad.layer = 0;
  pad.pad = 3;
  pad.flags = 7;
  DTextProp text;
  text.height = 500;
  package->Insert(new DPrtPinPic(DPoint(4000, 0), pad, "5", text, text));
  auto* sheet = new DSheetPic("BENCH", "");
  s.project->Insert(sheet);
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  for (int i = 0; i < parts; ++i) {
    std::string param = "ЦЕПИ=N" + std::to_string(i % 50) + "(5)";
    sheet->Insert(
        new DSymImpPic(DPoint((i % 100) * 3000, (i / 100) * 3000), prop, "BENCH", symbol, package, param.c_str()));
  }
  DTextProp blockText;
  blockText.height = 500;
  s.block = new DNetListPic(DPoint(-10000, 0), blockText);
  sheet->Insert(s.block);
  return s;
}

double Best(int repeats, const std::function<void()>& run) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    Clock::time_point t0 = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  Sheet small = MakeSheet(1000), large = MakeSheet(8000);
  struct Case {
    const char* name;
    std::function<void(Sheet&)> run;
  } cases[] = {
      {"floor (read the rows)",
       [](Sheet& s) {
         size_t n = 0;
         NCommon::NString a, b, c;
         for (int i = 0; i < s.block->rows.Count(); ++i) {
           s.block->rows[i].GetIdent(a);
           s.block->rows[i].GetPin(b);
           s.block->rows[i].GetNet(c);
           n += static_cast<size_t>(c.Length());
         }
         if (n == 1) std::puts("");
       }},
      {"Auto Net", [](Sheet& s) { AutoNetRows(*s.block, s.project.get()); }},
      {"Auto Text",
       [](Sheet& s) {
         if (NetListText(CollectNetListEntries(*s.block)).empty()) std::puts("no text");
       }},
  };
  // The rows the floor and Auto Text read.
  AutoNetRows(*small.block, small.project.get());
  AutoNetRows(*large.block, large.project.get());
  std::printf("%-24s %14s %14s %8s\n", "case", "1000 rows us", "8000 rows us", "ratio");
  for (const Case& c : cases) {
    double a = Best(repeats, [&] { c.run(small); });
    double b = Best(repeats, [&] { c.run(large); });
    std::printf("%-24s %14.1f %14.1f %8.2f\n", c.name, a / small.block->rows.Count(), b / large.block->rows.Count(),
                b / a);
  }
  return 0;
}
