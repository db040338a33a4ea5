/*
 * Checks that a plain pattern must equal the whole name, that one with a leading star need only be
 * contained in it, and that DFileFinder numbers its patterns in the order they are added.
 */
#include "dfilefinder.h"

#include <gtest/gtest.h>

#include "kovtest.h"

TEST(DFileFindItem, MatchesLowerCaseNamesOrContainedTexts) {
  struct {
    const char* pattern;
    const char* name;
    bool stored;
  } cases[] = {
      {"tool.exe", "tool.exe", true},  {"tool.exe", "atool.exe", false}, {"tool.exe", "tool.exe.bak", false},
      {"Tool.exe", "tool.exe", false}, {"*ool", "tool.exe", true},       {"*ool", "pool.txt", true},
      {"*ool", "oo.txt", false},
  };
  // The pattern's case is not folded, so Tool.exe never meets the lower-case name.
  for (const auto& c : cases) {
    DFileFindItem item(c.pattern);
    item.Test("c:\\a\\x", c.name);
    EXPECT_EQ(item.Count(), c.stored ? 1 : 0) << c.pattern << " " << c.name;
  }
}

TEST(DFileFinder, AddGivesIndexesAndRefusesNull) {
  DFileFinder finder;
  EXPECT_EQ(finder.Add("a.exe"), 0);
  EXPECT_EQ(finder.Add("*b"), 1);
  // A refused null takes no index, so the count stays at 2.
  EXPECT_NERROR(finder.Add(nullptr), 367, "ExpKovrel");
  EXPECT_EQ(finder.items.Count(), 2);
  finder.items[1]->Test("c:\\x\\ab", "ab");
  auto paths = finder.items[1]->Paths();
  ASSERT_EQ(paths.Count(), 1);
  EXPECT_STREQ(paths[0].Text(), "c:\\x\\ab");
}
