// Disk files on the real file system (the POSIX calls natively, the Windows ones under Wine).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "NWFile.h"
#include "filescript.h"
#include "kovtest.h"

using namespace NCommon;
using kovtest::Bytes;

namespace {

#ifdef _WIN32
const char kSep = '\\';
#else
const char kSep = '/';
#endif

// A fresh empty folder per test.
class DiskFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Together with the process id this keeps folder names apart between tests and between test
    // programs running at once.
    static int serial;
    char base[260];
#ifdef _WIN32
    GetTempPathA(sizeof base, base);
    dir = std::string(base) + "kovfile" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++serial);
    CreateDirectoryA(dir.c_str(), nullptr);
#else
    // mkdtemp replaces the X's in place with a unique ending and creates the folder.
    std::snprintf(base, sizeof base, "/tmp/kovfileXXXXXX");
    ASSERT_TRUE(mkdtemp(base));
    dir = base;
    ++serial;
#endif
  }
  void TearDown() override {
    // The folder can be removed only when empty. Entries returns a finished list, so no search is
    // under way while files are deleted.
    for (const std::string& f : Entries()) std::remove((dir + kSep + f).c_str());
#ifdef _WIN32
    RemoveDirectoryA(dir.c_str());
#else
    rmdir(dir.c_str());
#endif
  }
  std::string Path(const char* name) const { return dir + kSep + name; }
  // Names starting with a dot must be listed too, since the tests look for leftover temporaries
  // here. The order is the finder's, so a test expecting several names sorts them first.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    NFileFinder f((dir + kSep + "*").c_str());
    for (bool ok = f.Found(); ok; ok = f.Next())
      if (std::strcmp(f.Name(), ".") && std::strcmp(f.Name(), "..")) names.push_back(f.Name());
    return names;
  }
  // Binary mode keeps the bytes as given. A failed assertion leaves only this function, not the
  // test that called it.
  void Put(const char* name, const Bytes& b) {
    FILE* f = std::fopen(Path(name).c_str(), "wb");
    ASSERT_TRUE(f);
    if (!b.empty()) std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
  // A missing file also reads as empty, so an emptiness check alone does not prove that the file
  // exists.
  Bytes Get(const char* name) {
    Bytes b;
    FILE* f = std::fopen(Path(name).c_str(), "rb");
    if (!f) return b;
    int c;
    while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return b;
  }
  std::string dir;
};

// Ten bytes; the 0 and 0xff at the end show up code that stops at a terminator or takes 0xff for
// the end of the file.
const Bytes kOld = {'o', 'l', 'd', ' ', 'd', 'a', 't', 'a', 0, 0xff};

TEST_F(DiskFile, ReadOfAMissingFileThrowsOpenError) {
  EXPECT_NERROR_AS(OpenFileError, NWFileRead f(Path("none.bin").c_str()), 38, "winfile");
  NWFile f;
  EXPECT_NERROR_AS(OpenFileError, f.Open(Path("none.bin").c_str(), NFileMode::genericRead), 38, "winfile");
  // After a failed opening the object stays closed and can be used for another try.
  EXPECT_FALSE(f.IsOpen());
  // Neither reading nor writing: refused.
  EXPECT_NERROR_AS(OpenFileError, f.Open(Path("x.bin").c_str(), 0), 38, "winfile");
}

