// The export master's portable part: the written path, the file on disk, and a
// write that fails: the old file stays, a new one is not left half-written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "dxfexport.h"
#include "dxffixture.h"

namespace {

using namespace dxftest;

TEST(DxfExportPath, TheExtensionOfTheLastNameBecomesDxf) {
  const std::string long259(259, 'a');
  const struct {
    std::string chosen, want;
  } cases[] = {{"C:\\a\\x.txt", "C:\\a\\x.dxf"}, {"C:\\a\\x", "C:\\a\\x.dxf"},
               {"C:\\a.b\\x", "C:\\a.b\\x.dxf"}, {"x.dxf", "x.dxf"},
               {"x.tar.gz", "x.tar.dxf"},        {long259 + "bcd", long259 + ".dxf"},
               {"C:\\a\\.txt", "C:\\a\\.dxf"}};
  for (auto& c : cases) EXPECT_EQ(DxfOutputPath(c.chosen.c_str()), c.want) << c.chosen;
}

std::string FileBytes(const std::string& path) {
  std::string b;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "(none)";
  int c;
  while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<char>(c));
  std::fclose(f);
  return b;
}

class DxfExportFile : public DxfTest {
 protected:
  void SetUp() override {
    DxfTest::SetUp();
    char base[260];
#ifdef _WIN32
    GetTempPathA(sizeof base, base);
    dir = std::string(base) + "kovdxf" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    dir += "\\";
#else
    std::snprintf(base, sizeof base, "/tmp/kovdxfXXXXXX");
    ASSERT_TRUE(mkdtemp(base));
    dir = std::string(base) + "/";
#endif
  }
  void TearDown() override {
    std::remove((dir + "b.dxf").c_str());
#ifdef _WIN32
    RemoveDirectoryA(dir.c_str());
#else
    // Fails when anything else was left behind.
    EXPECT_EQ(rmdir(dir.c_str()), 0);
#endif
    DxfTest::TearDown();
  }
  std::string dir;
};

TEST_F(DxfExportFile, TheDiskFileHoldsTheLayoutsBytes) {
  std::string path = dir + "b.dxf";
  int result = 0;
  ASSERT_EQ(DxfWriteFile(path.c_str(), dxfR2000, *board, result), DxfWritten::written);
  EXPECT_EQ(result, 2);
  std::string disk = FileBytes(path);
  dxfOut.Restart();
  EXPECT_EQ(disk, ExportBoard(dxfR2000));
  // A folder of that name cannot be created: nothing written, nothing changed.
  std::string folder = dir + "b.dxf";
  std::remove(folder.c_str());
#ifdef _WIN32
  CreateDirectoryA(folder.c_str(), nullptr);
#else
  mkdir(folder.c_str(), 0700);
#endif
  EXPECT_EQ(DxfWriteFile(folder.c_str(), dxfR12, *board, result), DxfWritten::notOpened);
#ifdef _WIN32
  RemoveDirectoryA(folder.c_str());
#else
  rmdir(folder.c_str());
#endif
}

#ifndef _WIN32
// The system refuses to let the file grow past a limit, as a full disk would.
TEST_F(DxfExportFile, AFailedWriteKeepsTheOldFileAndLeavesNoNewOne) {
  std::string path = dir + "b.dxf";
  const size_t size = ExportBoard(dxfR12).size();
  for (bool old : {false, true}) {
    for (rlim_t limit : {rlim_t(100), rlim_t(size - 10)}) {
      if (old) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("old", f);
        std::fclose(f);
      }
      struct rlimit saved;
      getrlimit(RLIMIT_FSIZE, &saved);
      struct rlimit small = saved;
      small.rlim_cur = limit;
      void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &small);
      int result = 0;
      DxfWritten w = DxfWriteFile(path.c_str(), dxfR12, *board, result);
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, previous);
      EXPECT_EQ(w, DxfWritten::failed) << limit;
      EXPECT_EQ(FileBytes(path), old ? "old" : "(none)") << limit;
    }
  }
  // The next export writes its whole file again (its block numbers go on).
  int result = 0;
  EXPECT_EQ(DxfWriteFile(path.c_str(), dxfR12, *board, result), DxfWritten::written);
  std::string whole = FileBytes(path);
  EXPECT_GE(whole.size(), size);
  EXPECT_EQ(whole.substr(whole.size() - 10), "\r\n0\r\nEOF\r\n");
}
#endif

}  // namespace
