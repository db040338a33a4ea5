// The shipped pad-set library and sample project under Wine: the pad set loads
// from the program folder and supplies boards' pads; a missing file or board
// leaves it empty, silently.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "kovtest.h"
#include "kovwintest.h"
#include "wfunctions.h"
#include "wpadset.h"
#include "wuserconfig.h"

namespace {

// The folder of this program, as the profile's defaults take it.
std::string ProgramFolder() {
  char name[MAX_PATH] = {0};
  GetModuleFileNameA(nullptr, name, MAX_PATH);
  std::string s = name;
  return s.substr(0, s.rfind('\\') + 1);
}

class PadSet : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    config.SetDefaults();
    UserConfig::current = &config;
    owner.Attach(
        CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
  }
  void TearDown() override {
    FreePadSetLibrary();
    UserConfig::current = nullptr;
    DestroyWindow(owner.hWnd);
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
  }
  // Runs fn with a watch for message boxes; answers whether one showed.
  template <class F>
  bool AnyBox(F fn) {
    kovtest::BoxWatch watch;
    kovtest::WatchForBox(&watch, 1000);
    fn();
    kovtest::JoinBoxWatch();
    return watch.seen;
  }

  UserConfig config{ProgramFolder().c_str()};
  NWindow owner;
};

TEST_F(PadSet, TheShippedLibraryBecomesThePadSet) {
  DPlatePic* board = LoadPadSetLibrary(&owner);
  ASSERT_NE(board, nullptr);
  EXPECT_STREQ(board->GetName(), "Двусторонний набор");
  EXPECT_EQ(DPlatePic::altPadSource, &board->padTable);
  ASSERT_EQ(board->padTable.Count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(board->padTable[i].pinType, i + 1);
    EXPECT_NE(board->padTable[i].pad, nullptr) << i;
  }
  EXPECT_STREQ(board->padTable[0].pad->GetName(), "КП 1.2/0.6");
  EXPECT_STREQ(board->padTable[5].pad->GetName(), "КП 3.0/1.6");

  // A board without its own entry takes the library's pad into its project.
  DProjectPic project("u", false);
  auto* own = new DPlatePic("Плата", "");
  project.Insert(own);
  DPrtPic* pad = own->GetPad(DIntProp<int>(2));
  ASSERT_NE(pad, nullptr);
  EXPECT_STREQ(pad->GetName(), "КП 1.5/0.8");
  EXPECT_TRUE(project.IsObjectPresent(pad));

  // Loading again replaces the project; freeing empties the pad set.
  DPlatePic* again = LoadPadSetLibrary(&owner);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(DPlatePic::altPadSource, &again->padTable);
  FreePadSetLibrary();
  EXPECT_EQ(DPlatePic::altPadSource, nullptr);
  EXPECT_EQ(GetPadSetProject(), nullptr);
}

TEST_F(PadSet, AMissingFileOrBoardLeavesThePadSetEmptySilently) {
  config.shell.padSetFile = (ProgramFolder() + "Библиотеки\\Нет такого.kvp").c_str();
  DPlatePic* board = reinterpret_cast<DPlatePic*>(1);
  EXPECT_FALSE(AnyBox([&] { board = LoadPadSetLibrary(&owner); }));
  EXPECT_EQ(board, nullptr);
  EXPECT_EQ(DPlatePic::altPadSource, nullptr);
  EXPECT_EQ(GetPadSetProject(), nullptr);

  config.SetDefaults();
  config.shell.padSetBoard = "Другой набор";
  EXPECT_FALSE(AnyBox([&] { board = LoadPadSetLibrary(&owner); }));
  EXPECT_EQ(board, nullptr);
  EXPECT_EQ(DPlatePic::altPadSource, nullptr);
  EXPECT_NE(GetPadSetProject(), nullptr);
}

TEST_F(PadSet, TheSampleProjectHoldsEveryKindOfDocument) {
  DProjectPic* sample = LoadProjectFile(&owner, (ProgramFolder() + "Примеры\\Пример.kvp").c_str(), true);
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->symbols.Count(), 1);
  EXPECT_EQ(sample->aliases.Count(), 1);
  EXPECT_EQ(sample->sheets.Count(), 1);
  EXPECT_EQ(sample->boards.Count(), 1);
  EXPECT_EQ(sample->textDocs.Count(), 1);
  ASSERT_GE(sample->parts.Count(), 1);
  DSheetPic* sheet = sample->sheets[0];
  EXPECT_EQ(sheet->symbols.Count(), 2);
  ASSERT_EQ(sheet->nets.Count(), 1);
  DPlatePic* board = sample->boards[0];
  EXPECT_EQ(board->parts.Count(), 2);
  DPlateNetPic* net = board->GetNet("N1");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->roads.Count(), 1);
  delete sample;
}

}  // namespace
