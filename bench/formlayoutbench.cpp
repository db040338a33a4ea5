// Benchmark of laying out form text pages (a program, not a test; CI does not
// run it). For bodies of 50, 100, 200 and 400 pages (rows of four fields, the
// name wrapping to two lines) it paginates the whole body with a fixed-metric
// measurer, page after page, and prints per case:
//   pages    pages laid out
//   page     us per page
//   floor    us per page of the honest floor: one pass reading every cell
//   xfloor   page / floor
//   ratio    page / page of the case before (the time per page stays flat)
// and a last line with 400 against 50 pages (target: at most 1.5).
//
//   kovrel_formlayoutbench [ROUNDS]
//
// Every time is the best of the rounds (3 unless told). Build it optimised and
// without sanitizers for real numbers:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/release --target kovrel_formlayoutbench
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rbuffer.h"

namespace {

using Clock = std::chrono::steady_clock;
const int kPageHeight = 210;
// Rows of 16 mm: 13 to a page.
const int kRowsPerPage = 13;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

class FixedMeasurer : public RMeasurer {
 public:
  void MakeFont(unsigned short, int) override {}
  int TextWidth(const char*, int count) override { return 2 * count; }
};

std::vector<RCell> Body(int pages) {
  std::vector<RCell> v;
  v.push_back(RCell::Make(RBuffer::cFieldEnd, 100));
  v.push_back(RCell::Make(RBuffer::cSectionEnd, 0));
  const char* texts[] = {"1234", "Resistor MLT-0,125 10 kOhm 5% and a long tail", "2", "R1, R2"};
  static const int widths[] = {20, 60, 10, 45};
  for (int r = 0; r < pages * kRowsPerPage; ++r) {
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
  double page = 1e30, floor = 1e30;
  int pages = 0;
};

Times Measure(int pages, int rounds) {
  std::vector<RCell> body = Body(pages);
  Times t;
  volatile int sink = 0;
  int32_t scale = 2540;
  for (int r = 0; r < rounds; ++r) {
    RBuffer b(&scale, 1000, 1000);
    int n = static_cast<int>(body.size());
    if (!b.Insert(body.data(), n, false)) std::exit(1);
    FixedMeasurer m;
    int laid = 0;
    auto start = Clock::now();
    for (int p = 2; b.Cell(p).ch != RBuffer::cTextEnd && laid <= 2 * pages; ++laid) p = b.Paginate(m, p, kPageHeight);
    double s = Seconds(start);
    if (s < t.page) t.page = s;
    t.pages = laid;

    start = Clock::now();
    int sum = 0;
    for (int p = 0; p < b.Count(); ++p) sum += b.Cell(p).ch;
    sink = sink + sum;
    double f = Seconds(start);
    if (f < t.floor) t.floor = f;
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
  if (rounds < 1) rounds = 1;
  const int sizes[] = {50, 100, 200, 400};
  double first = 0, last = 0, before = 0;
  std::printf("%8s %10s %10s %8s %8s\n", "pages", "page", "floor", "xfloor", "ratio");
  for (int size : sizes) {
    Times t = Measure(size, rounds);
    double page = t.page / t.pages * 1e6, floor = t.floor / t.pages * 1e6;
    std::printf("%8d %10.2f %10.3f %8.1f %8.2f\n", t.pages, page, floor, page / floor, before ? page / before : 1.0);
    if (!first) first = page;
    last = page;
    before = page;
  }
  std::printf("400 against 50 pages: %.2f\n", last / first);
  return 0;
}
