// kovrel.exe started from its program folder: the title and panes on the sample,
// the start project from the command line or the profile, the profile written at
// exit, a damaged start project and a missing or damaged vector font.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "KovObj.h"
#include "NWFile.h"
#include "kovrelscenario.h"
#include "projectwriter.h"

using kovtest::Driver;
using namespace kovscenario;

namespace {

// Ends in a slash, so file names are appended to it directly.
const std::string programDir = KOV_PROGRAM_DIR "/";
// The tests add the project's file name in brackets to this, which makes the caption their sign of
// which project was opened.
const std::string title = "Kovrel V10 B061";

// Builds a profile in memory as the program would find it at its start: the defaults, with only
// the maximized flag and the last project changed.
std::string ProfileBytes(const std::string& folder, bool maximized, const std::string& lastProject = "") {
  UserConfig c(folder.c_str());
  c.SetDefaults();
  c.shell.maximized = maximized ? 1 : 0;
  c.shell.lastProject = lastProject.c_str();
  NCommon::NMemoryFile m(4000, 1000);
  c.Save(m);
  // The length is passed because the profile is binary: a zero byte inside it would otherwise end
  // the string early.
  return std::string(m.Data(), m.Length());
}

RECT ClientOf(HWND w) {
  RECT r = {};
  GetClientRect(w, &r);
  return r;
}
// If the window can't be measured, the width is 0, the same value as the test expects of a hidden
// pane.
int WidthOf(HWND w) {
  RECT r = {};
  GetWindowRect(w, &r);
  return r.right - r.left;
}

// Polls every 50 ms, because the panes belong to another process and get their size some time
// after the command.
bool WaitWidth(HWND w, int width, int ms = 5000) {
  // The signed difference stays right when the tick counter wraps to zero: with until = 50 and a
  // count 6 ticks before the wrap, it gives 56 ms left.
  for (DWORD until = GetTickCount() + ms; static_cast<int>(until - GetTickCount()) > 0; Sleep(50))
    if (WidthOf(w) == width) return true;
  // One last look, so that a change made during the final sleep still counts.
  return WidthOf(w) == width;
}

// Loads the project in the test process and sums its six document lists, to compare with the tree
// of the running program.
int DocumentCount(const std::string& path) {
  DProjectPic project("", false);
  NWFileRead file(path.c_str());
  DStream stream(file);
  project.Load(stream);
  return project.symbols.Count() + project.parts.Count() + project.aliases.Count() + project.sheets.Count() +
         project.boards.Count() + project.textDocs.Count();
}

// A folder with the program and its libraries only, for runs without the font
// or with one of its own.
std::string BareProgram(const std::string& name) {
  std::string dir = programDir + "../scenarios/" + name + "/";
  // CreateDirectoryA makes one level only, so the parent comes first. Folders left by an earlier
  // run are simply used again.
  CreateDirectoryA((programDir + "../scenarios").c_str(), nullptr);
  CreateDirectoryA(dir.c_str(), nullptr);
  // A font left here from an earlier run would let the program start and defeat the test.
  DeleteFileA((dir + "Kovrel.fnt").c_str());
  for (const char* f : {"kovrel.exe", "helpviewer.dll", "libgcc_s_dw2-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll"})
    CopyFileA((programDir + f).c_str(), (dir + f).c_str(), FALSE);
  return dir;
}

}  // namespace

using kovtest::ChildRect;

