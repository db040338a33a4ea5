// Benchmark of the layer and font table merge (a program, not a test; CI does
// not run it). Loads project files that hold only tables of growing size, into
// an emptied global table and behind the defaults, and prints the time per
// record: a linear merge keeps the "us/rec" columns flat across the sizes.
//
//   kovrel_tablebench [REPEATS]
//
// Build it optimised and without sanitizers for real numbers (see projectbench.cpp).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KovObj.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<char>;

void Put32(Bytes& b, int32_t v) {
  char raw[4];
  std::memcpy(raw, &v, 4);
  b.insert(b.end(), raw, raw + 4);
}

// A version-11 file: layers named "L<i>" with every distinct-th name repeated,
// fonts "F<i>", no documents.
Bytes TablesFile(int layers, int distinct, int fonts) {
  Bytes b;
  Put32(b, 11);
  Put32(b, 0);
  Put32(b, 0);  // no creator
  Put32(b, layers);
  Put32(b, DLayerManager::growth);
  for (int i = 0; i < layers; ++i) {
    DLayer l;
    std::memset(&l, 0, sizeof l);
    l.SetName(("L" + std::to_string(i % distinct)).c_str());
    l.state = DLayer::active;
    l.remap = -1;
    l.pair = -1;
    const char* raw = reinterpret_cast<const char*>(&l);
    b.insert(b.end(), raw, raw + sizeof l);
  }
  Put32(b, fonts);
  Put32(b, DFontManager::growth);
  for (int i = 0; i < fonts; ++i) {
    DFont f;
    std::memset(&f, 0, sizeof f);
    std::snprintf(f.name, sizeof f.name, "F%d", i);
    std::snprintf(f.face, sizeof f.face, "Arial");
    const char* raw = reinterpret_cast<const char*>(&f);
    b.insert(b.end(), raw, raw + sizeof f);
  }
  Put32(b, 0);  // remark
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  return b;
}

// Best time of the repeats, in seconds.
double TimeLoad(const Bytes& file, bool emptied, int repeats) {
  double best = 1e30;
  for (int r = 0; r < repeats; ++r) {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    if (emptied) {
      DLayerManager::man.Flush();
      DFontManager::man.Flush();
    }
    NCommon::NMemoryFile f(static_cast<int>(file.size()), 4096);
    f.Write(file.data(), static_cast<int>(file.size()));
    f.Seek(0, 0);
    DProjectPic project("", false);
    DStream stream(f);
    auto start = Clock::now();
    project.Load(stream);
    double s = std::chrono::duration<double>(Clock::now() - start).count();
    if (s < best) best = s;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 3;
  if (repeats < 1) repeats = 1;
  std::printf("%8s %8s %6s %12s %12s\n", "records", "distinct", "fonts", "us/rec empty", "us/rec dflt");
  for (int n = 1000; n <= DLayerManager::maxLayers; n *= 2) {
    // Half the names distinct: the merge looks up every record and appends half.
    int distinct = n / 2, fonts = n / 256 > DFontManager::maxFonts ? DFontManager::maxFonts : n / 256;
    Bytes file = TablesFile(n, distinct, fonts);
    try {
      double empty = TimeLoad(file, true, repeats), dflt = TimeLoad(file, false, repeats);
      std::printf("%8d %8d %6d %12.3f %12.3f\n", n, distinct, fonts, empty * 1e6 / n, dflt * 1e6 / n);
    } catch (const NCommon::NError& e) {
      std::printf("%8d: %s\n", n, e.text);
      return 1;
    }
  }
  return 0;
}
