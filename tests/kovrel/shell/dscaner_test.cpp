// Value-range scanners: what each reads, what it generates, and that
// hostile specifications end cleanly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dscaner.h"
#include "kovtest.h"

namespace {

struct Generated {
  bool scanned;
  std::vector<double> values;
  bool lastResult;
};

// Scans text, then collects the first value and what Gener produces.
Generated Interval(const char* text, const char* unit = "Ом", int limit = 1000) {
  char record[3 + sizeof(double)] = {};  // an unaligned cell, as in packed records
  DSPhisInterval s(record, 3, unit, nullptr);
  NCommon::NStringParser p(text);
  Generated r{s.Scan(p), {}, false};
  if (!r.scanned) return r;
  s.GenerInit();
  double v;
  std::memcpy(&v, record + 3, sizeof v);
  r.values.push_back(v);
  for (int i = 0; i < limit; ++i) {
    r.lastResult = s.Gener();
    std::memcpy(&v, record + 3, sizeof v);
    if (v != r.values.back()) r.values.push_back(v);
    if (!r.lastResult) break;
  }
  return r;
}

}  // namespace

TEST(DSPhisInterval, GeneratesSeriesAndSteps) {
  struct Case {
    const char* text;
    std::vector<double> values;
  } cases[] = {
      {"1к:10к!E6;", {1000, 1500, 2200, 3300, 4700, 6800, 10000}},
      {"100:400!100;", {100, 200, 300, 400}},
      {" 1 кОм : 2.2 кОм ! е12 ;", {1000, 1200, 1500, 1800, 2200}},
      {"150:330!E6;", {150, 220, 330}},
      {"5:7!0;", {5, 6, 7}},  // a step of 0 is 1
      {"0.47:0.56!E12;", {0.47, 0.56}},
      {"2e9:3e9!E24;", {2e9, 2.2e9, 2.4e9, 2.7e9, 3e9}},
  };
  for (const Case& c : cases) {
    Generated r = Interval(c.text);
    ASSERT_TRUE(r.scanned) << c.text;
    ASSERT_EQ(r.values.size(), c.values.size()) << c.text;
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(r.values[i], c.values[i], c.values[i] * 1e-12) << c.text;
    EXPECT_FALSE(r.lastResult) << "the value at the upper bound comes with false: " << c.text;
  }
}

TEST(DSPhisInterval, MismatchesAndEndlessRanges) {
  const char* refused[] = {
      "",
      "1к",
      "1к:10к",
      "1к:10к!",
      "1к;10к!E6;",
      "1к:10к!E6",
      "1к:10к!E6:",
      "1 В:2 В!1;",
      "1:10!-1;",     // a step down never reaches the upper bound
      "1:10!Е;",      // no series number
      "-1e999:1!1;",  // bounds beyond the doubles
      "1:1e999!E6;",
      "1:10!1e999;",
  };
  for (const char* text : refused) EXPECT_FALSE(Interval(text).scanned) << text;

  // Nothing runs for ever: no series value lies at or below zero, and a step lost
  // in rounding ends the range.
  EXPECT_EQ(Interval("0:10!E6;").values.size(), 1u);
  EXPECT_EQ(Interval("-5:10!E12;").values.size(), 1u);
  EXPECT_EQ(Interval("5e-324:1e-300!E6;").values.size(), 1u);
  Generated big = Interval("1e17:2e17!1;");
  EXPECT_FALSE(big.lastResult);
  EXPECT_LE(big.values.size(), 2u);
  Generated down = Interval("10:1!E6;");
  EXPECT_FALSE(down.lastResult);
  EXPECT_EQ(down.values.size(), 1u);
}

TEST(DSPhisInterval, UnknownSeriesThrows) {
  char record[8] = {};
  for (const char* text : {"1:10!E3;", "1:10!E7;", "1:10!E100;"}) {
    DSPhisInterval s(record, 0, "Ом", nullptr);
    NCommon::NStringParser p(text);
    ASSERT_TRUE(s.Scan(p)) << text;
    EXPECT_NERROR(s.GenerInit(), 0, "DSPhisInterval::GenerInit: Неизвестный ряд");
  }
}

TEST(DScaner, SingleValues) {
  struct Case {
    const char* text;
    bool phis;
    bool ok;
    double value;
  } cases[] = {
      {"2.5;", false, true, 2.5}, {" -3,5 ;", false, true, -3.5}, {"7", false, false, 7},
      {"x;", false, false, 0},    {"4.7 кОм;", true, true, 4700}, {"100Ом;", true, true, 100},
      {"2к;", true, true, 2000},  {"5;", true, true, 5},          {"5 В;", true, false, 5},
      {"5 ХОм;", true, false, 5},
  };
  for (const Case& c : cases) {
    double cell = 0;
    NCommon::NStringParser p(c.text);
    DSFloat f(&cell, 0, nullptr);
    DSPhis ph(&cell, 0, "Ом", &f);
    DScaner& s = c.phis ? static_cast<DScaner&>(ph) : f;
    EXPECT_EQ(s.Scan(p), c.ok) << c.text;
    EXPECT_EQ(cell, c.value) << c.text;
    s.GenerInit();
    EXPECT_FALSE(s.Gener());
  }
}

TEST(DSStrList, ItemsUpToTheSemicolon) {
  char record[2 + 6];
  DSStrList s(record, 2, 6, nullptr);
  NCommon::NStringParser p("A| B |C;rest");
  EXPECT_TRUE(s.Scan(p));
  EXPECT_EQ(*p.Position(), ';');
  std::vector<std::string> got;
  s.GenerInit();
  got.push_back(record + 2);
  while (s.Gener()) got.push_back(record + 2);
  EXPECT_EQ(got, std::vector<std::string>({"A", "B ", "C"}));

  // A long item is cut at 259 characters and goes on as the next item; the
  // target keeps what fits with its terminator.
  std::string text = std::string(300, 'q') + "|Длинный текст";
  DSStrList l(record, 2, 6, nullptr);
  NCommon::NStringParser q(text.c_str());
  EXPECT_TRUE(l.Scan(q));
  ASSERT_EQ(l.items.Count(), 3);
  EXPECT_EQ(l.items[0].Length(), 259);
  EXPECT_EQ(l.items[1].Length(), 41);
  l.GenerInit();
  EXPECT_STREQ(record + 2, "qqqqq");
  l.Gener();
  l.Gener();
  EXPECT_STREQ(record + 2, "Длинн");
  EXPECT_FALSE(l.Gener());

  DSStrList empty(record, 2, 6, nullptr);
  NCommon::NStringParser e(";");
  EXPECT_TRUE(empty.Scan(e));
  std::strcpy(record + 2, "keep");
  empty.GenerInit();
  EXPECT_STREQ(record + 2, "keep");
  EXPECT_FALSE(empty.Gener());
}
