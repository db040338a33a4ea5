// The series tables of IEC 60063 and their enumeration.
#include "rowgenerator.h"

#include <cmath>

namespace {

// Lists the values of a series between two bounds. Each table holds one decade, from 1 up to below
// 10 in ascending order, and RowGenerator runs through it repeatedly with a factor ten times
// larger after each pass. RowValues takes the starting factor from RowDecade, skips the values
// below lo and collects the rest up to hi. Both bounds are widened by rowSlack, so that rounding
// does not lose a value lying on a bound.
const double e3[] = {1.0, 2.2, 4.7};
const double e6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
const double e12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
const double e24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                      3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
const double e48[] = {1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69, 1.78, 1.87, 1.96, 2.05,
                      2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01, 3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42,
                      4.64, 4.87, 5.11, 5.36, 5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53};
const double e96[] = {1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
                      1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10,
                      2.15, 2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
                      3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12, 4.22, 4.32, 4.42, 4.53,
                      4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65,
                      6.81, 6.98, 7.15, 7.32, 7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};
const double e192[] = {1.00, 1.01, 1.02, 1.04, 1.05, 1.06, 1.07, 1.09, 1.10, 1.11, 1.13, 1.14, 1.15, 1.17, 1.18, 1.20,
                       1.21, 1.23, 1.24, 1.26, 1.27, 1.29, 1.30, 1.32, 1.33, 1.35, 1.37, 1.38, 1.40, 1.42, 1.43, 1.45,
                       1.47, 1.49, 1.50, 1.52, 1.54, 1.56, 1.58, 1.60, 1.62, 1.64, 1.65, 1.67, 1.69, 1.72, 1.74, 1.76,
                       1.78, 1.80, 1.82, 1.84, 1.87, 1.89, 1.91, 1.93, 1.96, 1.98, 2.00, 2.03, 2.05, 2.08, 2.10, 2.13,
                       2.15, 2.18, 2.21, 2.23, 2.26, 2.29, 2.32, 2.34, 2.37, 2.40, 2.43, 2.46, 2.49, 2.52, 2.55, 2.58,
                       2.61, 2.64, 2.67, 2.71, 2.74, 2.77, 2.80, 2.84, 2.87, 2.91, 2.94, 2.98, 3.01, 3.05, 3.09, 3.12,
                       3.16, 3.20, 3.24, 3.28, 3.32, 3.36, 3.40, 3.44, 3.48, 3.52, 3.57, 3.61, 3.65, 3.70, 3.74, 3.79,
                       3.83, 3.88, 3.92, 3.97, 4.02, 4.07, 4.12, 4.17, 4.22, 4.27, 4.32, 4.37, 4.42, 4.48, 4.53, 4.59,
                       4.64, 4.70, 4.75, 4.81, 4.87, 4.93, 4.99, 5.05, 5.11, 5.17, 5.23, 5.30, 5.36, 5.42, 5.49, 5.56,
                       5.62, 5.69, 5.76, 5.83, 5.90, 5.97, 6.04, 6.12, 6.19, 6.26, 6.34, 6.42, 6.49, 6.57, 6.65, 6.73,
                       6.81, 6.90, 6.98, 7.06, 7.15, 7.23, 7.32, 7.41, 7.50, 7.59, 7.68, 7.77, 7.87, 7.96, 8.06, 8.16,
                       8.25, 8.35, 8.45, 8.56, 8.66, 8.76, 8.87, 8.98, 9.09, 9.20, 9.31, 9.42, 9.53, 9.65, 9.76, 9.88};

// Takes the length from the array type, so a table and its count can't disagree.
template <int N>
constexpr int Count(const double (&)[N]) {
  return N;
}

}  // namespace

// The bits equal the PBSeriesFlag values stored in records, and PBPrintPhis names the series in
// this order.
const RowSeries rowSeries[rowSeriesCount] = {
    {1, "E3", e3, Count(e3)},        {2, "E6", e6, Count(e6)},     {4, "E12", e12, Count(e12)},
    {8, "E24", e24, Count(e24)},     {16, "E48", e48, Count(e48)}, {32, "E96", e96, Count(e96)},
    {64, "E192", e192, Count(e192)},
};

const double rowDecades[rowDecadeCount] = {1e12, 1e11, 1e10, 1e9,  1e8,  1e7,  1e6,  1e5,  1e4,  1e3,   1e2,   1e1,  1,
                                           1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12};

const RowSeries* FindRowSeries(int bit) {
  for (const RowSeries& s : rowSeries)
    if (s.bit == bit) return &s;
  return nullptr;
}

const RowSeries* FindRowSeriesBySize(int count) {
  for (const RowSeries& s : rowSeries)
    if (s.count == count) return &s;
  return nullptr;
}

RowGenerator::RowGenerator(int series, double factor) : factor(factor) {
  // series is one flag, not a mask: 12, the flags of E12 and E24 together, matches no entry and
  // throws.
  const RowSeries* s = FindRowSeries(series);
  if (!s) throw NCommon::NError(0, "RowGenerator::RowGenerator: Неверный идентификатор ряда");
  begin = current = s->values;
  end = s->values + s->count;
}

// Has no end of its own: after 8.2 of E12 at factor 100 comes 1.0 at factor 1000, so the caller
// has to stop.
void RowGenerator::Next() {
  if (++current == end) {
    current = begin;
    factor *= 10;
  }
}

// The decades descend, so the first fit is the largest: 4700 fails against 1e4 (0.47) and gives
// 1e3 (4.7). Zero, negative and NaN input pass no test and give 0.
double RowDecade(double lo) {
  for (double f : rowDecades)
    if (lo / f >= 1 - rowSlack) return f;
  return 0;
}

// For E12 from 2000 to 5000 the factor starts at 1000: 1000 to 1800 are skipped, 2200, 2700, 3300,
// 3900 and 4700 are added, and 5600 ends the loop.
void RowValues(NCommon::NVector<double>& values, int series, double lo, double hi) {
  values.Flush();
  // Built before the bounds are looked at, so an unknown series throws even where the list would
  // stay empty.
  RowGenerator g(series, 1);
  if (!std::isfinite(lo) || !std::isfinite(hi)) return;
  double factor = RowDecade(lo);
  if (factor == 0) return;
  g.factor = factor;
  double from = lo * (1 - rowSlack), to = hi + std::fabs(hi) * rowSlack;
  // Widening a hi near the largest double can give infinity; the bare hi is used then.
  if (!std::isfinite(to)) to = hi;
  while (g.Value() < from) g.Next();
  // The factor overflows to infinity at the top of the doubles, which ends the list.
  while (g.Value() <= to && std::isfinite(g.Value())) {
    values.Add(g.Value());
    g.Next();
  }
}
