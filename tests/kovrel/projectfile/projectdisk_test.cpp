// Saving and loading a project through the disk file: the same bytes as through
// memory, and a save that fails half-way keeps the old file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "NWFile.h"
#include "jointtest.h"

namespace {

using kovtest::Bytes;

Bytes MemorySave(DProjectPic& p) {
  NCommon::NMemoryFile f(0, 4096);
  DStream s(f);
  p.Save(11, s);
  return kovtest::Content(f);
}

Bytes FileBytes(const std::string& path) {
  Bytes b;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return b;
  int c;
  while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return b;
}

void DiskSave(DProjectPic& p, const std::string& path) {
  NWFileWrite file(path.c_str());
  DStream stream(file);
  p.Save(11, stream);
  file.Close();
}

void DiskLoad(DProjectPic& p, const std::string& path) {
  NWFileRead file(path.c_str());
  DStream stream(file);
  p.Load(stream);
}

// A project of a few hundred kilobytes: far more than one buffer of the disk file.
class ProjectOnDisk : public jointtest::JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    for (int i = 0; i < 40; ++i) Place(DPoint(3000 * (i % 8), 3000 * (i / 8)));
    DSheetNetPic* net = sheet->CreateNet("N1");
    for (int i = 0; i < 200; ++i) Wire(net, DPoint(i * 100, -1000), DPoint(i * 100 + 50, -1000));
    DPlatePic* board = Board();
    ASSERT_NE(board, nullptr);
    auto* traces = new DPlateNetPic("T1");
    board->Insert(traces);
    DRoadProp road(250, 11);
    for (int i = 0; i < 10000; ++i)
      traces->Insert(new DTrasePic(DPoint(i, 0), DPoint(i + 7 * (i % 5), 1000 + i % 13), road));
    char base[260];
#ifdef _WIN32
    GetTempPathA(sizeof base, base);
    dir = std::string(base) + "kovproj" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    dir += "\\";
#else
    std::snprintf(base, sizeof base, "/tmp/kovprojXXXXXX");
    ASSERT_TRUE(mkdtemp(base));
    dir = std::string(base) + "/";
#endif
  }
  void TearDown() override {
    for (const std::string& name : Entries()) std::remove((dir + name).c_str());
#ifdef _WIN32
    RemoveDirectoryA(dir.c_str());
#else
    rmdir(dir.c_str());
#endif
    JointTest::TearDown();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    NFileFinder f((dir + "*").c_str());
    for (bool ok = f.Found(); ok; ok = f.Next())
      if (std::strcmp(f.Name(), ".") && std::strcmp(f.Name(), "..")) names.push_back(f.Name());
    return names;
  }
  std::string dir;
};

TEST_F(ProjectOnDisk, DiskSaveAndLoadGiveTheBytesOfMemory) {
  Bytes memory = MemorySave(*project);
  ASSERT_GT(memory.size(), 3u * NCommon::NFileBuffer::size);
  std::string path = dir + "p.kvp";
  DiskSave(*project, path);
  EXPECT_EQ(FileBytes(path), memory);

  // Loaded from the disk and from memory, the project saves the same again.
  DProjectPic fromDisk("u", false), fromMemory("u", false);
  DiskLoad(fromDisk, path);
  LoadInto(fromMemory, memory);
  EXPECT_EQ(MemorySave(fromDisk), MemorySave(fromMemory));
  EXPECT_EQ(SaveOf(fromDisk), SaveOf(*project));

  // Saving over the file replaces it whole.
  DiskSave(fromDisk, path);
  EXPECT_EQ(FileBytes(path), MemorySave(fromDisk));
  EXPECT_EQ(Entries(), std::vector<std::string>{"p.kvp"});
}

#ifndef _WIN32
// The system refuses to let the file grow past a limit, as a full disk would.
TEST_F(ProjectOnDisk, ASaveThatFailsHalfwayLeavesTheOldFile) {
  std::string path = dir + "p.kvp";
  const Bytes old = {'o', 'l', 'd', 0, 1, 2};
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(old.data(), 1, old.size(), f);
  std::fclose(f);
  const size_t size = MemorySave(*project).size();
  ASSERT_GT(size, 200000u);

  // Refused at the first buffer, at a later one, and at the last, written by Close.
  for (rlim_t limit : {rlim_t(1000), rlim_t(100000), rlim_t(size - 10)}) {
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = limit;
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    int code = 0;
    try {
      DiskSave(*project, path);
    } catch (const NCommon::WriteFileError& e) {
      code = e.code;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(code, NWFile::errWrite) << limit;
    EXPECT_EQ(FileBytes(path), old) << limit;
    EXPECT_EQ(Entries(), std::vector<std::string>{"p.kvp"}) << limit;
  }
}
#endif

}  // namespace
