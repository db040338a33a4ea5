// The tool table: one row per command, and the kinds of document a row fits.
#include <gtest/gtest.h>

#include <set>

#include "KovObj.h"
#include "dgraphtools.h"

TEST(DGraphTools, EachCommandHasOneRowAndAMode) {
  std::set<int> commands;
  for (int i = 0; i < graphToolCount; ++i) {
    // The insertion reports false for a command already in the set, which catches a second row for
    // the same command. The lookup below must then return that very row, not a copy.
    EXPECT_TRUE(commands.insert(graphTools[i].command).second) << graphTools[i].command;
    EXPECT_TRUE(graphTools[i].create) << graphTools[i].command;
    EXPECT_EQ(FindGraphTool(graphTools[i].command), &graphTools[i]);
  }
  EXPECT_EQ(FindGraphTool(0), nullptr);
}

TEST(DGraphTools, ARowFitsTheKindsItNames) {
  DSheetPic sheet("Лист1", "");
  DSymbolPic symbol("S", "");
  DAliasPic alias;
  const DGraphTool any{1, DGraphTool::anyKind, nullptr};
  const DGraphTool onSymbols{2, DGraphTool::onSymbol | DGraphTool::onPart, nullptr};
  EXPECT_TRUE(any.Fits(&sheet));
  // A row for any kind also fits when there is no document, while a row that names its kinds
  // refuses null.
  EXPECT_TRUE(any.Fits(nullptr));
  EXPECT_TRUE(onSymbols.Fits(&symbol));
  EXPECT_FALSE(onSymbols.Fits(&sheet));
  EXPECT_FALSE(onSymbols.Fits(&alias));
  EXPECT_FALSE(onSymbols.Fits(nullptr));
}
