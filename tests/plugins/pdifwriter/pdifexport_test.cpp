/*
 * Checks the texts made for the external converter (batch file, command line, messages), then how
 * the settings are loaded and the program is searched for. finderIndex is static, so the steps of
 * the settings test depend on their order: first no search is registered, then one, then the same
 * one is used again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "NStream.h"
#include "dfilefinder.h"
#include "pdifexport.h"

namespace {

TEST(PdifExport, BatchQuotesEveryPathAndDeletesOnlyWhatItBrought) {
  // A name with a double quote inside gets neither a copy nor a del line, so a.ps is the one file
  // brought in and removed.
  std::string text = PdifBatchText("C:\\P CAD\\pdifin.exe", "D:\\w\\b.pdf", "D:\\w\\b.pcb", {"a.ps", "x\"y.ps"});
  EXPECT_EQ(text,
            "path C:\\P CAD\\\r\n"
            "\"C:\\P CAD\\pdifin.exe\" \"D:\\w\\b.pdf\" \"D:\\w\\b.pcb\" -I -C\r\n"
            "copy \"intcmpdr\\a.ps\"\r\n"
            "\"C:\\P CAD\\pdifin.exe\" \"D:\\w\\b.pdf\" \"D:\\w\\b.pcb\" -I -NC\r\n"
            "del \"a.ps\"\r\n");
  EXPECT_EQ(PdifCommandLine("C:\\p.exe", "a.pdf", "a.sch"), "\"C:\\p.exe\" \"a.pdf\" \"a.sch\"");
  EXPECT_EQ(PdifUnknownText("C:\\a.pdf", PdifKindText(2)),
            "Создан файл \"C:\\a.pdf\", используйте PDIFIN.EXE для преобразования в SCH-файл");
  EXPECT_EQ(PdifDoneText("C:\\a.sch"), "Создан файл \"C:\\a.sch\".");
}

TEST(PdifExport, SettingsBlockOfOtherVersionIsIgnoredAndTextsEnd) {
  PdifExportSettings stored;
  // The block holds no terminating zero at all, so loading it must end the folder text itself, at
  // 259 characters.
  std::memset(&stored, 'x', sizeof stored);
  NCommon::NMemoryFile f(0, 1024);
  f.Write(&stored, sizeof stored);
  PdifExport master;
  f.Seek(0, 0);
  master.LoadConfig(f, 2);
  EXPECT_STREQ(master.settings.program, "");
  EXPECT_EQ(PdifExport::finderIndex, -1);
  f.Seek(0, 0);
  master.LoadConfig(f, 1);
  // A path of no file is dropped and the search registered.
  EXPECT_STREQ(master.settings.program, "");
  EXPECT_EQ(std::strlen(master.settings.folder), 259u);
  EXPECT_GE(PdifExport::finderIndex, 0);
  int index = PdifExport::finderIndex;
  master.DefaultConfig();
  EXPECT_EQ(PdifExport::finderIndex, index);
  std::string found;
  EXPECT_FALSE(master.FoundPath(found));
  fileFinder.items[index]->Test("c:\\p\\pdifin.exe", "pdifin.exe");
  EXPECT_TRUE(master.FoundPath(found));
  EXPECT_EQ(found, "c:\\p\\pdifin.exe");
}

}  // namespace
