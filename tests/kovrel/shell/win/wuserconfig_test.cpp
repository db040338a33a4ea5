// Reading and writing the profile file under Wine: the error boxes, the Windows
// folder when the program folder cannot take the profile, and the old profile
// kept whole when writing fails.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <memory>
#include <thread>

#include "kovtest.h"
#include "kovwintest.h"
#include "wuserconfig.h"

namespace {

using kovtest::Bytes;

// Writes four bytes in SaveConfig and then, if throws is set, raises the error, so a failure falls
// when part of the profile may already be out. The flags record which calls the profile code made
// on it.
class ThrowingMaster : public DBMaster {
 public:
  ThrowingMaster() : DBMaster("Бросающий мастер", 1, nullptr, nullptr) {}
  void SaveConfig(NCommon::NFile& f) override {
    f.Write("half", 4);
    if (throws) throw NCommon::NError(0, "master");
  }
  void LoadConfig(NCommon::NFile& f, int version) override { loaded = true; }
  void DefaultConfig() override { defaulted = true; }
  bool throws = false, loaded = false, defaulted = false;
};

Bytes FileBytes(const std::string& path) {
  std::string b = kovtest::ReadWhole(path);
  return Bytes(b.begin(), b.end());
}
// A failed ASSERT in a helper leaves only the helper; the calling test runs on.
void WriteBytes(const std::string& path, const Bytes& b) {
  ASSERT_TRUE(kovtest::WriteWhole(path, {b.begin(), b.end()}));
}

// Moves the file's write time by seconds.
void Age(const std::string& path, int seconds) {
  // OPEN_EXISTING makes a missing profile fail the assertion below instead of creating an empty
  // one.
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  FILETIME t;
  GetFileTime(h, nullptr, nullptr, &t);
  // FILETIME counts units of 100 ns, so 10 seconds add 100,000,000. The halves are joined first so
  // that a carry out of the low one reaches the high one.
  ULONGLONG v =
      (static_cast<ULONGLONG>(t.dwHighDateTime) << 32 | t.dwLowDateTime) + static_cast<LONGLONG>(seconds) * 10000000LL;
  t.dwLowDateTime = static_cast<DWORD>(v);
  t.dwHighDateTime = static_cast<DWORD>(v >> 32);
  SetFileTime(h, nullptr, nullptr, &t);
  CloseHandle(h);
}

// Records the box, takes its picture and closes it.
struct ShotBox {
  kovtest::BoxWatch watch;
  std::thread thread;
  // Call it before the code that shows the box: that call does not return until the box is closed,
  // which is this thread's work. The name is copied into the lambda, so the thread does not depend
  // on the caller's pointer.
  void Start(const char* shot) {
    std::string name = shot;
    thread = std::thread([this, name] {
      HWND box = kovtest::FindOwnWindow("#32770", 5000);
      if (!box) return;
      Sleep(300);
      watch.seen = true;
      watch.caption = kovtest::WindowText(box);
      watch.text = kovtest::DialogStaticText(box);
      kovtest::SaveScreenshot(box, name.c_str());
      // Posted last, since text and picture need the box still open.
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
  }
  // Must come before watch is read, because the thread fills it without a lock. It must also run
  // before the ShotBox is destroyed: a std::thread still joinable then ends the process.
  void Join() {
    if (thread.joinable()) thread.join();
  }
};

class ProfileFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process id in the folder and in the user name keeps two runs at once off each other's
    // files, also in the Windows folder, which they share.
    folder = std::string(temp) + "kovprofile" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    user = "Проверка" + std::to_string(GetCurrentProcessId());
    HWND h =
        CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    owner.Attach(h);
    masters.Add(&master);
    NCommon::NString p;
    WindowsProfilePath(user.c_str(), p);
    inWindows = p.Text();
    inProgram = folder + user + ".kcfg";
  }
  // Some tests put a directory where a profile file would go, so both kinds of removal are tried
  // on each path and the unfitting one just fails. The folder goes last, as RemoveDirectory takes
  // only an empty one.
  void TearDown() override {
    DeleteFileA(inWindows.c_str());
    RemoveDirectoryA(inWindows.c_str());
    DeleteFileA(inProgram.c_str());
    RemoveDirectoryA(inProgram.c_str());
    RemoveDirectoryA(folder.c_str());
    DestroyWindow(owner.hWnd);
  }
  // Every config made here points to the same list and so to the same master, whose flags carry
  // over from one config to the next within a test.
  std::unique_ptr<UserConfig> Config() {
    std::unique_ptr<UserConfig> c(new UserConfig(folder.c_str()));
    c->masters = &masters;
    c->SetDefaults();
    return c;
  }

