// kovtest::Driver runs a program in a process of its own and drives it from the
// outside, for scenario tests of a whole program (the gtest programs that
// kov_window_tests builds; ctest runs them under Wine).
//
// A scenario in short:
//   kovtest::Driver d("open_project");              // scratch folder + shot names
//   kovtest::Scenario s;
//   s.program = kovtest::BuiltProgram("kovrel.exe");
//   s.tools = {"kovprobe.dll"};                      // lines of "tools.cfg"
//   s.files = {{"Проекты\\a.kvp", bytes}};           // profile, projects ...
//   s.commandLine = "\"" + d.PathOf("Проекты\\a.kvp") + "\"";
//   ASSERT_TRUE(d.Start(s));
//   HWND frame = d.WaitMainWindow();
//   d.PostCommand(174);
//   HWND box = d.WaitDialog("Ошибка!");
//   EXPECT_EQ(kovtest::StaticTexts(box), "...");
//   kovtest::PressButton(box, IDOK);
//   EXPECT_EQ(d.Probe().Request("ping"), ...);
//   EXPECT_EQ(d.Close(), 0);
//
// Texts are Windows-1251 bytes, as the program's own (test sources are compiled
// to 1251 too). Every wait takes a limit in ms. A failure of the driver itself
// (a program that will not start, a window that never shows, a program that
// will not end) adds a gtest failure after a dump: a screenshot of each visible
// window of the program and the list of its window texts, in the shots folder.
// The free functions of kovremote.h (texts, buttons, edits, lists, clipboard)
// and kovtest::SaveScreenshot work on the program's windows.
#ifndef KOVREL_TEST_KOVDRIVER_H
#define KOVREL_TEST_KOVDRIVER_H

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kovprobelink.h"
#include "kovremote.h"

namespace kovtest {

// A file put into the program's scratch folder before the start.
struct ScenarioFile {
  std::string name;   // relative to the program folder; folders are made as needed
  std::string bytes;  // the whole content
};

struct Scenario {
  // The program file. Its folder is copied: the program itself, every file that
  // is not another program (libraries, data) and the subfolders; profiles
  // ("*.kcfg") are left behind, so a profile comes only from files.
  std::string program;
  // The lines of "tools.cfg"; none: no "tools.cfg" (an empty one comes from files).
  std::vector<std::string> tools;
  // Written after the copy, so they replace copied files of the same name.
  std::vector<ScenarioFile> files;
  // What follows the quoted program path on the command line.
  std::string commandLine;
};

// A program built into the folder of the running test program (the build's bin).
std::string BuiltProgram(const char* fileName);

// A scenario of that program with the probe plug-in (the build's) in "tools.cfg".
Scenario ProbeScenario(const std::string& program);

class Driver {
 public:
  // name: the scenario's scratch folder (<build>/scenarios/<name>) and the
  // prefix of its screenshots; one name per scenario of a test program.
  explicit Driver(const std::string& name);
  // A program still running here has outlived its scenario: a failure (with
  // the dump), and it is killed.
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Makes the scratch folder anew (nothing of an earlier run stays), copies
  // the program's folder, writes "tools.cfg" and the files, removes the user's
  // profile from the Windows folder ("<user>.kcfg", where the program falls back
  // to) and starts the program in its folder. False (and a failure) when a step fails.
  bool Start(const Scenario& scenario);

  // The scratch folder, with a final '\\'; a name in it.
  const std::string& Folder() const { return folder; }
  std::string PathOf(const std::string& name) const { return folder + name; }
  bool FileExists(const std::string& name) const;
  // The file's bytes (empty when it cannot be read).
  std::string ReadFile(const std::string& name) const;

  DWORD ProcessId() const { return pid; }
  HANDLE Process() const { return process; }
  bool Running() const;

  // The program's main window: visible, top-level, without owner, not a dialog
  // box. Null (and a failure) when none shows within ms or the program ends.
  HWND WaitMainWindow(int ms = 15000);
  HWND MainWindow() const { return mainWindow; }
  // A visible top-level dialog or box ("#32770") of the program whose caption
  // is caption (any caption for null); null when none shows within ms (no
  // failure: the caller decides).
  HWND WaitDialog(const char* caption = nullptr, int ms = 5000);
  // Waits until the window is gone (a dialog that was answered).
  bool WaitGone(HWND w, int ms = 5000);

  // Posts WM_COMMAND id to the main window (posted: a command that opens a
  // modal window does not hold the test).
  bool PostCommand(int id);
  // The text of the window at the id path below the main window (see ChildByIds);
  // {} is the frame title.
  std::string TextAt(std::initializer_list<int> ids);
  // Waits up to ms until TextAt(ids) is text (a posted command has been handled).
  bool WaitTextAt(std::initializer_list<int> ids, const std::string& text, int ms = 5000);

  // Answers the common open or save dialog with this caption: types the path
  // into its file-name box, presses its OK button and waits until it is gone.
  bool AnswerFileDialog(const char* caption, const std::string& path, int ms = 5000);

  // Saves a screenshot of the window as "<scenario>_<what>" (see SaveScreenshot).
  std::string Screenshot(HWND w, const std::string& what);
  // The dump and a gtest failure with why, the shots' names and the window list.
  void Fail(const std::string& why);

  // Waits up to ms for the program to end; its exit code into *code.
  bool WaitExit(int ms, DWORD* code);
  // Closes the main window (WM_CLOSE) and waits up to ms for the end: the exit
  // code, or -1 after a failure with the dump (the program is then killed).
  int Close(int ms = 30000);
  // Ends the program this driver started (by its own process handle) and waits for it.
  void Kill();

  // The link to the probe plug-in in the program, connected on first use (a
  // failure when no probe shows within 10 s).
  ProbeLink& Probe();

 private:
  bool StartFailed(const std::string& why);

  std::string name;
  std::string folder;
  HANDLE process = nullptr;
  DWORD pid = 0;
  HWND mainWindow = nullptr;
  std::unique_ptr<ProbeLink> probe;
};

}  // namespace kovtest

#endif
