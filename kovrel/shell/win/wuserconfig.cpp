// The profile file of the user: which one is read, where it is written, and what
// the user is told when that fails.
#include "wuserconfig.h"

#include <windows.h>

#include "NWFile.h"

using NCommon::NString;

namespace {

NString currentUser;

const char* const errorCaption = "Ошибка!";

HWND Handle(NWindow* w) { return w ? w->GetHWND() : nullptr; }

// The last write time of a plain file; false for a folder or nothing.
bool PlainFileTime(const char* path, ULONGLONG& time) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  time = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return true;
}

// false when the file cannot be opened; other errors pass on.
bool WriteProfile(UserConfig& config, const char* path) {
  NWFile file;
  try {
    file.OpenEx(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  } catch (const NCommon::OpenFileError&) {
    return false;
  }
  config.Save(file);
  // Closing puts the new file in place of the old one.
  file.Close();
  return true;
}

}  // namespace

void ProgramProfilePath(const UserConfig& config, const char* user, NString& path) {
  path.Assign(config.programFolder.Text());
  path.Append(user);
  path.Append(".kcfg");
}

void WindowsProfilePath(const char* user, NString& path) {
  char folder[MAX_PATH + 1] = {0};
  UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
  if (n > MAX_PATH) n = 0;
  folder[n] = 0;
  path.Assign(folder);
  path.Append("\\");
  path.Append(user);
  path.Append(".kcfg");
}

const char* GetCurrentUserName() { return currentUser.Text(); }

void SetCurrentUserName(const char* user) { currentUser.Assign(user ? user : ""); }

const char* GetLibraryPath() { return UserConfig::current ? UserConfig::current->shell.libraryFolder.Text() : ""; }

void ReadUserConfig(NWindow* owner, UserConfig& config, const char* user, NString& profilePath) {
  try {
    if (!user) user = "";
    SetCurrentUserName(user);
    NString inProgram, inWindows;
    ProgramProfilePath(config, user, inProgram);
    WindowsProfilePath(user, inWindows);
    // A profile that had to go to the Windows folder is found there again; of
    // two, the one written last holds the latest settings.
    ULONGLONG programTime = 0, windowsTime = 0;
    bool inProgramFolder = PlainFileTime(inProgram.Text(), programTime);
    bool inWindowsFolder = PlainFileTime(inWindows.Text(), windowsTime);
    bool takeWindows = inWindowsFolder && (!inProgramFolder || windowsTime > programTime);
    profilePath = takeWindows ? inWindows : inProgram;
    if (!inProgramFolder && !inWindowsFolder) {
      config.SetDefaults();
      return;
    }
    NWFile file(profilePath.Text(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                nullptr);
    config.Load(file);
  } catch (...) {
    MessageBoxA(Handle(owner), "Ошибка чтения файла конфигурации пользователя.", errorCaption, MB_OK);
    try {
      config.SetDefaults();
    } catch (...) {
    }
  }
}

bool WriteUserConfig(NWindow* owner, UserConfig& config, const char* user, NString& profilePath) {
  try {
    if (WriteProfile(config, profilePath.Text())) return true;
    WindowsProfilePath(user ? user : "", profilePath);
    try {
      if (WriteProfile(config, profilePath.Text())) return true;
    } catch (...) {
    }
    MessageBoxA(Handle(owner), "Не могу сохранить конфигурацию!", errorCaption, MB_OK);
  } catch (...) {
    MessageBoxA(Handle(owner), "Ошибка при записи файла конфигурации!", errorCaption, MB_OK);
  }
  return false;
}