TEST_F(DiskFile, WriteTracksLengthAndPositionAndReadsBack) {
  {
    NWFileWrite f(Path("a.bin").c_str());
    EXPECT_EQ(f.Length(), 0);
    f.Write("0123456789", 10);
    EXPECT_EQ(f.Length(), 10);
    EXPECT_EQ(f.Pos(), 10);
    // The second argument is the origin: 0 the start, 1 the current position, 2 the end. Writing
    // two bytes at 4 replaces "45", leaves the length at 10 and moves the position to 6.
    f.Seek(4, 0);
    f.Write("ab", 2);
    EXPECT_EQ(f.Length(), 10);
    EXPECT_EQ(f.Pos(), 6);
    f.Seek(0, 2);
    EXPECT_TRUE(f.Eof());
  }
  // Read only after the block has destroyed the writer, which is what puts the content in place.
  EXPECT_EQ(Get("a.bin"), kovtest::Of("0123ab6789"));
  NWFileRead r(Path("a.bin").c_str());
  EXPECT_EQ(r.Length(), 10);
  EXPECT_EQ(r.Peek(), '0');
  EXPECT_EQ(r.Pos(), 0);
  r.Seek(-2, 2);
  char two[2];
  // Position 8 of 10 leaves two bytes, so a request for four is refused as a whole and not cut
  // short.
  EXPECT_NERROR_AS(ReadFileError, r.Read(two, 4 > 2 ? 4 : 2), 166, "winfile");
  EXPECT_EQ(r.Pos(), 8);  // a failed read keeps the position
  r.Read(two, 2);
  EXPECT_EQ(std::string(two, 2), "89");
  EXPECT_TRUE(r.Eof());
  // At the end Peek throws; it has no return value that stands for the end of the file.
  EXPECT_NERROR_AS(FileError, r.Peek(), 118, "winfile");
  r.Seek(-1, 1);
  EXPECT_EQ(r.Peek(), '9');
}

// Writes, reads and peeks of every size around the buffer's edges, in one file
// open for both: each agrees with a plain model of the bytes.
TEST_F(DiskFile, BufferedTransfersAgreeWithTheBytes) {
  const int B = NFileBuffer::size;
  struct Step {
    char op;  // 'w' write, 'r' read, 'p' peek
    int pos, n;
  };
  // The order matters: the first four writes join up without a gap to 4 * B + 1 bytes, and later
  // reads stay within what has been written by then. The write at 4 * B + 2 starts exactly at the
  // end and adds 100 bytes, which the next read takes to the last one.
  const Step steps[] = {{'w', 0, 1},       {'w', 1, B - 2},     {'w', B - 1, 2},     {'w', B + 1, 3 * B},
                        {'r', 0, 10},      {'r', B - 5, 10},    {'w', 5, 7},         {'r', 0, 20},
                        {'p', B, 0},       {'w', 4 * B + 1, 1}, {'r', 4 * B - 3, 5}, {'r', 1, 2 * B},
                        {'w', 10, B},      {'p', 12, 0},        {'r', 0, 4 * B + 2}, {'w', 4 * B + 2, 100},
                        {'r', 4 * B, 102}, {'w', 2 * B, 5},     {'p', 2 * B + 4, 0}, {'r', 2 * B - 1, 7}};
  NWFile f(Path("b.bin").c_str(), NFileMode::genericRead | NFileMode::genericWrite, 0, nullptr, NFileMode::createAlways,
           0, 0);
  Bytes model;
  int fill = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(1, s.op) + " " + std::to_string(s.pos) + " " + std::to_string(s.n));
    f.Seek(s.pos, 0);
    if (s.op == 'w') {
      Bytes data(s.n);
      // The counter runs on across steps, and as 7 is odd all 256 byte values pass before one
      // repeats: 36 gives 252, 37 gives 3. Misplaced bytes thus rarely match by chance.
      for (uint8_t& b : data) b = static_cast<uint8_t>(++fill * 7);
      f.Write(data.data(), s.n);
      // The model only grows: a write inside the file must leave the length alone.
      if (model.size() < static_cast<size_t>(s.pos + s.n)) model.resize(s.pos + s.n);
      std::copy(data.begin(), data.end(), model.begin() + s.pos);
      EXPECT_EQ(f.Pos(), s.pos + s.n);
      EXPECT_EQ(f.Length(), static_cast<int>(model.size()));
    } else if (s.op == 'r') {
      Bytes got(s.n);
      f.Read(got.data(), s.n);
      EXPECT_EQ(got, Bytes(model.begin() + s.pos, model.begin() + s.pos + s.n));
    } else {
      // The cast lets bytes above 127 compare equal whatever the sign of Peek's result.
      EXPECT_EQ(static_cast<uint8_t>(f.Peek()), model[s.pos]);
      EXPECT_EQ(f.Pos(), s.pos);
    }
  }
  // Past the end: refused, the position kept.
  f.Seek(-3, 2);
  char four[4];
  // Three bytes are left and four are asked for.
  EXPECT_NERROR_AS(ReadFileError, f.Read(four, 4), 166, "winfile");
  EXPECT_EQ(f.Pos(), static_cast<int>(model.size()) - 3);
  // Closed before the comparison, so that bytes still in the buffer reach the disk.
  f.Close();
  EXPECT_EQ(Get("b.bin"), model);
  NWFileRead r(Path("b.bin").c_str());
  Bytes whole(model.size());
  // The last request is cut to what is left, because Read throws when it cannot give the full
  // count.
  for (size_t at = 0; at < whole.size(); at += 3)
    r.Read(whole.data() + at, static_cast<int>(std::min<size_t>(3, whole.size() - at)));
  EXPECT_EQ(whole, model);
}

