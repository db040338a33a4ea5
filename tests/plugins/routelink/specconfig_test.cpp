/*
 * Checks the settings side of the autorouter link without starting any program. The first test
 * compares the do-file scripts with one another and checks the command line and the lookup of
 * commands by name. The second loads a stored settings block from memory and follows the program
 * path as it is dropped, searched for through the shared file finder, and replaced. Its steps
 * build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "NStream.h"
#include "dfilefinder.h"
#include "specconfig.h"

namespace {

// Counts line ends, not lines: text after the last CR LF adds nothing.
size_t Lines(const std::string& text) {
  size_t n = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

TEST(SpecConfig, ScriptsAndTheirCommandLine) {
  std::string place = SpecScript(SpecConfig::cmExpressPlace), route = SpecScript(SpecConfig::cmExpressRoute);
  std::string both = SpecScript(SpecConfig::cmPlaceAndRoute);
  EXPECT_EQ(Lines(place), 9u);
  EXPECT_EQ(Lines(route), 9u);
  // The 24 characters of the text plus CR LF make 26.
  EXPECT_EQ(route.substr(0, 26), "application_mode routing\r\n");
  // The placement's lines before its session, then the whole routing script.
  EXPECT_EQ(both, place.substr(0, place.rfind("write session")) + route);
  EXPECT_NE(place.find("\r\ninitplace  (prefer_spacing 0)    (prefer_grid 0"), std::string::npos);
  EXPECT_EQ(SpecScript(SpecConfig::cmExport), "");
  EXPECT_EQ(SpecCommandLine("C:\\Program Files\\Sp\\specctra.exe"),
            "\"C:\\Program Files\\Sp\\specctra.exe\" express.dsn -do express.do -quit");
  EXPECT_EQ(SpecConfig::CommandOf("Экспресс-трассировка"), SpecConfig::cmExpressRoute);
  EXPECT_EQ(SpecConfig::CommandOf("Экспорт в P-CAD"), -1);
  EXPECT_EQ(SpecConfig::CommandOf(nullptr), -1);
  for (int i = 0; i < SpecConfig::commandCount; ++i)
    EXPECT_STREQ(SpecConfig::items[i].command, SpecConfig::commands[i]);
}

TEST(SpecConfig, StoredPathOfNoFileIsDroppedAndLookedForAgain) {
  SpecSettings stored;
  // Filling the block with 'x' leaves the folder without a closing zero, so its length of 259
  // after loading shows that the loader ends the text itself.
  std::memset(&stored, 'x', sizeof stored);
  std::strcpy(stored.program, "C:\\gone\\specctra.exe");
  NCommon::NMemoryFile f(0, 1024);
  f.Write(&stored, sizeof stored);
  SpecConfig master;
  // Each load reads on from the current position, so the file is rewound before both.
  f.Seek(0, 0);
  master.LoadConfig(f, 2);
  EXPECT_EQ(master.finderIndex, -1);
  f.Seek(0, 0);
  master.LoadConfig(f, 1);
  EXPECT_STREQ(master.settings.program, "");
  EXPECT_EQ(std::strlen(master.settings.folder), 259u);
  ASSERT_GE(master.finderIndex, 0);
  EXPECT_STREQ(fileFinder.items[master.finderIndex]->pattern, "specctra.exe");
  std::string found;
  EXPECT_FALSE(master.FoundPath(found));
  // Stands in for the drive scan by handing the finder's item a matching file directly.
  fileFinder.items[master.finderIndex]->Test("c:\\sp\\specctra.exe", "specctra.exe");
  EXPECT_TRUE(master.FoundPath(found));
  EXPECT_EQ(found, "c:\\sp\\specctra.exe");
  // A path set is not replaced by a find while its file is there.
  master.TakePath(KOV_TEST_DATA "/routelink/board.dsn");
  EXPECT_FALSE(master.FoundPath(found));
  // This path names no file, so the earlier find is offered again and the setting is emptied.
  master.TakePath("C:\\gone\\specctra.exe");
  EXPECT_TRUE(master.FoundPath(found));
  EXPECT_STREQ(master.settings.program, "");
}

}  // namespace