TEST(KovrelStartup, SampleProjectTitleMenuAndPanes) {
  Driver d("sample");
  kovtest::Scenario s = Kovrel();
  // The path is quoted as a shell would pass it.
  s.commandLine = "\"" + d.PathOf("Примеры\\Пример.kvp") + "\"";
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Пример.kvp]"));
  HWND outer = kovtest::ChildByIds(frame, {1});
  HWND guide = kovtest::ChildByIds(frame, {1, 2});
  HWND inner = kovtest::ChildByIds(frame, {1, 3});
  HWND projects = kovtest::ChildByIds(frame, {1, 3, 4});
  ASSERT_TRUE(outer && guide && inner && projects && kovtest::ChildByIds(frame, {1, 3, 5}));
  // The empty property box lies between the tool bar and the panes, at the client's width.
  HWND box = FindWindowExA(frame, nullptr, "#32770", nullptr);
  ASSERT_TRUE(box);
  RECT boxRect = ChildRect(box), outerRect = ChildRect(outer), client = {};
  GetClientRect(frame, &client);
  EXPECT_EQ(boxRect.left, 0);
  EXPECT_GT(boxRect.top, 0);
  EXPECT_EQ(boxRect.right, client.right);
  // The box ends exactly where the outer pane begins, with no gap or overlap.
  EXPECT_EQ(boxRect.bottom, outerRect.top);
  // First start: the guide pane takes 990 per mille with the welcome page.
  EXPECT_TRUE(WaitWidth(guide, ClientOf(outer).right * 990 / 1000));
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(projects, {1})), "Пример.kvp");
  HWND tree = kovtest::ChildByIds(projects, {2});
  ASSERT_TRUE(tree);
  DWORD_PTR items = 0;
  // The message carries no pointers, so it can be sent to a window of another process. If that
  // process hangs, the call gives up after 5 seconds and the count stays 0, which fails the
  // comparison.
  SendMessageTimeoutA(tree, TVM_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &items);
  // The tree holds six items besides one for each document of the project.
  EXPECT_EQ(static_cast<int>(items), 6 + DocumentCount(d.PathOf("Примеры\\Пример.kvp")));
  d.Screenshot(frame, "first_start");
  // With the guide pane hidden the project pane shows at 400 per mille.
  d.PostCommand(211);
  EXPECT_TRUE(WaitWidth(guide, 0));
  // Per mille of the inner pane's client width: 1000 pixels would give 400.
  EXPECT_TRUE(WaitWidth(projects, ClientOf(inner).right * 400 / 1000));
  d.Screenshot(frame, "project_pane");
  EXPECT_EQ(d.Close(), 0);
  // The hidden guide pane keeps its last place for the next start.
  Profile p(d.ReadFile(ProfileName()));
  EXPECT_EQ(p.config.shell.guideShown, 0);
  // The pane was 0 wide at the exit, yet 990 is stored: being hidden is kept in guideShown, apart
  // from the position.
  EXPECT_EQ(p.config.shell.guidePosition, 990);
  EXPECT_EQ(p.config.shell.projectShown, 1);
  EXPECT_EQ(p.config.shell.projectPosition, 400);
  EXPECT_STREQ(p.config.shell.lastProject.Text(), d.PathOf("Примеры\\Пример.kvp").c_str());
}

TEST(KovrelStartup, QuotedPathWithSpacesAndCyrillic) {
  Driver d("quoted");
  kovtest::Scenario s = Kovrel();
  s.files.push_back({"Мои проекты\\Схема 1.kvp", ReadWhole(programDir + "Примеры/Пример.kvp")});
  // A sample that can't be read would give an empty project file. This stops the test here, before
  // the program is blamed for it.
  ASSERT_FALSE(s.files.back().bytes.empty());
  // The spaces around the quotes must be dropped, while the one inside the name must survive.
  s.commandLine = "  \"" + d.PathOf("Мои проекты\\Схема 1.kvp") + "\"  ";
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Схема 1.kvp]"));
  EXPECT_EQ(d.Close(), 0);
}

// Four separate starts, each with its own driver. Only the profile bytes of the first are carried
// on, into the second.
TEST(KovrelStartup, NoArgumentNoProfileAndTheProfileAtExit) {
  std::string written;
  {
    Driver d("first_start");
    ASSERT_TRUE(d.Start(Kovrel()));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 0.kvp]"));
    d.PostCommand(104);
    // Starts as 1, so an exit code that was never filled in can't pass for success.
    DWORD code = 1;
    EXPECT_TRUE(d.WaitExit(10000, &code));
    EXPECT_EQ(code, 0u);
    written = d.ReadFile(ProfileName());
    // The exact size guards the file format: a field added to or dropped from the saved profile
    // changes it.
    ASSERT_EQ(written.size(), 3243u);
    Profile p(written);
    ASSERT_EQ(p.config.Count(), 1);
    EXPECT_STREQ(p.config.GetPath(0), "Без имени 0.kvp");
    EXPECT_STREQ(p.config.shell.lastProject.Text(), "Без имени 0.kvp");
  }
  {
    // An untitled last project is not reopened, nor is a missing file of the
    // command line opened: a new project is made.
    Driver d("next_start");
    kovtest::Scenario s = Kovrel();
    // This profile names "Без имени 0.kvp" as its last project, so both sources of a start project
    // fail in this run and the title shows the fallback.
    s.files.push_back({ProfileName(), written});
    s.commandLine = "\"" + d.PathOf("Нет такого.kvp") + "\"";
    ASSERT_TRUE(d.Start(s));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 0.kvp]"));
    EXPECT_EQ(d.Close(), 0);
  }
  {
    // A last project on disk opens again.
    Driver d("last_project");
    kovtest::Scenario s = Kovrel();
    // No command line is set, so the profile alone decides what is opened.
    s.files.push_back({ProfileName(), ProfileBytes(d.Folder(), false, d.PathOf("Примеры\\Пример.kvp"))});
    ASSERT_TRUE(d.Start(s));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_TRUE(d.WaitTextAt({}, title + " [Пример.kvp]"));
    EXPECT_EQ(d.Close(), 0);
  }
  {
    Driver d("new_project");
    ASSERT_TRUE(d.Start(Kovrel()));
    ASSERT_TRUE(d.WaitMainWindow());
    d.PostCommand(102);
    // The project made at the start took number 0, so the next one gets 1.
    EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 1.kvp]"));
    EXPECT_EQ(d.Close(), 0);
    Profile p(d.ReadFile(ProfileName()));
    ASSERT_EQ(p.config.Count(), 2);
    // The history runs from the newest to the oldest, so the project made last comes first.
    EXPECT_STREQ(p.config.GetPath(0), "Без имени 1.kvp");
    EXPECT_STREQ(p.config.GetPath(1), "Без имени 0.kvp");
    EXPECT_STREQ(p.config.shell.lastProject.Text(), "Без имени 1.kvp");
  }
}

