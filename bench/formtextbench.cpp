// Benchmark of typing into a form text (a program, not a test; CI does not run
// it). For texts of 100,000 and of 1,000,000 cells (body rows of four fields) it
// types 100,000 characters one by one at a cursor in the middle of the text,
// then walks the cursor over the whole text with CharRight, and prints per case:
//   cells    the text's size before typing
//   typed    ns per typed cell
//   floor    ns per cell of the honest floor: the same cells stored one by one
//            into an array allocated beforehand
//   xfloor   typed / floor
//   step     ns per CharRight step
//   ratio    typed / typed of the smallest text (gap buffer growth: stays near 1)
//
//   kovrel_formtextbench [ROUNDS]
//
// Every time is the best of the rounds (3 unless told). Build it optimised and
// without sanitizers for real numbers:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/release --target kovrel_formtextbench
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rbuffer.h"

namespace {

using Clock = std::chrono::steady_clock;
const int kTyped = 100000;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A body of whole rows of four fields, about cells cells long with its text end.
std::vector<RCell> Body(int cells) {
  std::vector<RCell> v;
  v.reserve(cells + 64);
  const char* texts[] = {"1234", "Резистор постоянный МЛТ-0,125 10 кОм 5%", "2", "R1, R2"};
  static const int widths[] = {20, 110, 10, 45};
  while (static_cast<int>(v.size()) < cells - 1) {
    for (int f = 0; f < 4; ++f) {
      for (const char* p = texts[f]; *p; ++p) v.push_back(RCell::Make(static_cast<uint8_t>(*p), 5));
      v.push_back(RCell::Make(RBuffer::cFieldEnd, static_cast<uint16_t>(widths[f])));
    }
    v.push_back(RCell::Make(RBuffer::cRowEnd, 0));
  }
  v.push_back(RCell::Make(RBuffer::cTextEnd, 0));
  return v;
}

struct Times {
  double typed = 1e30, floor = 1e30, step = 1e30;
};

Times Measure(int cells, int rounds) {
  std::vector<RCell> body = Body(cells);
  Times t;
  volatile uint8_t sink = 0;
  for (int r = 0; r < rounds; ++r) {
    // The window's buffer: capacity and step 1000, filled with the text.
    RBuffer b(nullptr, 1000, 1000);
    int n = static_cast<int>(body.size());
    if (!b.Insert(body.data(), n, false)) std::exit(1);
    b.MoveCursor(-n / 2, false);
    RCell c = RCell::Make('x', 5);
    auto start = Clock::now();
    for (int i = 0; i < kTyped; ++i) {
      c.ch = static_cast<uint8_t>('a' + i % 26);
      if (!b.Insert(&c, 1, false)) std::exit(1);
    }
    double typed = Seconds(start);
    if (typed < t.typed) t.typed = typed;

    std::vector<RCell> floor(kTyped);
    start = Clock::now();
    for (int i = 0; i < kTyped; ++i) {
      c.ch = static_cast<uint8_t>('a' + i % 26);
      std::memcpy(&floor[i], &c, sizeof c);
      sink = sink + floor[i].ch;
    }
    double f = Seconds(start);
    if (f < t.floor) t.floor = f;

    b.MoveCursor(-b.Count(), false);
    int steps = 0;
    start = Clock::now();
    for (int last = -1; b.Cursor() != last && steps <= b.Count(); ++steps) {
      last = b.Cursor();
      b.CharRight(false);
    }
    double s = Seconds(start) / steps;
    if (s < t.step) t.step = s;
  }
  t.typed /= kTyped;
  t.floor /= kTyped;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
  if (rounds < 1) rounds = 1;
  std::printf("%9s %9s %9s %8s %9s %7s\n", "cells", "typed ns", "floor ns", "xfloor", "step ns", "ratio");
  double first = 0;
  for (int cells : {100000, 1000000}) {
    Times t = Measure(cells, rounds);
    if (first == 0) first = t.typed;
    std::printf("%9d %9.2f %9.2f %8.1f %9.2f %7.2f\n", cells, t.typed * 1e9, t.floor * 1e9, t.typed / t.floor,
                t.step * 1e9, t.typed / first);
  }
  return 0;
}