TEST_F(DiskFile, FieldTransfersAgreeWithTheBytes) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::string name = "s" + std::to_string(seed);
    Bytes model;
    {
      NWFile f(Path(name.c_str()).c_str(), NFileMode::genericRead | NFileMode::genericWrite, 0, nullptr,
               NFileMode::createAlways, 0, 0);
      // The script fills model with the bytes it expects; the file on disk is compared with it
      // once closed.
      kovtest::RunFieldScript(f, seed, 3000, 3 * NFileBuffer::size, &model);
      f.Close();
    }
    EXPECT_EQ(Get(name.c_str()), model);
  }
}

TEST_F(DiskFile, ArgumentAndSeekErrors) {
  Put("a.bin", kOld);
  NWFileRead f(Path("a.bin").c_str());
  char c;
  EXPECT_NERROR(f.Read(nullptr, 1), 163, "winfile");
  EXPECT_NERROR(f.Read(&c, 0), 163, "winfile");
  // The file is open for reading alone, yet the bad count is what gets reported: arguments are
  // checked before the system is asked to write.
  EXPECT_NERROR(f.Write(&c, -1), 174, "winfile");
  EXPECT_NERROR_AS(FileError, f.Seek(0, 3), 154, "winfile");
  f.Seek(3, 0);
  // From 3 a step of -4 would land at -1. The refusal keeps the position, so the next read gives
  // the fourth byte, the space.
  EXPECT_NERROR_AS(SeekFileError, f.Seek(-4, 1), 156, "winfile");
  EXPECT_EQ(f.Pos(), 3);
  f.Read(&c, 1);
  EXPECT_EQ(c, ' ');
}

TEST_F(DiskFile, ResetEmptiesAFileOpenForWriting) {
  Put("a.bin", kOld);
  NWFile f(Path("a.bin").c_str(), NFileMode::genericRead | NFileMode::genericWrite, 0, nullptr, NFileMode::openExisting,
           0, 0);
  EXPECT_EQ(f.Length(), 10);
  // Moved off the start first, so that the check after Reset shows the position going back to 0.
  f.Seek(5, 0);
  f.Reset();
  EXPECT_EQ(f.Length(), 0);
  EXPECT_EQ(f.Pos(), 0);
  f.Close();
  EXPECT_TRUE(Get("a.bin").empty());
}

