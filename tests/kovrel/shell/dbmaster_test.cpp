/*
 * Exercises DBMaster over a small item table: its path helpers, the listing of items by path and
 * wanted kind, and the running of a command named by a path. RecordingMaster overrides ShortEnter,
 * the point where a command arrives, and keeps the names, so a test can tell listing from running.
 * Names flattens a listed table for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "kovtest.h"

namespace {

// An item with kind -1 is listed whatever kind is wanted, and also when there is no result to ask.
// The row of nulls ends the table.
DBMasterItem testItems[] = {
    {"\\tools\\sheet\\", 19, "Проверить", 7, "<p>d</p>"},
    {"\\tools\\sheet\\", -1, "Любой", 0, nullptr},
    {"\\master\\symbol\\", -1, "Мастер", 0, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

// Remembers what reached it and answers 2.
class RecordingMaster : public DBMaster {
 public:
  RecordingMaster() : DBMaster("test", 1, testItems, nullptr) {}
  // The answer 2 differs from the 0 and 1 that ListingAppend gives, so a 2 from Listing shows that
  // the command was run.
  int ShortEnter(NWindow*, const char* command, DSelectResultEx*) override {
    entered.push_back(command);
    return 2;
  }
  std::vector<std::string> entered;
};

// Only a non-null address to get past the check for a parent; there is no window behind it, so
// nothing may use it as one.
NWindow* const someWindow = reinterpret_cast<NWindow*>(&testItems);

std::vector<std::string> Names(const DBItemTable& t) {
  std::vector<std::string> out;
  for (int i = 0; i < t.Count(); ++i) out.push_back(t[i].name);
  return out;
}

}  // namespace

TEST(DBMaster, SubStrings) {
  EXPECT_TRUE(DBMaster::CompareSubString("\\master\\symbol\\", "\\master\\"));
  EXPECT_FALSE(DBMaster::CompareSubString("\\master\\", "\\master\\symbol\\"));
  EXPECT_FALSE(DBMaster::CompareSubString(nullptr, "\\master\\"));
  EXPECT_FALSE(DBMaster::CompareSubString("\\master\\", nullptr));
  struct {
    const char* text;
    int start;
    const char* out;
  } cases[] = {
      {"\\master\\symbol\\", 8, "symbol"},
      {"\\master\\symbol\\", 15, ""},
      {"\\master\\symbol\\", 40, ""},
      {"\\master\\symbol\\", 0, "\\master\\symbol"},
      {nullptr, 0, ""},
  };
  // The path is 15 characters long and its first part takes 8, so 8 starts at symbol, 15 is the
  // very end and 40 lies beyond it. From 0 only the closing backslash is dropped.
  for (const auto& c : cases) {
    // The old text shows that the output is replaced even when the input is null or the start is
    // past the end.
    NCommon::NConstString<260> out("old");
    DBMaster::GetSubString(c.text, c.start, out);
    EXPECT_STREQ(out.Text(), c.out) << c.start;
  }
}

TEST(DBMaster, ListsItemsOfWantedTypes) {
  struct {
    bool withResult;
    int kind, kind2;
    std::vector<std::string> names;
  } cases[] = {
      {true, 19, 0, {"Проверить", "Любой"}},
      {true, 0, 19, {"Проверить", "Любой"}},
      {true, 20, 0, {"Любой"}},
      {false, 0, 0, {"Любой"}},
  };
  RecordingMaster m;
  // Kind 19 may stand in either field of the result to bring up the first item; kind 20 leaves
  // only the item with -1.
  for (const auto& c : cases) {
    DSelectResultEx result;
    result.kind = c.kind;
    result.kind2 = c.kind2;
    DBItemTable table;
    NCommon::NString path("\\tools\\sheet\\");
    EXPECT_EQ(m.ListingAppend(&path, &table, c.withResult ? &result : nullptr), 1);
    EXPECT_EQ(Names(table), c.names) << c.kind << " " << c.kind2;
    if (table.Count() > 0) {
      EXPECT_EQ(table[0].master, &m);
      EXPECT_EQ(table[0].object, nullptr);
    }
  }
  DBItemTable table;
  NCommon::NString other("\\tools\\plate\\");
  EXPECT_EQ(m.ListingAppend(&other, &table, nullptr), 0);
  EXPECT_EQ(m.ListingAppend(&other, nullptr, nullptr), 0);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(m.entered.empty());
}

TEST(DBMaster, ListingOfACommandPathRunsIt) {
  RecordingMaster m;
  DSelectResultEx result;
  DBItemTable table;
  // The folder part matches the third item's path and the last part its name, and that name alone
  // is what ShortEnter receives.
  NCommon::NString path("\\master\\symbol\\Мастер\\");
  EXPECT_EQ(m.Listing(someWindow, &path, &table, &result), 2);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(m.entered, std::vector<std::string>{"Мастер"});
  // Without a parent or a result nothing runs.
  EXPECT_EQ(m.Enter(nullptr, &path, &result), 0);
  EXPECT_EQ(m.Enter(someWindow, &path, nullptr), 0);
  EXPECT_EQ(m.entered.size(), 1u);
}

TEST(DBMaster, ListingSwitch) {
  RecordingMaster m;
  // The answer is the item's index in the table, or -1 when no name matches; letter case counts.
  EXPECT_EQ(m.ListingSwitch("Любой"), 1);
  EXPECT_EQ(m.ListingSwitch("любой"), -1);
  EXPECT_EQ(m.ListingSwitch(nullptr), -1);
  DBMaster empty("empty", 0, nullptr, nullptr);
  EXPECT_EQ(empty.ListingSwitch("Любой"), -1);
}
