// kovrel.exe with plug-ins: the probe and the test plug-ins (bin/plugins) in
// "tools.cfg", their masters and settings, the programs dialog and the drive scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "kovdriver.h"
#include "kovwintest.h"

namespace {

// Starts kovrel.exe as a separate process and checks which plug-ins it takes in and what they can
// reach. WithPlugins describes a run, Driver starts it, waits for its windows and closes it, and
// the probe plug-in answers text requests from inside the program. A plug-in shows up through the
// title of its master, so several tests compare the list of titles, built-in ones first. Tests
// that need a saved profile make two runs and hand the profile of the first to the second.
const std::string programDir = KOV_PROGRAM_DIR "/";

using kovtest::ReadWhole;
using kovtest::UserName;

// kovrel.exe with these lines in "tools.cfg"; each named plug-in is copied in.
kovtest::Scenario WithPlugins(const std::vector<std::string>& tools) {
  kovtest::Scenario s;
  s.program = programDir + "kovrel.exe";
  s.tools = tools;
  // An empty name stays a line of the list but has no file to copy.
  for (const std::string& t : tools)
    if (!t.empty()) s.files.push_back({t, ReadWhole(kovtest::BuiltProgram("plugins\\") + t)});
  return s;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // The line break at the end adds no empty last entry, and an empty text gives no lines.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string Lower(std::string s) {
  // std::tolower needs a value from 0 to 255, hence the unsigned char. In the C locale, with which
  // a program starts, it changes ASCII letters only, so the Cyrillic part of a path still has to
  // match exactly.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

const std::vector<std::string> builtIn = {"Корневой мастер", "Мастер открытых проектов", "Мастер библиотек",
                                          "Мастер из файла"};

std::vector<std::string> Titles(const std::vector<std::string>& more) {
  std::vector<std::string> all = builtIn;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

}  // namespace

TEST(PluginHost, TheProbeReachesTheShellThroughTheExports) {
  kovtest::Driver d("pluginhost_probe");
  ASSERT_TRUE(d.Start(WithPlugins({"kovprobe.dll"})));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("entry"), "window=1 module=1");
  EXPECT_EQ(Lines(p.Request("masters")), Titles({"kovprobe"}));
  // A first start reads no profile and asks no master.
  EXPECT_EQ(p.Request("log"), "");

  // The first 512 bytes are the table of start indexes; a plug-in must get them from the program
  // unchanged.
  std::string font = ReadWhole(programDir + "Kovrel.fnt").substr(0, 512);
  std::string hex;
  for (unsigned char c : font) {
    char b[3];
    std::snprintf(b, sizeof b, "%02x", c);
    hex += b;
  }
  EXPECT_EQ(p.Request("font"), hex);
  EXPECT_EQ(Lower(p.Request("librarypath")), Lower(d.Folder() + "Библиотеки\\"));
  // No pattern registered: the walk ended at once.
  EXPECT_EQ(p.Request("finder"), "items=0 done=1\n");

  // The probe's items through the program's own Listing and Enter.
  EXPECT_EQ(p.Request("listing \\tools\\sheet\\"), "kovprobe\t1\tprobe-sheet\n");
  EXPECT_EQ(p.Request("code 2"), "ok");
  EXPECT_EQ(p.Request("listing \\master\\symbol\\probe-master\\"), "kovprobe\t2\t\n");
  // The log was empty above, so this entry comes from the listing of the probe's master just
  // before.
  EXPECT_EQ(p.Request("log"), "ShortEnter probe-master parent=1 result=1\n");

  std::vector<std::string> dump = Lines(p.Request("dump"));
  ASSERT_FALSE(dump.empty());
  EXPECT_EQ(dump[0].rfind("project ", 0), 0u) << dump[0];
  EXPECT_TRUE(std::count_if(dump.begin(), dump.end(), [](const std::string& l) { return l.rfind("layer ", 0) == 0; }) >=
              14);
  EXPECT_TRUE(std::count_if(dump.begin(), dump.end(), [](const std::string& l) { return l.rfind("font ", 0) == 0; }) >=
              2);
  EXPECT_EQ(d.Close(), 0);
}

TEST(PluginHost, ThePluginListLoadsInOrderAndSkipsWhatFails) {
  kovtest::Driver d("pluginhost_list");
  // The entries that fail stand between ones that load, and testb.dll at the end shows that the
  // reading goes on after them.
  ASSERT_TRUE(d.Start(
      WithPlugins({"kovprobe.dll", "testa.dll", "", "testnoentry.dll", "testthrows.dll", "missing.dll", "testb.dll"})));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(Lines(p.Request("masters")), Titles({"kovprobe", "TestA", "TestB"}));
  EXPECT_EQ(p.Request("loaded testnoentry.dll"), "0");
  // Its entry failed, but the library stays in the list.
  EXPECT_EQ(p.Request("loaded testthrows.dll"), "1");
  EXPECT_EQ(d.Close(), 0);
}

TEST(PluginHost, MastersGetTheirSettingsFromTheProfile) {
  std::string profile;
  {
    kovtest::Driver d("pluginhost_settings1");
    ASSERT_TRUE(d.Start(WithPlugins({"kovprobe.dll", "testa.dll", "testb.dll"})));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_EQ(d.Probe().Request("ask TestA log"), "2\t");
    EXPECT_EQ(d.Close(), 0);
    // Read after Close, which returns the exit code: by then the program has ended and its profile
    // is written.
    profile = d.ReadFile(UserName() + ".kcfg");
  }
  ASSERT_FALSE(profile.empty());
  kovtest::Driver d("pluginhost_settings2");
  // TestB has run before and finds its settings in the profile; TestC is new to it and gets the
  // defaults. TestA is missing this time, which must not disturb the others.
  kovtest::Scenario s = WithPlugins({"kovprobe.dll", "testb.dll", "testc.dll"});
  s.files.push_back({UserName() + ".kcfg", profile});
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("ask TestB log"), "2\tLoadConfig 1 Test ");
  EXPECT_EQ(p.Request("ask TestC log"), "2\tDefaultConfig ");
  EXPECT_EQ(p.Request("log"), "LoadConfig 1\n");
  EXPECT_EQ(d.Close(), 0);
}

