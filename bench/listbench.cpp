// Benchmark of the element list (a program, not a test; CI does not run it).
//
//   kovrel_listbench [REPEATS]
//
// Boards of 500 and 4,000 placed parts (symbols placed on a sheet, each with a
// designation and a list text, runs of equal texts among them): the kind-0 list
// merged into a template and written into memory. Each figure is the median of
// the repeats in milliseconds; the last column is the ratio of the larger
// board's time to the smaller one's: eight times the parts should cost at most
// ten times the time.
// Build it optimised and without sanitizers for real numbers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/bench --target kovrel_listbench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KovObj.h"
#include "dflisting.h"
#include "dlayermanager.h"
#include "projectgen.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kTemplate =
    "{\\rtf1\\ansi\\ansicpg1251 \\par\n"
    "_d1_\\par\n\\trowd\\cellx2000\\cellx8000\\cellx9000\\pard\\intbl _id_\\cell _name_\\cell _num_\\cell\\row\n_u1_\n"
    "_d3_\\par\n\\trowd\\cellx2000\\cellx8000\\cellx9000\\pard\\intbl _id_\\cell _name_\\cell "
    "_num_\\cell\\row\n_u3_\n}";

// n placed symbols on one sheet, their parts on the default board: five
// prefixes, texts in runs of three.
void Fill(DProjectPic& project, int n) {
  DSymbolPic* symbol = kovbench::MakeSymbol(project);
  DPrtPic* package = kovbench::MakePackage(project);
  auto* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  const char* prefixes[] = {"R", "C", "DD", "VT", "XS"};
  for (int i = 0; i < n; ++i) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    std::string param = "Перечень=Элемент " + std::to_string(i / 3 % 200) + "\r\n";
    auto* placed =
        new DSymImpPic(DPoint((i % 100) * 3000, (i / 100) * 3000), prop, "COMP", symbol, package, param.c_str());
    sheet->Insert(placed);
    placed->SetIdentInfo(prefixes[i % 5], i / 5 + 1, 0);
  }
}

double Median(int n, int repeats, int* bytes) {
  DLayerManager::man.SetDefaults();
  DProjectPic project("bench", false);
  Fill(project, n);
  NCommon::NVector<ListGroup> groups(0, 20);
  const char groupText[] = "R;Резисторы;Резистор\nC;Конденсаторы;Конденсатор\nDD;Микросхемы;Микросхема\n";
  ReadListGroups(groupText, static_cast<int>(sizeof groupText - 1), groups);
  std::vector<double> t;
  for (int i = 0; i < repeats; ++i) {
    Clock::time_point t0 = Clock::now();
    NCommon::NReport report(kTemplate);
    DEnumCreator creator(report, groups);
    project.boards.ForEach(creator);
    report.ClearMarks();
    NCommon::NMemoryFile out(0, 1 << 16);
    report.Save(out);
    t.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    *bytes = out.Length();
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2] * 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  int small = 0, large = 0;
  double a = Median(500, repeats, &small);
  double b = Median(4000, repeats, &large);
  std::printf("element list   500 parts %9.3f ms  %8d bytes\n", a, small);
  std::printf("element list  4000 parts %9.3f ms  %8d bytes  ratio %.2f\n", b, large, a > 0 ? b / a : 0.0);
  return 0;
}