  std::string folder, user, inWindows, inProgram;
  NWindow owner;
  ThrowingMaster master;
  NCommon::NPointerVector<DBMaster> masters{4, 4};
};

TEST_F(ProfileFile, NoProfileGivesTheDefaultsAndAsksNoMaster) {
  auto c = Config();
  // Set away from the default, so the 0 expected below shows that reading without a profile resets
  // the field.
  c->shell.maximized = 1;
  NCommon::NString path;
  ReadUserConfig(&owner, *c, user.c_str(), path);
  EXPECT_EQ(std::string(path.Text()), inProgram);
  EXPECT_EQ(c->shell.maximized, 0);
  EXPECT_FALSE(master.loaded || master.defaulted);
  EXPECT_EQ(std::string(GetCurrentUserName()), user);

  // Written and read back: the master gets its block.
  ASSERT_TRUE(WriteUserConfig(&owner, *c, user.c_str(), path));
  // One master record instead of four, and its block of four bytes.
  EXPECT_EQ(FileBytes(inProgram).size(), 2983u - 3 * 268 + 4);
  auto back = Config();
  ReadUserConfig(&owner, *back, user.c_str(), path);
  EXPECT_TRUE(master.loaded);
}

TEST_F(ProfileFile, AWrongSignatureIsReportedAndTheDefaultsApply) {
  auto c = Config();
  c->AddPrevPath("C:\\a.kvp");
  NCommon::NString path(inProgram.c_str());
  ASSERT_TRUE(WriteUserConfig(&owner, *c, user.c_str(), path));
  Bytes b = FileBytes(inProgram);
  // Only the first byte changes; the rest is still a valid profile holding one previous path, so
  // the count of 0 below shows that none of it was taken over.
  b[0] = 'Q';
  WriteBytes(inProgram, b);

  auto back = Config();
  // Set before the read and expected to survive it, unlike the lists, which return to their
  // defaults.
  back->shell.workFolder = "D:\\w\\";
  ShotBox box;
  box.Start("profile_read_error");
  ReadUserConfig(&owner, *back, user.c_str(), path);
  box.Join();
  EXPECT_TRUE(box.watch.seen);
  EXPECT_EQ(box.watch.caption, "Ошибка!");
  EXPECT_EQ(box.watch.text, "Ошибка чтения файла конфигурации пользователя.");
  EXPECT_EQ(back->Count(), 0);
  EXPECT_EQ(back->keys.Count(), 8);
  EXPECT_STREQ(back->shell.workFolder, "D:\\w\\");
}

TEST_F(ProfileFile, AFolderInTheWaySendsTheProfileToTheWindowsFolderAndANewerOneWinsBack) {
  // A directory bearing the profile's name keeps a file from being created there.
  ASSERT_TRUE(CreateDirectoryA(inProgram.c_str(), nullptr));
  auto c = Config();
  c->shell.projectPosition = 111;
  NCommon::NString path;
  ReadUserConfig(&owner, *c, user.c_str(), path);
  // Set again because the read above found no profile and applied the defaults.
  c->shell.projectPosition = 111;
  ASSERT_TRUE(WriteUserConfig(&owner, *c, user.c_str(), path));
  // The path is also an output: it names the place where the profile really went.
  EXPECT_EQ(std::string(path.Text()), inWindows);
  EXPECT_FALSE(FileBytes(inWindows).empty());

  auto next = Config();
  NCommon::NString nextPath;
  ReadUserConfig(&owner, *next, user.c_str(), nextPath);
  EXPECT_EQ(std::string(nextPath.Text()), inWindows);
  EXPECT_EQ(+next->shell.projectPosition, 111);

  // The program folder takes profiles again; the newer of the two is read.
  ASSERT_TRUE(RemoveDirectoryA(inProgram.c_str()));
  // 222 in the program folder against 111 in the Windows folder tells which file a read took.
  next->shell.projectPosition = 222;
  NCommon::NString programPath(inProgram.c_str());
  ASSERT_TRUE(WriteUserConfig(&owner, *next, user.c_str(), programPath));
  Age(inProgram, 10);
  auto third = Config();
  ReadUserConfig(&owner, *third, user.c_str(), nextPath);
  EXPECT_EQ(std::string(nextPath.Text()), inProgram);
  EXPECT_EQ(+third->shell.projectPosition, 222);
  // Each shift counts from the file's own time. The Windows copy was written first, so 20 against
  // 10 makes it the newer one as long as the two writes lie less than 10 seconds apart.
  Age(inWindows, 20);
  ReadUserConfig(&owner, *third, user.c_str(), nextPath);
  EXPECT_EQ(std::string(nextPath.Text()), inWindows);
  EXPECT_EQ(+third->shell.projectPosition, 111);
}

TEST_F(ProfileFile, AFailedWriteKeepsTheOldProfileByteForByte) {
  auto c = Config();
  NCommon::NString path(inProgram.c_str());
  ASSERT_TRUE(WriteUserConfig(&owner, *c, user.c_str(), path));
  const Bytes old = FileBytes(inProgram);
  // Makes the new profile differ from the old, so equal bytes below cannot come from a write that
  // succeeded.
  c->AddPrevPath("C:\\new.kvp");
  master.throws = true;
  ShotBox box;
  box.Start("profile_write_error");
  EXPECT_FALSE(WriteUserConfig(&owner, *c, user.c_str(), path));
  box.Join();
  EXPECT_EQ(box.watch.caption, "Ошибка!");
  EXPECT_EQ(box.watch.text, "Ошибка при записи файла конфигурации!");
  EXPECT_EQ(FileBytes(inProgram), old);
  // An error from a master does not send the profile to the Windows folder; the path stays as it
  // was.
  EXPECT_EQ(std::string(path.Text()), inProgram);
  // Nothing of the failed write stays behind.
  WIN32_FIND_DATAA d;
  HANDLE f = FindFirstFileA((folder + "*.tmp").c_str(), &d);
  EXPECT_EQ(f, INVALID_HANDLE_VALUE);
  if (f != INVALID_HANDLE_VALUE) FindClose(f);
}

TEST_F(ProfileFile, NoPlaceToWriteIsReported) {
  // With directories in both places, the program folder and the Windows folder each refuse the
  // file.
  ASSERT_TRUE(CreateDirectoryA(inProgram.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(inWindows.c_str(), nullptr));
  auto c = Config();
  NCommon::NString path(inProgram.c_str());
  kovtest::BoxWatch watch;
  kovtest::WatchForBox(&watch);
  EXPECT_FALSE(WriteUserConfig(&owner, *c, user.c_str(), path));
  kovtest::JoinBoxWatch();
  EXPECT_EQ(watch.caption, "Ошибка!");
  EXPECT_EQ(watch.text, "Не могу сохранить конфигурацию!");
  // Although the write failed, the path is left at the Windows folder.
  EXPECT_EQ(std::string(path.Text()), inWindows);
}

TEST_F(ProfileFile, TheLibraryPathIsThatOfTheProgramsProfile) {
  EXPECT_STREQ(GetLibraryPath(), "");
  auto c = Config();
  // A plain pointer that owns nothing; the unique_ptr still does. Destroying the config has to
  // clear it, which the last check confirms.
  UserConfig::current = c.get();
  EXPECT_EQ(std::string(GetLibraryPath()), folder + "Библиотеки\\");
  c.reset();
  EXPECT_EQ(UserConfig::current, nullptr);
}

}  // namespace
