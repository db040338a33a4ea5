// The recent-path list of NConfig and its stored block.
#include <gtest/gtest.h>

#include <string>

#include "NConfig.h"
#include "kovtest.h"

using kovtest::Bytes;

namespace {
// Joins the paths with commas in index order, so the most recent path, at index 0, comes first.
std::string List(const NConfig& c) {
  std::string s;
  for (int i = 0; i < c.Count(); ++i) s += std::string(i ? "," : "") + c.GetPath(i);
  return s;
}
}  // namespace

TEST(NConfig, KeepsDistinctPathsMostRecentFirst) {
  NConfig c(4);
  struct Step {
    const char* add;
    const char* want;
  } steps[] = {{"A", "A"}, {"B", "B,A"}, {"C", "C,B,A"}, {"B", "B,C,A"}, {"D", "D,B,C,A"}, {"E", "E,D,B,C"}};
  // The steps build on one list. Adding "B" again moves it to the front without growing the list;
  // "E" arrives when all four places are taken and pushes out "A", the oldest.
  for (const Step& s : steps) {
    c.AddPrevPath(s.add);
    EXPECT_EQ(List(c), s.want) << "after " << s.add;
  }
  EXPECT_EQ(c.IndexOfPath("B"), 2);
  // Lookup is case-sensitive.
  EXPECT_EQ(c.IndexOfPath("b"), -1);
}

TEST(NConfig, ArgumentAndCapacityErrors) {
  NConfig c(4);
  EXPECT_NERROR(c.AddPrevPath(nullptr), 0, "NConfig::AddPrevPath: нулевой аргумент");
  NConfig none(0);
  EXPECT_NERROR(none.AddPrevPath("A"), 104, "NVector");
  // A path longer than 259 characters is cut, not refused.
  std::string longPath(300, 'x');
  c.AddPrevPath(longPath.c_str());
  EXPECT_EQ(std::string(c.GetPath(0)), std::string(259, 'x'));
}

TEST(NConfig, SaveWritesMaxCountDeltaAndPaddedRecords) {
  NConfig c(4);
  c.AddPrevPath("C:\\a.kvp");
  c.AddPrevPath("D:\\b.kvp");
  NCommon::NMemoryFile f(0, 256);
  c.Save(f);
  Bytes b = kovtest::Content(f);
  // Three 4-byte integers and two records of 260 bytes: 12 + 2 * 260 = 532. The second record
  // therefore starts at 12 + 260 = 272.
  ASSERT_EQ(b.size(), 532u);
  EXPECT_EQ(kovtest::Hex(Bytes(b.begin(), b.begin() + 12)), "04 00 00 00 02 00 00 00 00 00 00 00");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[12])), "D:\\b.kvp");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[272])), "C:\\a.kvp");
  EXPECT_EQ(b[12 + 259], 0);

  NConfig back(2);
  f.Seek(0, 0);
  // Load replaces the maximum of 2 with the stored 4, so of the five paths seen in all only
  // "C:\a.kvp" drops out below.
  back.Load(f);
  EXPECT_EQ(back.GetMax(), 4);
  EXPECT_EQ(List(back), "D:\\b.kvp,C:\\a.kvp");
  back.AddPrevPath("X");
  back.AddPrevPath("Y");
  back.AddPrevPath("Z");
  EXPECT_EQ(List(back), "Z,Y,X,D:\\b.kvp");
}

TEST(NConfig, LoadRejectsDamagedBlocksAndKeepsTheList) {
  // In order: count above the maximum, negative count, negative maximum, fewer records than the
  // count promises, and two maximums that are too large.
  struct Case {
    int max, count;
    size_t records;
  } cases[] = {{2, 3, 3}, {4, -1, 0}, {-1, 0, 0}, {4, 2, 1}, {1001, 0, 0}, {0x7fffffff, 0, 0}};
  for (const Case& k : cases) {
    Bytes b;
    kovtest::PutInt(b, k.max);
    kovtest::PutInt(b, k.count);
    kovtest::PutInt(b, 0);
    for (size_t i = 0; i < k.records; ++i) {
      Bytes rec(260, 0);
      rec[0] = 'Q';
      b.insert(b.end(), rec.begin(), rec.end());
    }
    NCommon::NMemoryFile f(0, 256);
    kovtest::Fill(f, b);
    NConfig c(4);
    // The list is filled first so that a Load which changes anything before it throws would show
    // up in the checks below.
    c.AddPrevPath("keep");
    bool thrown = false;
    try {
      c.Load(f);
    } catch (const NCommon::NError&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown) << "max " << k.max << " count " << k.count;
    EXPECT_EQ(List(c), "keep");
    EXPECT_EQ(c.GetMax(), 4);
  }
}
