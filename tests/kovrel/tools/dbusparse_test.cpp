// The bus's list of names as typed into its dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbusparse.h"

namespace {

std::vector<std::string> Names(const DBusList::Names& names) {
  std::vector<std::string> out;
  for (int i = 0; i < names.Count(); ++i) out.push_back(names[i].Text());
  return out;
}

// The cut to 7 characters comes after the number is joined on, so a long prefix loses its number:
// "LONGNAME" with 1 and with 2 both give "LONGNAM". Counts upward only.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back((prefix + std::to_string(n)).substr(0, 7));
  return out;
}

using List = std::vector<std::string>;

// A bound left out counts as 0, so "A<2:>" runs down from 2 to 0. Text between ">" and the comma
// is dropped. An empty name is kept between two commas but not after the last one. Numbers too
// large for an int are refused, not wrapped: 4294967296 would otherwise turn into 0.
TEST(DBusListTest, ParsesNamesAndRanges) {
  struct Case {
    const char* text;
    bool ok;
    List names;
  } cases[] = {
      {"D<0:3>,CLK", true, {"D0", "D1", "D2", "D3", "CLK"}},
      {"A<3:1>", true, {"A3", "A2", "A1"}},
      {"A<2:2>", true, {"A2"}},
      {"A<:2>", true, {"A0", "A1", "A2"}},
      {"A<2:>", true, {"A2", "A1", "A0"}},
      {"A<1:2>tail", true, {"A1", "A2"}},
      {"LONGNAME<1:2>", true, {"LONGNAM", "LONGNAM"}},
      {" A B ,C", true, {" A B ", "C"}},
      {"A,,B", true, {"A", "", "B"}},
      {"A,B,", true, {"A", "B"}},
      {"", true, {}},
      {"A<1", false, {}},
      {"A>1", false, {}},
      {"A<x:2>", false, {}},
      {"A<1:2", false, {}},
      {"OK,A<1:2>,B<1", false, {}},
      {"X<0:4294967296>", false, {}},
      {"X<99999999999999999999:1>", false, {}},
  };
  for (const Case& c : cases) {
    DBusList::Names names(DBusList::maxNames, 0);
    // The old entry shows that Parse empties the list first, also when it refuses the text.
    names.Add("OLD");
    EXPECT_EQ(DBusList::Parse(c.text, names), c.ok) << c.text;
    EXPECT_EQ(Names(names), c.names) << c.text;
  }
}

TEST(DBusListTest, KeepsTheFirst64Names) {
  DBusList::Names names(DBusList::maxNames, 0);
  // The range fills all 64 places, so LAST is dropped without making the text faulty.
  ASSERT_TRUE(DBusList::Parse("N<1:64>,LAST", names));
  EXPECT_EQ(Names(names), Numbered("N", 1, 64));
  // A range far longer than the room stops at the last name kept.
  ASSERT_TRUE(DBusList::Parse("X<0:2000000000>", names));
  EXPECT_EQ(Names(names), Numbered("X", 0, 63));
  // Counting down from the largest int must not overflow; "Y" and the first six digits make up the
  // 7 characters kept.
  ASSERT_TRUE(DBusList::Parse("Y<2147483647:0>", names));
  ASSERT_EQ(names.Count(), 64);
  EXPECT_STREQ(names[0].Text(), "Y214748");
  // A syntax error after the room is full still refuses the text.
  EXPECT_FALSE(DBusList::Parse("N<1:70>,B<", names));
  EXPECT_EQ(names.Count(), 0);
}

}  // namespace
