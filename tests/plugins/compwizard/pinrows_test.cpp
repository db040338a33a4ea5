/*
 * Checks the table of pad numbers and types, and the reading of millimetre texts into thousandths.
 * A number or type set in one row also fills the rows below that are still unset. The table is
 * global and outlives a test, so each test that uses it resets it first.
 */
#include "pinrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts Numbers() {
  Texts t;
  for (int i = 0; i < pinRows.Count(); ++i) t.push_back(pinRows[i].number.Text());
  return t;
}

struct FillCase {
  const char* typed;
  int rows;
  Texts before;  // numbers already there, from row 0
  int row;
  Texts after;
};

// The first run of digits counts up between the text before it and the text after it, up to the
// next digit: A1B2 gives A2B. Filled rows are skipped without using up a number. Texts are cut to
// seven characters, so ABCDE100 becomes ABCDE10, and a number too big for an int stops at the int
// limit, whose first seven digits are 2147483.
const FillCase fillCases[] = {
    {"1", 14, {}, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
    {"A1", 3, {}, 0, {"A1", "A2", "A3"}},
    {"1A", 3, {}, 0, {"1A", "2A", "3A"}},
    {"A1B2", 3, {}, 0, {"A1B2", "A2B", "A3B"}},
    {"1", 5, {"", "X", "Y"}, 0, {"1", "X", "Y", "2", "3"}},
    {"ABCDE99", 3, {}, 0, {"ABCDE99", "ABCDE10", "ABCDE10"}},
    // The typed text is no format: these are plain characters.
    {"%s1", 3, {}, 0, {"%s1", "%s2", "%s3"}},
    {"%n1", 3, {}, 0, {"%n1", "%n2", "%n3"}},
    {"%%1", 3, {}, 0, {"%%1", "%%2", "%%3"}},
    // Rows above the edited one stay; a text without digits fills nothing.
    {"7", 3, {}, 1, {"", "7", "8"}},
    {"AB", 3, {}, 0, {"AB", "", ""}},
    {"LONGTEXT5", 2, {}, 0, {"LONGTEX", "LONGTEX"}},
    {"99999999999", 2, {}, 0, {"9999999", "2147483"}},
};

TEST(PinRows, NumberFills) {
  for (const FillCase& c : fillCases) {
    ResetPinRows(c.rows);
    for (size_t i = 0; i < c.before.size(); ++i) pinRows[static_cast<int>(i)].number = c.before[i].c_str();
    SetPinNumber(c.row, c.typed);
    EXPECT_EQ(Numbers(), c.after) << c.typed;
  }
}

TEST(PinRows, TypeFills) {
  ResetPinRows(5);
  SetPinType(2, "5");
  // Filling from row 0 reaches row 1 only, since rows 2 to 4 already hold 5.
  SetPinType(0, "3");
  std::vector<int> types;
  for (int i = 0; i < pinRows.Count(); ++i) types.push_back(pinRows[i].type);
  EXPECT_EQ(types, (std::vector<int>{3, 3, 5, 5, 5}));
  SetPinType(4, "x");
  EXPECT_EQ(pinRows[4].type, 0);
  // Row 4 was set back to 0 by the unreadable "x", so it is free to take -12.
  SetPinType(3, "-12");
  EXPECT_EQ(pinRows[3].type, -12);
  EXPECT_EQ(pinRows[4].type, -12);
}

TEST(PinRows, ResetAndRowsOutside) {
  ResetPinRows(3);
  pinRows[1].number = "9";
  pinRows[1].type = 4;
  // Row 1 exists before and after the smaller reset, yet its old contents must be gone.
  ResetPinRows(2);
  ASSERT_EQ(pinRows.Count(), 2);
  EXPECT_STREQ(pinRows[1].number.Text(), "");
  EXPECT_EQ(pinRows[1].type, 0);
  // Rows outside the table are ignored here, without an exception.
  SetPinNumber(2, "1");
  SetPinNumber(-1, "1");
  SetPinType(5, "1");
  EXPECT_EQ(Numbers(), (Texts{"", ""}));
  ResetPinRows(0);
  EXPECT_EQ(pinRows.Count(), 0);
  ResetPinRows(-5);
  EXPECT_EQ(pinRows.Count(), 0);
}

TEST(ReadMillimetres, Texts) {
  // Comma and point both work, and a second one ends the number. Thousandths are cut towards zero,
  // so 0,0015 gives 1; a result beyond the int range gives 0, as with 2147484.
  struct {
    const char* text;
    int units;
  } cases[] = {{"2,54", 2540},
               {"-1.5", -1500},
               {"", 0},
               {"1,5", 1500},
               {"1.5.3", 1500},
               {"abc", 0},
               {"1e12", 0},
               {"0.29", 290},
               {"0,0015", 1},
               {"-0.0009", 0},
               {"2147483", 2147483000},
               {"2147484", 0},
               {"1e-3", 1},
               {"  7", 7000},
               {"3mm", 3000},
               {"1,5,2", 1500},
               {"-", 0},
               {"1e", 1000},
               {"000000000012", 12000}};
  for (const auto& c : cases) EXPECT_EQ(ReadMillimetres(c.text), c.units) << c.text;
  EXPECT_EQ(ReadMillimetres(nullptr), 0);
  // Only the first 39 characters count.
  EXPECT_EQ(ReadMillimetres((std::string(38, '0') + "12").c_str()), 1000);
}

}  // namespace
