// Standard value series: the tables against IEC 60063, their enumeration decade
// by decade, and the values listed between two bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kovtest.h"
#include "rowgenerator.h"

namespace {

// IEC 60063 as printed: E3 to E24 with two significant digits, E192 with three.
const char* const iecTwoDigit[] = {
    "1.0 2.2 4.7",
    "1.0 1.5 2.2 3.3 4.7 6.8",
    "1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2",
    "1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1",
};
// Twelve rows of sixteen values. Adjacent literals are joined as they stand, so each row but the
// last needs its closing space; the text is compared whole with the output of Printed.
const char* const iecE192 =
    "1.00 1.01 1.02 1.04 1.05 1.06 1.07 1.09 1.10 1.11 1.13 1.14 1.15 1.17 1.18 1.20 "
    "1.21 1.23 1.24 1.26 1.27 1.29 1.30 1.32 1.33 1.35 1.37 1.38 1.40 1.42 1.43 1.45 "
    "1.47 1.49 1.50 1.52 1.54 1.56 1.58 1.60 1.62 1.64 1.65 1.67 1.69 1.72 1.74 1.76 "
    "1.78 1.80 1.82 1.84 1.87 1.89 1.91 1.93 1.96 1.98 2.00 2.03 2.05 2.08 2.10 2.13 "
    "2.15 2.18 2.21 2.23 2.26 2.29 2.32 2.34 2.37 2.40 2.43 2.46 2.49 2.52 2.55 2.58 "
    "2.61 2.64 2.67 2.71 2.74 2.77 2.80 2.84 2.87 2.91 2.94 2.98 3.01 3.05 3.09 3.12 "
    "3.16 3.20 3.24 3.28 3.32 3.36 3.40 3.44 3.48 3.52 3.57 3.61 3.65 3.70 3.74 3.79 "
    "3.83 3.88 3.92 3.97 4.02 4.07 4.12 4.17 4.22 4.27 4.32 4.37 4.42 4.48 4.53 4.59 "
    "4.64 4.70 4.75 4.81 4.87 4.93 4.99 5.05 5.11 5.17 5.23 5.30 5.36 5.42 5.49 5.56 "
    "5.62 5.69 5.76 5.83 5.90 5.97 6.04 6.12 6.19 6.26 6.34 6.42 6.49 6.57 6.65 6.73 "
    "6.81 6.90 6.98 7.06 7.15 7.23 7.32 7.41 7.50 7.59 7.68 7.77 7.87 7.96 8.06 8.16 "
    "8.25 8.35 8.45 8.56 8.66 8.76 8.87 8.98 9.09 9.20 9.31 9.42 9.53 9.65 9.76 9.88";

// Joins the values with single spaces and none at the ends, the same form as the printed lists
// above. The format decides the digits: "%.1f" up to E24, "%.2f" from E48.
std::string Printed(const RowSeries& s, const char* format) {
  std::string out;
  char buf[16];
  for (int i = 0; i < s.count; ++i) {
    std::snprintf(buf, sizeof buf, format, s.values[i]);
    out += (i ? " " : "") + std::string(buf);
  }
  return out;
}

// Takes items 0, k, 2k and so on. From E192, k = 2 gives 1.00 1.02 1.05 for E96 and k = 4 gives
// 1.00 1.05 1.10 for E48.
std::string Every(const std::string& list, int k) {
  std::istringstream in(list);
  std::string v, out;
  for (int i = 0; in >> v; ++i)
    if (i % k == 0) out += (out.empty() ? "" : " ") + v;
  return out;
}

// Copies the result into a standard vector, which the tests can compare and measure. An exception
// from RowValues passes through to the caller.
std::vector<double> Values(int series, double lo, double hi) {
  NCommon::NVector<double> v(200, 200);
  RowValues(v, series, lo, hi);
  return std::vector<double>(v.begin(), v.end());
}

}  // namespace