TEST(KovrelStartup, MaximizedFlagStartsMaximizedAndStays) {
  Driver d("maximized");
  kovtest::Scenario s = Kovrel();
  s.files.push_back({ProfileName(), ProfileBytes(d.Folder(), true)});
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_EQ(d.Close(), 0);
  Profile p(d.ReadFile(ProfileName()));
  // Read from the profile written at exit, so the flag must survive a whole run and not only be
  // obeyed at the start.
  EXPECT_EQ(p.config.shell.maximized, 1);
}

TEST(KovrelStartup, DamagedStartProjectGivesAnUntitledOne) {
  Driver d("damaged_project");
  kovtest::ProjectFile11 file;
  file.remark = "Проект для обрезки";
  // Three layers differ from the default fourteen, so any that stayed behind from the damaged file
  // would show in the count below.
  file.layers.resize(3);
  kovtest::Bytes bytes = file.Build();
  // Half of a valid file: reading can begin as usual and then runs out of data.
  bytes.resize(bytes.size() / 2);
  kovtest::Scenario s = Kovrel();
  s.files.push_back({"Обрезанный.kvp", std::string(bytes.begin(), bytes.end())});
  std::string path = d.PathOf("Обрезанный.kvp");
  s.commandLine = "\"" + path + "\"";
  ASSERT_TRUE(d.Start(s));
  HWND box = d.WaitDialog("Ошибка!", 15000);
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "Не могу прочитать файл \"" + path + "\"!");
  d.Screenshot(box, "box");
  // The box has to be answered before the main window is waited for.
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitMainWindow());
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 0.kvp]"));
  // The new project saved holds the default tables, not what the damaged file began with.
  d.PostCommand(117);
  ASSERT_TRUE(d.AnswerFileDialog("Сохранить файл как...", d.PathOf("Новый.txt")));
  // The name was given as "Новый.txt", but the project is saved with its own extension.
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Новый.kvp]"));
  EXPECT_EQ(d.Close(), 0);
  // The layer and font tables are shared by the whole test process. They are emptied first, so
  // that the counts below come from the saved file.
  DLayerManager::man.Flush();
  DFontManager::man.Flush();
  {
    DProjectPic project("", false);
    NWFileRead file(d.PathOf("Новый.kvp").c_str());
    DStream stream(file);
    project.Load(stream);
    EXPECT_STREQ(project.remark.Text(), "<html><body><h3 align=\"center\">Пустой проект</h3></body></html>");
  }
  EXPECT_EQ(DLayerManager::man.Count(), 14);
  EXPECT_EQ(DFontManager::man.Count(), 2);
  // Puts the shared tables back for the tests that run later in this process.
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
}

TEST(KovrelStartup, NoUsableVectorFontNoFrame) {
  std::string font = ReadWhole(programDir + "Kovrel.fnt");
  // Makes sure that the 520 bytes used below are really a cut font and not a whole one.
  ASSERT_GT(font.size(), 520u);
  struct {
    const char* name;
    bool withFont;
  } cases[] = {{"no_font", false}, {"font_header_only", true}};
  for (const auto& c : cases) {
    Driver d(c.name);
    kovtest::Scenario s;
    // The program is taken from the bare folder, so no font comes with it. The second case adds
    // its own cut one.
    s.program = BareProgram(std::string(c.name) + "_src") + "kovrel.exe";
    s.files = {{"tools.cfg", ""}};
    if (c.withFont) s.files.push_back({"Kovrel.fnt", font.substr(0, 520)});
    ASSERT_TRUE(d.Start(s)) << c.name;
    HWND box = d.WaitDialog("Ошибка!", 15000);
    // A failed assertion ends the whole test, so the second case is then not tried.
    ASSERT_TRUE(box) << c.name;
    EXPECT_EQ(kovtest::StaticTexts(box), "Не могу прочитать векторный шрифт.") << c.name;
    d.Screenshot(box, "box");
    EXPECT_TRUE(kovtest::TopWindows(d.ProcessId()).size() == 1) << c.name;  // the box only
    kovtest::PressButton(box, IDOK);
    DWORD code = 1;
    EXPECT_TRUE(d.WaitExit(10000, &code)) << c.name;
    // The program gives up before it would write a profile.
    EXPECT_FALSE(d.FileExists(ProfileName())) << c.name;
    // Shows that the right folder is being looked at. Without this, the missing profile above
    // would prove nothing.
    EXPECT_TRUE(d.FileExists("kovrel.exe")) << c.name;
  }
}
