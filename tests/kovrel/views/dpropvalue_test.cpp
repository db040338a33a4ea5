// The property bars' value rules: lengths in display units, "-", spins, rows,
// lists and toggles.
#include "dpropvalue.h"

#include <gtest/gtest.h>

#include <climits>

using namespace DPropValue;

namespace {

// The shown value is the stored one divided by the factor, so 250 at 1000 gives 0.25. The negative
// markers -1 and -2 both show as a dash, not as a length.
TEST(DPropValue, LengthsShown) {
  struct {
    int stored;
    double factor;
    const char* shown;
  } cases[] = {
      {250, 1000, "0.25"}, {500, 100, "5"}, {0, 1000, "0"},
      {-1, 1000, "-"},     {-2, 100, "-"},  {7, 0.5, "7"},  // a factor below 1 is 1
  };
  for (auto& c : cases) EXPECT_EQ(ShowLength(c.stored, c.factor), c.shown) << c.stored;
}

// A comma counts as a decimal point and unreadable text gives 0. Results beyond int are held at
// its limits. Results of -1 and -2 are refused because they would read back as markers, while -3
// is stored.
TEST(DPropValue, LengthsRead) {
  struct {
    const char* text;
    double factor;
    bool written;
    int stored;
  } cases[] = {
      {"0.3", 1000, true, 300},   {"2,5", 100, true, 250},    {"abc", 1000, true, 0},
      {"-", 1000, false, 0},      {" - ", 100, false, 0},     {"2e9", 1000, true, INT_MAX},
      {"-3e9", 1, true, INT_MIN}, {"-0.001", 1000, false, 0},  // -1 is the unset marker
      {"-0.002", 1000, false, 0}, {"-0.003", 1000, true, -3}, {"", 100, true, 0},
  };
  for (auto& c : cases) {
    // The odd start value shows that a refused text leaves the target untouched.
    int v = 12345;
    EXPECT_EQ(ReadLength(c.text, c.factor, &v), c.written) << c.text;
    EXPECT_EQ(v, c.written ? c.stored : 12345) << c.text;
  }
  // The second comma ends the number, so only 2,5 is read.
  EXPECT_DOUBLE_EQ(ParseNumber("2,5,1"), 2.5);
  EXPECT_EQ(UnitFactor(0.0), 1.0);
  EXPECT_EQ(UnitFactor(100.0), 100.0);
}

// Counts are not negative: a dash and -4 are refused, but unreadable text is written as 0.
TEST(DPropValue, NumberFields) {
  struct {
    const char* text;
    bool written;
    int value;
  } cases[] = {{"12", true, 12}, {"abc", true, 0}, {"-", false, 0}, {"-4", false, 0}, {"0", true, 0}};
  for (auto& c : cases) {
    int v = 99;
    EXPECT_EQ(ReadCount(c.text, &v), c.written) << c.text;
    EXPECT_EQ(v, c.written ? c.value : 99) << c.text;
  }
}

// A dash counts as zero. Going down from 0.3 by 0.5 would give -0.2, so the result is held at
// minLength; the upper end is held at maxLength.
TEST(DPropValue, Spins) {
  EXPECT_DOUBLE_EQ(SpinUp("-", 0.5), 0.5);
  EXPECT_DOUBLE_EQ(SpinDown("-", 0.5), minLength);
  EXPECT_DOUBLE_EQ(SpinDown("0.3", 0.5), minLength);
  EXPECT_DOUBLE_EQ(SpinDown("2", 0.5), 1.5);
  EXPECT_DOUBLE_EQ(SpinUp("1,5", 0.25), 1.75);
  EXPECT_DOUBLE_EQ(SpinUp("2e9", 1), maxLength);
}

// List entry 0 means not set, so types and fonts sit one entry higher than their index.
TEST(DPropValue, RowsAndLists) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(AngleOf(i), i * 90000);
    EXPECT_EQ(AngleButton(AngleOf(i)), i);
  }
  EXPECT_EQ(AngleButton(-1), -1);
  EXPECT_EQ(AngleButton(-2), -1);

  int type = 77;
  for (int n = 0; n < pinTypes; ++n) {
    EXPECT_EQ(PinTypeEntry(n), n + 1);
    EXPECT_TRUE(PinTypeOf(n + 1, &type));
    EXPECT_EQ(type, n);
  }
  type = 77;
  EXPECT_EQ(PinTypeEntry(-1), 0);
  EXPECT_FALSE(PinTypeOf(0, &type));  // "Не задано"
  EXPECT_FALSE(PinTypeOf(-1, &type));
  EXPECT_EQ(type, 77);

  // Three fonts: entries 0 to 3.
  EXPECT_EQ(FontEntry(0, 4), 1);
  EXPECT_EQ(FontEntry(2, 4), 3);
  EXPECT_EQ(FontEntry(3, 4), 0);
  EXPECT_EQ(FontEntry(-1, 4), 0);
  int font = 5;
  EXPECT_FALSE(FontOf(0, &font));
  EXPECT_TRUE(FontOf(3, &font));
  EXPECT_EQ(font, 2);
}

// A negative stored value is written only if the user touched the button, which keeps mixed
// selections as they are. Other values are written as 0 or 1, so 3 becomes 1.
TEST(DPropValue, Toggles) {
  struct {
    int stored;
    bool exactlyOne;
    bool shownOn;
    bool nowOn, touched;
    bool written;
    int value;
  } cases[] = {
      {1, true, true, true, false, true, 1},     {0, true, false, true, true, true, 1},
      {3, false, true, true, false, true, 1},    {-2, true, false, false, false, false, 0},  // mixed mirror
      {-1, false, false, true, false, false, 0}, {-2, true, false, false, true, true, 0},    // touched
  };
  for (auto& c : cases) {
    Toggle t;
    t.Show(c.stored, c.exactlyOne);
    EXPECT_EQ(t.on, c.shownOn) << c.stored;
    int v = 9;
    EXPECT_EQ(t.Read(c.nowOn, c.touched, &v), c.written) << c.stored;
    EXPECT_EQ(v, c.written ? c.value : 9) << c.stored;
  }
}

TEST(DPropValue, SideFilterAndHistories) {
  EXPECT_STREQ(SideFilterLabel(3), "С обоих");
  int f = 3;
  const char* seen[3];
  // The filter advances inside the call, giving 1, 2 and 3 in turn.
  for (auto& s : seen) s = SideFilterLabel(f = NextSideFilter(f));
  EXPECT_STREQ(seen[0], "Сверху");
  EXPECT_STREQ(seen[1], "Снизу");
  EXPECT_STREQ(seen[2], "С обоих");
  EXPECT_EQ(NextSideFilter(0), 1);
  EXPECT_STREQ(SideFilterLabel(0), "Нет");

  WidthHistory widths;
  // Remember returns true only for a new value. Net names differ by case.
  EXPECT_TRUE(widths.Remember(0.25));
  EXPECT_FALSE(widths.Remember(0.25));
  EXPECT_EQ(widths.values.size(), 1u);
  EXPECT_EQ(CutNetName("ABCDEFGHI"), "ABCDEFG");
  NetNameHistory names;
  EXPECT_TRUE(names.Remember("GND"));
  EXPECT_FALSE(names.Remember("GND"));
  EXPECT_TRUE(names.Remember("gnd"));
}

}  // namespace
