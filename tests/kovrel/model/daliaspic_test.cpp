// Aliases: uses of their symbol and part, and the two name and grid helpers.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"

// The last run of digits is raised, wherever it stands: "1A2B" changes its 2 and not its 1.
// Leading zeros are lost ("A007" gives "A8"), and a name without digits comes back unchanged. The
// result is cut to seven characters, so "ABCDE99" becomes "ABCDE100" and then "ABCDE10".
TEST(DAliasPicTest, IncrementNameRaisesTheLastNumber) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {{"R12", "R13"}, {"A9B", "A10B"},  {"X", "X"},
               {"7", "8"},     {"A007", "A8"},   {"ABCDE99", "ABCDE10"},
               {"", ""},       {"1A2B", "1A3B"}, {"99999999999999999999", "1000000"},
               {"N000", "N1"}};
  for (auto& c : cases) EXPECT_STREQ(IncrementName(c.in).Text(), c.out) << c.in;
  EXPECT_STREQ(IncrementName(nullptr).Text(), "");
}

// The midpoint of -25 and 0 is -12, which gives -10 at step 10; rounding down would give -20. A
// step of zero or less means no grid, leaving the plain midpoint. The last row has a sum too large
// for an int, so the midpoint must not be formed by a plain int addition.
TEST(DAliasPicTest, MiddleOnGridRoundsTowardZero) {
  struct {
    int a, b, step, want;
  } cases[] = {
      {0, 25, 10, 10}, {-25, 0, 10, -10}, {3, 4, 0, 3}, {3, 4, -5, 3}, {0x7fffffff, 0x7fffffff, 1, 0x7fffffff}};
  for (auto& c : cases) EXPECT_EQ(DAliasPic::MiddleOnGrid(c.a, c.b, c.step), c.want) << c.a << " " << c.b;
}

// An unpinned symbol lives in the project by its uses: when the last one goes, so does the symbol.
// A pinned one stays with a count of 0.
TEST(DAliasPicTest, AttachTakesOneUseAndDestroyReleasesIt) {
  for (bool pinned : {false, true}) {
    DProjectPic project("", false);
    auto* symbol = new DSymbolPic;
    symbol->StoreName("S");
    symbol->pinned = pinned;
    project.Insert(symbol);
    auto* alias = new DAliasPic("A", symbol, nullptr, "");
    EXPECT_EQ(symbol->useCount, 0);  // a free alias holds nothing yet
    project.Insert(alias);
    EXPECT_EQ(symbol->useCount, 1);
    // Setting the symbol it already has must neither count twice nor drop the count to 0 on the
    // way, which would remove an unpinned symbol.
    alias->SetSymbol(symbol);
    EXPECT_EQ(symbol->useCount, 1);
    alias->Destroy();
    EXPECT_EQ(project.aliases.Count(), 0);
    if (pinned) {
      ASSERT_EQ(project.symbols.Count(), 1);
      EXPECT_EQ(symbol->useCount, 0);
    } else {
      // The symbol itself is not read in this branch, since it has left the project with its last
      // use.
      EXPECT_EQ(project.symbols.Count(), 0);
    }
  }
}

TEST(DAliasPicTest, SetSymbolSwapsUsesAndAFreeAliasEndsWithout) {
  DProjectPic project("", false);
  auto* s1 = new DSymbolPic;
  s1->StoreName("S1");
  // Pinned so that s1 survives losing its only use and its count can still be read.
  s1->pinned = 1;
  auto* s2 = new DSymbolPic;
  s2->StoreName("S2");
  project.Insert(s1);
  project.Insert(s2);
  auto* alias = new DAliasPic("A", s1, nullptr, "");
  project.Insert(alias);
  alias->SetSymbol(s2);
  EXPECT_EQ(s1->useCount, 0);
  EXPECT_EQ(s2->useCount, 1);
  EXPECT_EQ(alias->symbol, s2);

  DAliasPic free("F", nullptr, nullptr, "");
  // An alias outside a project can't hold a use, so the symbol is not taken and the pointer stays
  // null.
  free.SetSymbol(s1);
  EXPECT_EQ(free.symbol, nullptr);
  EXPECT_EQ(s1->useCount, 0);
}

TEST(DAliasPicTest, CopyIsAFreeAliasWithTheSameDocuments) {
  DProjectPic project("", false);
  auto* part = new DPrtPic("P", "");
  project.Insert(part);
  auto* alias = new DAliasPic("A", nullptr, part, "Тип=1");
  project.Insert(alias);
  DBasePic* copy = alias->Copy();
  auto* c = dynamic_cast<DAliasPic*>(copy);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->prt, part);
  EXPECT_STREQ(c->param.Text(), "Тип=1");
  EXPECT_EQ(part->useCount, 1);  // counted only when the copy is attached
  // Renamed first, so that the project doesn't get a second alias called "A".
  c->StoreName("B");
  project.Insert(c);
  EXPECT_EQ(part->useCount, 2);
}

// Destroying the alias also removes the unpinned symbol, so one undo has to restore both. The
// pointers are compared because the very same objects must return, and the count must be 1:
// neither lost nor taken twice.
TEST(DAliasPicTest, UndoingTheDestructionBringsBackTheAliasWithItsSymbol) {
  DProjectPic project("", true);
  auto* symbol = new DSymbolPic;
  symbol->StoreName("S");
  project.Insert(symbol);
  auto* alias = new DAliasPic("A", symbol, nullptr, "");
  project.Insert(alias);
  project.undo->BeginAction();
  alias->Destroy();
  project.undo->EndAction("Удаление");
  EXPECT_EQ(project.symbols.Count(), 0);
  project.undo->Undo();
  ASSERT_EQ(project.symbols.Count(), 1);
  ASSERT_EQ(project.aliases.Count(), 1);
  EXPECT_EQ(project.symbols[0], symbol);
  EXPECT_EQ(project.aliases[0]->symbol, symbol);
  EXPECT_EQ(symbol->useCount, 1);
}
