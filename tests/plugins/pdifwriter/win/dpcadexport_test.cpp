// The conversion after an export, under Wine with the stand-in importer: the
// unknown importer, a board's batch and its two runs, a run that makes no
// target or only finds an old one, and paths refused before anything runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "dpcadexport.h"
#include "NWindow.h"
#include "kovwintest.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// The process id keeps two runs of the test program apart. Within one process the same name gives
// the same folder again, and the failure to create it a second time is ignored; TearDown relies on
// this.
std::string Temp(const std::string& name) {
  char tmp[MAX_PATH];
  GetTempPathA(sizeof tmp, tmp);
  std::string dir = std::string(tmp) + name + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

struct Answer {
  std::string caption, text;
};

// The watcher starts first because RunPdifin does not return while its box is open. It fills the
// box from another thread, so it is joined before the caption and text are read. Item 3 is the
// board, the one case run with the last argument true.
Answer Convert(DPCADExport& master, const std::string& target, int item) {
  kovtest::BoxWatch box;
  kovtest::WatchForBox(&box, 20000);
  master.RunPdifin(target, item, nullptr, item == 3);
  kovtest::JoinBoxWatch();
  return {box.caption, box.text};
}

class PdifinRun : public ::testing::Test {
 protected:
  void SetUp() override {
    tool = Temp("pcad");
    work = Temp("pdifwork");
    CreateDirectoryA((tool + "intcmpdr").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(KOV_STANDIN, (tool + "pdifin.exe").c_str(), FALSE));
    ASSERT_TRUE(kovtest::WriteWhole(tool + "intcmpdr\\pad.ps", "pad"));
    // The two own.ps files differ in content, so a batch that copied more than pad.ps would turn
    // "own" into "copy" and be noticed.
    ASSERT_TRUE(kovtest::WriteWhole(tool + "intcmpdr\\own.ps", "copy"));
    ASSERT_TRUE(kovtest::WriteWhole(tool + "own.ps", "own"));
    DeleteFileA((tool + "pdifin.log").c_str());
    DeleteFileA((tool + "nocreate").c_str());
    DeleteFileA((work + "kovpcad.bat").c_str());
    std::strcpy(master.settings.program, (tool + "pdifin.exe").c_str());
  }
  // No importer stays behind for the drive walk of a later scenario to offer.
  void TearDown() override {
    DeleteFileA((tool + "pdifin.exe").c_str());
    DeleteFileA((Temp("pc&ad") + "pdifin.exe").c_str());
  }
  void Pdf(const std::string& name) {
    ASSERT_TRUE(kovtest::WriteWhole(work + name, "{COMPONENT x\r\n{DETAIL\r\n}\r\n}\r\n"));
  }
  std::string Log() { return kovtest::ReadWhole(tool + "pdifin.log"); }

  DPCADExport master;
  std::string tool, work;
};

TEST_F(PdifinRun, UnknownImporterStartsNothing) {
  // An empty path is how the settings say that the importer is not known.
  master.settings.program[0] = 0;
  Pdf("s.pdf");
  Answer r = Convert(master, work + "s.sch", 2);
  EXPECT_EQ(r.caption, "Внимание!");
  EXPECT_EQ(r.text, "Создан файл \"" + work + "s.pdf\", используйте PDIFIN.EXE для преобразования в SCH-файл");
  EXPECT_EQ(Log(), "");
}

TEST_F(PdifinRun, BoardRunsTwiceThroughItsBatch) {
  Pdf("b.pdf");
  DeleteFileA((work + "b.pcb").c_str());
  Answer r = Convert(master, work + "b.pcb", 3);
  EXPECT_EQ(r.caption, "Внимание!");
  EXPECT_EQ(r.text, "Создан файл \"" + work + "b.pcb\".");
  std::string exe = "\"" + tool + "pdifin.exe\" \"" + work + "b.pdf\" \"" + work + "b.pcb\"";
  // The batch names only pad.ps, since own.ps already lies in the importer's folder. The copy
  // stands between the two runs and is deleted after the second.
  EXPECT_EQ(kovtest::ReadWhole(work + "kovpcad.bat"), "path " + tool + "\r\n" + exe +
                                                          " -I -C\r\ncopy \"intcmpdr\\pad.ps\"\r\n" + exe +
                                                          " -I -NC\r\ndel \"pad.ps\"\r\n");
  std::string cwd = "cwd " + tool.substr(0, tool.size() - 1) + "\r\n";
  std::string args = "arg " + work + "b.pdf\r\narg " + work + "b.pcb\r\narg -I\r\n";
  EXPECT_EQ(Log(), cwd + args + "arg -C\r\n" + cwd + args + "arg -NC\r\nmade " + work + "b.pcb\r\n");
  EXPECT_EQ(kovtest::ReadWhole(tool + "own.ps"), "own");
  EXPECT_EQ(GetFileAttributesA((tool + "pad.ps").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PdifinRun, NoNewTargetIsAFailure) {
  ASSERT_TRUE(kovtest::WriteWhole(tool + "nocreate", ""));
  Pdf("p.pdf");
  DeleteFileA((work + "p.prt").c_str());
  const std::string failed = "Не могу выполнить конвертацию автоматически. Создан файл \"" + work +
                             "p.pdf\", используйте PDIFIN.EXE для преобразования в PRT-файл";
  Answer r = Convert(master, work + "p.prt", 1);
  EXPECT_EQ(r.caption, "Ошибка!");
  EXPECT_EQ(r.text, failed);
  // An old target does not count.
  ASSERT_TRUE(kovtest::WriteWhole(work + "p.prt", "old"));
  // WriteWhole has just stamped the file with the present time, so it is dated back to be older
  // than the run. The handle is opened without sharing and must be closed before the conversion
  // looks at the file.
  HANDLE h = CreateFileA((work + "p.prt").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME old = {0, 0x01D00000};
  SetFileTime(h, nullptr, nullptr, &old);
  CloseHandle(h);
  r = Convert(master, work + "p.prt", 1);
  EXPECT_EQ(r.caption, "Ошибка!");
  EXPECT_EQ(r.text, failed);
}

TEST_F(PdifinRun, PathsForTheInterpreterAreRefusedBeforeAnyRun) {
  Pdf("a&b.pdf");
  // An "&" separates commands in the batch interpreter. The refusal must come before the batch is
  // written, while the exported PDIF file stays for use by hand.
  Answer r = Convert(master, work + "a&b.pcb", 3);
  EXPECT_EQ(r.caption, "Ошибка!");
  EXPECT_EQ(GetFileAttributesA((work + "kovpcad.bat").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(kovtest::ReadWhole(work + "a&b.pdf").substr(0, 11), "{COMPONENT ");
  // An importer in a folder the batch's "path" line cannot carry.
  std::string odd = Temp("pc&ad");
  ASSERT_TRUE(CopyFileA(KOV_STANDIN, (odd + "pdifin.exe").c_str(), FALSE));
  std::strcpy(master.settings.program, (odd + "pdifin.exe").c_str());
  Pdf("s.pdf");
  // Item 2 is not a board, so the folder is refused for a single run too.
  EXPECT_EQ(Convert(master, work + "s.sch", 2).caption, "Ошибка!");
  EXPECT_EQ(kovtest::ReadWhole(odd + "pdifin.log"), "");
}

}  // namespace