// An opening for writing alone starts empty whatever its disposition (the
// keeping ones are emptied by the file itself, the others by their opening).
TEST_F(DiskFile, AnOpeningForWritingAloneStartsEmpty) {
  for (uint32_t disposition :
       {NFileMode::openExisting, NFileMode::openAlways, NFileMode::createAlways, NFileMode::truncateExisting}) {
    SCOPED_TRACE(disposition);
    // Written anew in each round: the opening must find ten old bytes, and a tail of them after
    // "ab" would show that it had not emptied the file.
    Put("a.bin", kOld);
    NWFile f(Path("a.bin").c_str(), NFileMode::genericWrite, 0, nullptr, disposition, 0, 0);
    EXPECT_EQ(f.Length(), 0);
    f.Write("ab", 2);
    f.Close();
    EXPECT_EQ(Get("a.bin"), kovtest::Of("ab"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.bin"});
  }
}

// Each call is expected to fail with its own number, so a refusal coming from another check would
// be noticed.
TEST_F(DiskFile, ClosedFileRefusesEveryOperationButClose) {
  NWFile f;
  char c;
  EXPECT_NERROR_AS(NoFileFileError, f.Reset(), 88, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Length(), 100, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Eof(), 105, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Pos(), 110, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Peek(), 116, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Seek(0, 0), 146, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Read(&c, 1), 161, "winfile");
  EXPECT_NERROR_AS(NoFileFileError, f.Write(&c, 1), 172, "winfile");
  // Close is allowed on a file that was never opened, and again after that.
  f.Close();
  f.Close();
}

TEST_F(DiskFile, WritingOverAnExistingFileReplacesItWhole) {
  Put("a.bin", kOld);
  {
    NWFileWrite f(Path("a.bin").c_str());
    EXPECT_EQ(f.Length(), 0);  // the new content starts empty
    f.Write("new", 3);
  }
  EXPECT_EQ(Get("a.bin"), kovtest::Of("new"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.bin"});
  { NWFileWrite empty(Path("a.bin").c_str()); }
  // A writer that wrote nothing still replaces the old content, here with an empty file.
  EXPECT_TRUE(Get("a.bin").empty());
}

TEST_F(DiskFile, AWriteThatFailsMidwayLeavesTheOldFileIntact) {
  Put("a.bin", kOld);
  // The writer gives up half-way: the file goes out of scope with an exception.
  try {
    NWFileWrite f(Path("a.bin").c_str());
    f.Write("half of the new", 15);
    // The exception destroys f on its way out. Its destructor has to drop the 15 new bytes, while
    // leaving the scope normally would put them over the target.
    throw std::runtime_error("writer failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Get("a.bin"), kOld);
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.bin"});

  // The system refuses a write (the file is open without write access).
  NWFile f(Path("a.bin").c_str(), NFileMode::genericRead, NFileMode::shareRead, nullptr, NFileMode::createAlways, 0, 0);
  // createAlways was given with read access only, and the old content must survive that opening as
  // well as the refused write.
  EXPECT_NERROR_AS(WriteFileError, f.Write("xyz", 3), 177, "winfile");
  f.Close();
  EXPECT_EQ(Get("a.bin"), kOld);
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.bin"});
}

#ifdef _WIN32
// Takes over the handle: the test itself does not close its reader.
DWORD WINAPI CloseLater(LPVOID handle) {
  // The save passes only if it keeps trying for as long as the reader still holds the file.
  Sleep(200);
  CloseHandle(static_cast<HANDLE>(handle));
  return 0;
}

// A reader holding the target for a moment (a viewer, a backup) delays the
// replace; the save still lands whole.
TEST_F(DiskFile, AReaderHoldingTheTargetForAMomentDoesNotFailTheSave) {
  Put("a.bin", kOld);
  // Sharing leaves out FILE_SHARE_DELETE, so Windows refuses to replace the file while this handle
  // is open.
  HANDLE reader = CreateFileA(Path("a.bin").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  HANDLE closer = CreateThread(nullptr, 0, CloseLater, reader, 0, nullptr);
  ASSERT_TRUE(closer);
  {
    NWFileWrite f(Path("a.bin").c_str());
    f.Write("new", 3);
  }
  // The thread must be done before the folder is removed, since an open reader would keep a.bin
  // there.
  WaitForSingleObject(closer, INFINITE);
  CloseHandle(closer);
  EXPECT_EQ(Get("a.bin"), kovtest::Of("new"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.bin"});
}
#endif

TEST_F(DiskFile, ASaveRemovesTheTemporariesKilledSavesOfItsTargetLeft) {
  Put("a.bin", kOld);
  Put(".a.bin.kov0a1b2c", kOld);  // a leftover of this target, made by hand
  Put(".b.bin.kov3d4e5f", kOld);  // another target's save, still writing
  // One character longer than the leftover above, so it does not count as a temporary of a.bin and
  // must stay.
  Put(".a.bin.kov0a1b2c7", kOld);
  Put("c.txt", kOld);
  // Already in sorted order, as the names found are sorted before the comparison. The leftover
  // .a.bin.kov0a1b2c is missing because the save has to remove it.
  std::vector<std::string> expected = {".a.bin.kov0a1b2c7", ".b.bin.kov3d4e5f", "a.bin", "c.txt"};
#ifndef _WIN32
  // A save killed by the file size limit half-way leaves its temporary.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child writes 64 blocks of 1024 bytes, 65536 in all, so the limit of 4096 is sure to be
    // met.
    rlimit small = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &small);
    // Were the signal ignored, the write would merely fail and the destructor could tidy up; the
    // default action kills the process and leaves the temporary behind.
    signal(SIGXFSZ, SIG_DFL);
    try {
      NWFileWrite f(Path("a.bin").c_str());
      std::string block(1024, 'x');
      for (int i = 0; i < 64; ++i) f.Write(block.data(), static_cast<int>(block.size()));
    } catch (...) {
    }
    // Reached only if the limit did not kill the child. _exit keeps the copy from running the rest
    // of the tests or removing the parent's folder.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  EXPECT_EQ(Get("a.bin"), kOld);
  // Two more than expected: the leftover made by hand and the one of the killed child.
  EXPECT_EQ(Entries().size(), expected.size() + 2);
#endif
  { NWFileWrite(Path("a.bin").c_str()).Write("new", 3); }
  std::vector<std::string> names = Entries();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Get("a.bin"), kovtest::Of("new"));
  EXPECT_EQ(Get(".b.bin.kov3d4e5f"), kOld);
}

TEST_F(DiskFile, AttachTakesAnOpenHandleAtItsPosition) {
  Put("a.bin", kOld);
  NWFile f;
  EXPECT_NERROR_AS(OpenFileError, f.Attach(0), 53, "winfile");
#ifdef _WIN32
  HANDLE h = CreateFileA(Path("a.bin").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  SetFilePointer(h, 4, nullptr, FILE_BEGIN);
  f.Attach(h);
#else
  int fd = ::open(Path("a.bin").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  lseek(fd, 4, SEEK_SET);
  // Here a handle is the descriptor plus one, which leaves 0 free to mean no handle although 0 is
  // a valid descriptor.
  f.Attach(fd + 1);
#endif
  // Attaching keeps the handle's own position, so the read below gives the fifth byte, 'd'.
  EXPECT_EQ(f.Pos(), 4);
  EXPECT_EQ(f.Length(), 10);
  char c;
  f.Read(&c, 1);
  EXPECT_EQ(c, 'd');
  f.Close();
  EXPECT_FALSE(f.IsOpen());
}

TEST_F(DiskFile, FinderListsMatchesAndReportsNoneWithoutThrowing) {
  Put("one.txt", kOld);
  Put("two.txt", kOld);
  Put("three.dat", kOld);
  std::vector<std::string> names;
  NFileFinder f(Path("*.txt").c_str());
  // Found tells whether there is a first match to name, and Next moves on to the following one.
  // Their order is not promised, hence the sort.
  for (bool ok = f.Found(); ok; ok = f.Next()) {
    names.push_back(f.Name());
    EXPECT_FALSE(f.IsFolder());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"one.txt", "two.txt"}));
  NFileFinder none(Path("*.kvp").c_str());
  EXPECT_FALSE(none.Found());
  // Next may be called even when nothing was found and simply stays false.
  EXPECT_FALSE(none.Next());
  EXPECT_TRUE(FileExists(Path("three.dat").c_str()));
  // A pattern counts as existing when something matches it, here two.txt and three.dat; a folder
  // counts too, and a null path is just false.
  EXPECT_TRUE(FileExists(Path("t*").c_str()));
  EXPECT_TRUE(FileExists(dir.c_str()));
  EXPECT_FALSE(FileExists(Path("four.dat").c_str()));
  EXPECT_FALSE(FileExists(nullptr));
}

}  // namespace