TEST(RowSeries, TablesAreThoseOfIec60063) {
  const char* names[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
  // Index, bit and size go together: index 3 is E24 with bit 8 and 3 << 3 = 24 values. Both
  // searches must return the table entry itself, not an equal copy.
  for (int i = 0; i < rowSeriesCount; ++i) {
    EXPECT_EQ(rowSeries[i].bit, 1 << i);
    EXPECT_STREQ(rowSeries[i].name, names[i]);
    EXPECT_EQ(rowSeries[i].count, 3 << i);
    EXPECT_EQ(FindRowSeries(1 << i), &rowSeries[i]);
    EXPECT_EQ(FindRowSeriesBySize(3 << i), &rowSeries[i]);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Printed(rowSeries[i], "%.1f"), iecTwoDigit[i]) << names[i];
  EXPECT_EQ(Printed(rowSeries[6], "%.2f"), iecE192);
  EXPECT_EQ(Printed(rowSeries[5], "%.2f"), Every(iecE192, 2));
  EXPECT_EQ(Printed(rowSeries[4], "%.2f"), Every(iecE192, 4));

  // From E48 on the values are 10^(i/n) to three digits, with the one correction
  // 9.20; E24 keeps its historic values where the rule would say otherwise.
  for (int k = 4; k < 7; ++k) {
    const RowSeries& s = rowSeries[k];
    for (int i = 0; i < s.count; ++i) {
      double rule = std::round(std::pow(10.0, double(i) / s.count) * 100) / 100;
      // The rule gives 9.19 at this place, since 10^(185/192) is about 9.195 and falls just short
      // of the rounding point. The index is odd, so E96 and E48 do not contain the value and need
      // no exception.
      if (s.count == 192 && i == 185) rule = 9.20;
      EXPECT_DOUBLE_EQ(s.values[i], rule) << s.name << " #" << i;
    }
  }
  // Counts the places where E24 departs from the rounded power: 10^(10/24) is about 2.61, which
  // would give 2.6 where the series has 2.7.
  int corrected = 0;
  for (int i = 0; i < 24; ++i)
    if (std::round(std::pow(10.0, i / 24.0) * 10) / 10 != rowSeries[3].values[i]) ++corrected;
  EXPECT_EQ(corrected, 8) << "2.7 3.0 3.3 3.6 3.9 4.3 4.7 8.2";
  // E3 to E24 and E48 to E192 each refine the coarser series.
  for (int k : {0, 1, 2, 4, 5})
    for (int i = 0; i < rowSeries[k].count; ++i)
      EXPECT_EQ(rowSeries[k].values[i], rowSeries[k + 1].values[2 * i]) << rowSeries[k].name;
}

TEST(RowGenerator, StepsThroughDecades) {
  RowGenerator g(2, 10);
  std::vector<double> got;
  // Bit 2 selects E6, so after six values the generator goes back to the first one in the next
  // decade: 68 is followed by 100.
  for (int i = 0; i < 8; ++i, g.Next()) got.push_back(g.Value());
  EXPECT_EQ(got, std::vector<double>({10, 15, 22, 33, 47, 68, 100, 150}));
  // An identifier must be exactly one known bit: 0 has none, 3 joins two series, 128 lies past
  // E192 and -1 sets them all.
  for (int bad : {0, 3, 128, -1})
    EXPECT_NERROR(RowGenerator(bad, 1), 0, "RowGenerator::RowGenerator: Неверный идентификатор ряда");
  double decades[] = {1e12, 1e11, 1, 0.1, 1e-12};
  for (int i = 0; i < rowDecadeCount; ++i) EXPECT_DOUBLE_EQ(rowDecades[i], std::pow(10.0, 12 - i));
  // An exact power of ten belongs to its own decade, not to the one below.
  for (double d : decades) EXPECT_EQ(RowDecade(d), d);
  // Larger values are held at the top decade, 1e12, while anything below 1e-12, zero and negatives
  // give 0, meaning no decade.
  EXPECT_EQ(RowDecade(5e15), 1e12);
  EXPECT_EQ(RowDecade(4500), 1000);
  EXPECT_EQ(RowDecade(0.56), 0.1);
  EXPECT_EQ(RowDecade(1e-13), 0);
  EXPECT_EQ(RowDecade(0), 0);
  EXPECT_EQ(RowDecade(-1), 0);
}

TEST(RowValues, ListsTheSeriesBetweenTheBounds) {
  // Both bounds are inclusive. For 4500..10000 the decade is 1000, the values up to 3900 are
  // skipped and 10000 closes the list. For 3e13..5e13 the start is held at 1e12, and the steps go
  // on upwards to 4.7e13.
  struct Case {
    int series;
    double lo, hi;
    std::vector<double> values;
  } cases[] = {
      {2, 1, 100, {1, 1.5, 2.2, 3.3, 4.7, 6.8, 10, 15, 22, 33, 47, 68, 100}},
      {4, 4500, 10000, {4700, 5600, 6800, 8200, 10000}},
      {4, 0.1, 0.47, {0.1, 0.12, 0.15, 0.18, 0.22, 0.27, 0.33, 0.39, 0.47}},
      {4, 0.56, 1, {0.56, 0.68, 0.82, 1}},
      {1, 1e12, 5e12, {1e12, 2.2e12, 4.7e12}},
      {1, 3e13, 5e13, {4.7e13}},
      {64, 9.1, 9.3, {9.2}},
      {8, 1e-12, 1.2e-12, {1e-12, 1.1e-12, 1.2e-12}},
      {8, 10, 5, {}},         // bounds the wrong way round
      {8, 1e-13, 1e-12, {}},  // below the smallest decade
      {8, 0, 100, {}},
      {8, -5, 100, {}},
      {8, 1, INFINITY, {}},
      {8, NAN, 100, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> got = Values(c.series, c.lo, c.hi);
    // ASSERT rather than EXPECT, because the loop below indexes both lists and would run past the
    // shorter one.
    ASSERT_EQ(got.size(), c.values.size()) << c.series << " " << c.lo << ".." << c.hi;
    // The tolerance is relative, as the values span many decades and a product with a decade need
    // not be the exact double of the literal.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.values[i], c.values[i] * 1e-12);
  }
  // The range covers 320 decades of 192 values, so more than 57600 is a loose floor; the steps
  // must also come to an end near the largest double.
  EXPECT_GT(Values(64, 1e-12, 1e308).size(), 192u * 300) << "up to the top of the doubles";
  EXPECT_NERROR(Values(5, 1, 10), 0, "RowGenerator::RowGenerator: Неверный идентификатор ряда");
}