TEST(PluginHost, ProgramsDialog) {
  kovtest::Driver d("pluginhost_applet");
  ASSERT_TRUE(d.Start(WithPlugins({"kovprobe.dll", "testa.dll"})));
  ASSERT_TRUE(d.WaitMainWindow());
  // Posted, not sent: the dialog is modal, and a sent message would not come back until it closed.
  ASSERT_TRUE(d.PostCommand(174));
  HWND dlg = d.WaitDialog("Установленные дополнительные программы");
  ASSERT_TRUE(dlg);
  EXPECT_EQ(kovtest::ListItems(dlg, 485), Titles({"kovprobe", "TestA"}));
  d.Screenshot(dlg, "dialog");
  struct {
    int button;
    const char* text;
  } cases[] = {
      {IDOK, "Выберите программу!"},
      {468, "Дополнительные программы добавляются специальной программой установки этих программ!"},
      {477, "Дополнительные программы удаляются специальной программой удаления этих программ!"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(kovtest::PressButton(dlg, c.button));
    HWND box = d.WaitDialog("Ошибка!");
    ASSERT_TRUE(box) << c.button;
    EXPECT_EQ(kovtest::StaticTexts(box), c.text);
    if (c.button == 468) d.Screenshot(box, "add");
    kovtest::PressButton(box, IDOK);
    // The box disables the dialog while it is open, so it must be gone before the next button is
    // pressed.
    EXPECT_TRUE(d.WaitGone(box));
  }
  // A built-in master runs nothing; the dialog stays.
  ASSERT_TRUE(kovtest::SelectListItem(dlg, 485, "Мастер библиотек"));
  ASSERT_TRUE(kovtest::PressButton(dlg, IDOK));
  // Waits a second to see that no box comes.
  EXPECT_FALSE(d.WaitDialog("Ошибка!", 1000));
  EXPECT_TRUE(IsWindowVisible(dlg));
  kovtest::PressButton(dlg, IDCANCEL);
  EXPECT_TRUE(d.WaitGone(dlg));
  EXPECT_EQ(d.Close(), 0);
}

TEST(PluginHost, NoPluginListLoadsNothing) {
  // A program folder of its own, without "tools.cfg".
  kovtest::Driver d("pluginhost_nolist");
  // Folder() ends in a backslash, which is cut off so that the suffix joins the name itself: "x\"
  // becomes "x_program\".
  std::string folder = d.Folder().substr(0, d.Folder().size() - 1) + "_program\\";
  CreateDirectoryA(folder.substr(0, folder.size() - 1).c_str(), nullptr);
  WIN32_FIND_DATAA f;
  std::string from = programDir;
  std::replace(from.begin(), from.end(), '/', '\\');
  HANDLE h = FindFirstFileA((from + "*").c_str(), &f);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  do {
    std::string name = f.cFileName;
    if (!(f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "tools.cfg")
      CopyFileA((from + name).c_str(), (folder + name).c_str(), FALSE);
  } while (FindNextFileA(h, &f));
  FindClose(h);
  // The folder stays between runs, so a list left in it would be loaded.
  DeleteFileA((folder + "tools.cfg").c_str());
  kovtest::Scenario s;
  s.program = folder + "kovrel.exe";
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  ASSERT_FALSE(d.FileExists("tools.cfg"));
  ASSERT_TRUE(d.PostCommand(174));
  HWND dlg = d.WaitDialog("Установленные дополнительные программы");
  ASSERT_TRUE(dlg);
  EXPECT_EQ(kovtest::ListItems(dlg, 485), builtIn);
  kovtest::PressButton(dlg, IDCANCEL);
  EXPECT_TRUE(d.WaitGone(dlg));
  EXPECT_EQ(d.Close(), 0);
}

TEST(PluginHost, ClosingDuringTheDriveWalkEndsSoon) {
  // A profile without the scanning plug-in's block: it gets its defaults and registers.
  std::string profile;
  {
    // A first start asks no master for settings, as the probe test shows, so this run is there
    // just to leave a profile behind.
    kovtest::Driver d("pluginhost_scan1");
    ASSERT_TRUE(d.Start(WithPlugins({"kovprobe.dll"})));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_EQ(d.Close(), 0);
    profile = d.ReadFile(UserName() + ".kcfg");
  }
  kovtest::Driver d("pluginhost_scan2");
  kovtest::Scenario s = WithPlugins({"kovprobe.dll", "testscan.dll"});
  s.files.push_back({UserName() + ".kcfg", profile});
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  std::string finder = d.Probe().Request("finder");
  // One pattern is registered and the walk is still going, so the close that follows meets it in
  // the middle. The lines after the first are not compared.
  EXPECT_EQ(finder.substr(0, finder.find('\n')), "items=1 done=0");
  EXPECT_EQ(d.Close(5000), 0);
}
