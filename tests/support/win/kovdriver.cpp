/*
 * Runs a program under test from a scratch copy of its folder and works it through its windows and
 * process handle. Start rebuilds that folder and creates the process; the waits then poll the
 * windows of its pid every 20 ms. WaitMainWindow stores the frame that PostCommand, TextAt and
 * Close go by, so it has to succeed before they are of use. Fail dumps what is on the screen,
 * which is why it is called before Kill.
 */
#include "kovdriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kovwintest.h"

#ifndef KOV_SCENARIO_DIR
#define KOV_SCENARIO_DIR "scenarios"
#endif
#ifndef KOV_SHOT_DIR
#define KOV_SHOT_DIR "."
#endif

namespace kovtest {

namespace {

std::string Backslashed(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Keeps the final separator, so a file name can be appended directly: "bin\\a.exe" gives "bin\\",
// and "a.exe" gives an empty string.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Ignores case. The size check comes first because the unsigned subtraction would wrap for a
// string shorter than the tail.
bool EndsWith(const std::string& s, const char* tail) {
  size_t n = lstrlenA(tail);
  return s.size() >= n && lstrcmpiA(s.c_str() + s.size() - n, tail) == 0;
}

// Single deletions are not checked: the result is whether the folder is gone at the end, so a
// folder that never existed counts as success.
bool RemoveTree(const std::string& dir) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string n = fd.cFileName;
      if (n == "." || n == "..") continue;
      std::string p = dir + "\\" + n;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(p);
      } else {
        // DeleteFileA refuses read-only files, so the attribute is cleared first.
        SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(p.c_str());
      }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(dir.c_str());
  return GetFileAttributesA(dir.c_str()) == INVALID_FILE_ATTRIBUTES;
}

// Copies a program folder: other programs and profiles stay behind.
bool CopyTree(const std::string& from, const std::string& to, const std::string& program) {
  if (!CreateDirectoryA(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((from + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return false;
  // One failed copy does not stop the rest: each call stands before "&& ok", so it runs even when
  // ok is already false.
  bool ok = true;
  do {
    std::string n = fd.cFileName;
    if (n == "." || n == "..") continue;
    std::string src = from + "\\" + n, dst = to + "\\" + n;
    // Subfolders get an empty program name, which no file matches, so every .exe in them stays
    // behind. With program "kovrel.exe", "KOVREL.EXE" is copied at the top level and "other.exe"
    // is not.
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      ok = CopyTree(src, dst, "") && ok;
    else if ((EndsWith(n, ".exe") && lstrcmpiA(n.c_str(), program.c_str()) != 0) || EndsWith(n, ".kcfg"))
      continue;
    else
      ok = CopyFileA(src.c_str(), dst.c_str(), FALSE) && ok;
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return ok;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  // Starts at index 3 to step over a drive root: "C:\\a\\b\\f.txt" makes "C:\\a", then "C:\\a\\b".
  // Results are ignored since the folders may exist; one that could not be made shows up when the
  // file fails to open.
  for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a late write error; a stream that never opened also gives false.
  return static_cast<bool>(out.flush());
}

std::string ProfileInWindowsFolder() {
  char user[256] = "";
  DWORD n = sizeof user;
  GetUserNameA(user, &n);
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, MAX_PATH);
  return std::string(windows) + "\\" + user + ".kcfg";
}

}  // namespace

std::string BuiltProgram(const char* fileName) {
  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return FolderOf(self) + fileName;
}

// The plug-in is read from the build's plugins folder but written beside the program, where its
// bare name in "tools.cfg" refers to it.
Scenario ProbeScenario(const std::string& program) {
  Scenario s;
  s.program = program;
  s.tools = {"kovprobe.dll"};
  s.files = {{"kovprobe.dll", ReadWhole(BuiltProgram("plugins\\kovprobe.dll"))}};
  return s;
}

// Only works out the path, so PathOf can be used before Start; nothing is created on disk yet.
Driver::Driver(const std::string& scenarioName)
    : name(scenarioName), folder(Backslashed(KOV_SCENARIO_DIR "/" + scenarioName + "/")) {}

Driver::~Driver() {
  if (Running()) {
    Fail("the program still runs at the end of the scenario");
    Kill();
  }
  probe.reset();
  if (process) CloseHandle(process);
}

// Reports without the window dump, as a failed start leaves no program window to show. Returns
// false so that each step can return it directly.
bool Driver::StartFailed(const std::string& why) {
  ADD_FAILURE() << "scenario " << name << ": " << Utf8Of1251(why);
  return false;
}

bool Driver::Start(const Scenario& s) {
  if (Running()) return StartFailed("the program of the previous start still runs");
  if (process) CloseHandle(process);
  process = nullptr;
  pid = 0;
  mainWindow = nullptr;
  // A link counts as connected while it holds a window handle, so one kept from the previous
  // process would never be connected to the new one.
  probe.reset();

  std::string program = Backslashed(s.program);
  // The folder part is cut off by length: "C:\\bin\\kovrel.exe" has a folder of 7 characters,
  // which leaves "kovrel.exe".
  std::string exeName = program.substr(FolderOf(program).size());
  // RemoveTree and CopyTree add their own separator, so the final one is dropped.
  std::string scratch = folder.substr(0, folder.size() - 1);
  CreateDirectoryA(Backslashed(KOV_SCENARIO_DIR).c_str(), nullptr);
  if (!RemoveTree(scratch)) return StartFailed("cannot empty " + folder);
  if (GetFileAttributesA(program.c_str()) == INVALID_FILE_ATTRIBUTES) return StartFailed("no program " + program);
  std::string source = FolderOf(program);
  if (!CopyTree(source.substr(0, source.size() - 1), scratch, exeName))
    return StartFailed("cannot copy " + source + " to " + folder);
  if (!s.tools.empty()) {
    std::string cfg;
    for (const std::string& line : s.tools) cfg += line + "\r\n";
    if (!WriteFileBytes(folder + "tools.cfg", cfg)) return StartFailed("cannot write tools.cfg");
  }
  for (const ScenarioFile& f : s.files)
    if (!WriteFileBytes(folder + Backslashed(f.name), f.bytes)) return StartFailed("cannot write " + f.name);
  std::string profile = ProfileInWindowsFolder();
  // DeleteFileA also fails when there is no profile, so only a file that is still there counts as
  // an error.
  if (!DeleteFileA(profile.c_str()) && GetFileAttributesA(profile.c_str()) != INVALID_FILE_ATTRIBUTES)
    return StartFailed("cannot remove " + profile);

  // The quotes keep a folder with spaces in one piece, because CreateProcessA takes the program
  // from this line when its first argument is null.
  std::string cmd = "\"" + folder + exeName + "\"";
  if (!s.commandLine.empty()) cmd += " " + s.commandLine;
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
    return StartFailed("cannot start " + cmd + " (error " + std::to_string(GetLastError()) + ")");
  // The thread handle is not needed. The process handle stays open for waits and the exit code,
  // and keeps Windows from giving the pid to another process.
  CloseHandle(pi.hThread);
  process = pi.hProcess;
  pid = pi.dwProcessId;
  return true;
}

bool Driver::FileExists(const std::string& n) const {
  return GetFileAttributesA(PathOf(Backslashed(n)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Driver::ReadFile(const std::string& n) const {
  std::ifstream in(PathOf(Backslashed(n)), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// A zero wait only polls. It cannot mistake an exit code of 259 (STILL_ACTIVE) for a live process,
// as GetExitCodeProcess would allow.
bool Driver::Running() const { return process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

HWND Driver::WaitMainWindow(int ms) {
  // The signed difference to this limit survives the wrap of the tick count: from 0xFFFFFFF0 with
  // 100 ms the limit is 84, and at tick 16 there are 68 ms left.
  DWORD until = GetTickCount() + ms;
  for (;;) {
    for (HWND w : TopWindows(pid))
      if (!GetWindow(w, GW_OWNER) && RemoteClass(w) != "#32770") return mainWindow = w;
    // An ended program can show no window any more, so this fails at once with the exit code
    // instead of using up the limit.
    if (!Running()) {
      DWORD code = 0;
      if (process) GetExitCodeProcess(process, &code);
      Fail("the program ended (code " + std::to_string(code) + ") before its main window showed");
      return nullptr;
    }
    if (static_cast<int>(until - GetTickCount()) <= 0) {
      Fail("no main window within " + std::to_string(ms) + " ms");
      return nullptr;
    }
    Sleep(20);
  }
}

// Windows are looked at before the time is checked, so even a limit of 0 gets one look.
HWND Driver::WaitDialog(const char* caption, int ms) {
  DWORD until = GetTickCount() + ms;
  for (;;) {
    for (HWND w : TopWindows(pid))
      if (RemoteClass(w) == "#32770" && (!caption || RemoteText(w) == caption)) return w;
    if (!Running() || static_cast<int>(until - GetTickCount()) <= 0) return nullptr;
    Sleep(20);
  }
}

// A hidden window counts as gone, just like a destroyed one.
bool Driver::WaitGone(HWND w, int ms) {
  DWORD until = GetTickCount() + ms;
  while (IsWindow(w) && IsWindowVisible(w)) {
    if (static_cast<int>(until - GetTickCount()) <= 0) return false;
    Sleep(20);
  }
  return true;
}

bool Driver::PostCommand(int id) { return mainWindow && PostMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

std::string Driver::TextAt(std::initializer_list<int> ids) { return RemoteText(ChildByIds(mainWindow, ids)); }

// A missing window reads as an empty text, so waiting for "" succeeds at once when the id path
// leads nowhere.
bool Driver::WaitTextAt(std::initializer_list<int> ids, const std::string& text, int ms) {
  DWORD until = GetTickCount() + ms;
  while (TextAt(ids) != text) {
    if (static_cast<int>(until - GetTickCount()) <= 0) return false;
    Sleep(20);
  }
  return true;
}

bool Driver::AnswerFileDialog(const char* caption, const std::string& path, int ms) {
  HWND dlg = WaitDialog(caption, ms);
  if (!dlg) return false;
  // The file-name box: the combo box of the explorer-style dialog, else the old edit.
  HWND box = GetDlgItem(dlg, 0x47C);
  if (!box) box = GetDlgItem(dlg, 0x480);
  if (!SetRemoteText(box, path)) return false;
  // The limit counts separately for the dialog to appear and to go: 5000 ms allows about 10 s in
  // all.
  return PressButton(dlg, IDOK) && WaitGone(dlg, ms);
}

std::string Driver::Screenshot(HWND w, const std::string& what) {
  return SaveScreenshot(w, (name + "_" + what).c_str());
}

// Shots are numbered from 1, as in "open_project_fail1"; the text list of an earlier failure of
// the scenario is overwritten. The gtest failure is not fatal, so callers carry on and must return
// by themselves.
void Driver::Fail(const std::string& why) {
  std::string shots;
  int n = 0;
  for (HWND w : TopWindows(pid)) {
    std::string shot = Screenshot(w, "fail" + std::to_string(++n));
    if (!shot.empty()) shots += "\n  " + shot;
  }
  std::string list = Utf8Of1251(WindowList(pid));
  std::string listFile = Backslashed(std::string(KOV_SHOT_DIR) + "/" + name + "_fail.txt");
  WriteFileBytes(listFile, list);
  ADD_FAILURE() << "scenario " << name << ": " << Utf8Of1251(why)
                << "\nscreenshots:" << (shots.empty() ? " none" : shots) << "\nwindows (also in " << listFile << "):\n"
                << list;
}

// *code is written only when the process has ended within the limit.
bool Driver::WaitExit(int ms, DWORD* code) {
  if (!process || WaitForSingleObject(process, ms) != WAIT_OBJECT_0) return false;
  GetExitCodeProcess(process, code);
  return true;
}

int Driver::Close(int ms) {
  if (!process) {
    ADD_FAILURE() << "scenario " << name << ": no program to close";
    return -1;
  }
  // Without a known main window nothing is posted, and the call just waits for the program to end
  // by itself.
  if (mainWindow) PostMessageA(mainWindow, WM_CLOSE, 0, 0);
  DWORD code = 0;
  if (WaitExit(ms, &code)) return static_cast<int>(code);
  Fail("the program did not end within " + std::to_string(ms) + " ms of closing its main window");
  Kill();
  return -1;
}

void Driver::Kill() {
  if (!Running()) return;
  TerminateProcess(process, 255);
  // TerminateProcess returns before the process is gone, so wait for the end before anyone relies
  // on Running.
  WaitForSingleObject(process, 10000);
}

// The reference is valid even when connecting failed: Request then adds its own failure, and the
// next call here tries to connect again.
ProbeLink& Driver::Probe() {
  if (!probe) probe.reset(new ProbeLink);
  if (!probe->Connected() && !probe->Connect(pid, 10000)) Fail("no probe window in the program");
  return *probe;
}

}  // namespace kovtest
