// kovrel.exe with the frame plug-in (bin/plugins/frameplugin.dll) beside the
// probe and the HTML Help stand-in: its master and items, its entry called
// again, its commands from the probe and from a sheet window's tools menu, its
// dialog's help, and its settings block through the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "kovdriver.h"
#include "kovwintest.h"

namespace {

const char title[] = "Рамка расширений";

// The sheet window's tools menu: the probe's item first, then the frame's three.
enum { addLineCommand = 261, failingCommand = 262, dialogCommand = 263, undoCommand = 215 };

kovtest::Scenario FrameScenario(const std::string& profile = "") {
  kovtest::Scenario s;
  s.program = KOV_PROGRAM_DIR "/kovrel.exe";
  s.tools = {"kovprobe.dll", "plugins\\frameplugin.dll"};
  s.files = {{"kovprobe.dll", kovtest::ReadWhole(kovtest::BuiltProgram("plugins\\kovprobe.dll"))},
             {"plugins\\frameplugin.dll", kovtest::ReadWhole(kovtest::BuiltProgram("plugins\\frameplugin.dll"))},
             {"hhctrl.ocx", kovtest::ReadWhole(kovtest::BuiltProgram("hhstandin\\hhctrl.ocx"))}};
  if (!profile.empty()) s.files.push_back({kovtest::UserName() + ".kcfg", profile});
  return s;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string Field(const std::string& page, const std::string& key) {
  size_t at = page.find("\n" + key + "=");
  if (at == std::string::npos) return "?";
  at += key.size() + 2;
  return page.substr(at, page.find('\n', at) - at);
}

HWND SheetWindow(kovtest::ProbeLink& p) { return reinterpret_cast<HWND>(std::stoul(p.Request("graphwindow"))); }

// The profile with the frame master's stored version replaced.
std::string WithVersion(std::string profile, char version) {
  std::string name = std::string(title) + '\0';
  size_t at = profile.find(name);
  if (at == std::string::npos) return "";
  profile[at + 260 + 4] = version;
  return profile;
}

}  // namespace

TEST(FramePlugin, InKovrel) {
  std::string profile;
  {
    kovtest::Driver d("framescenario");
    ASSERT_TRUE(d.Start(FrameScenario()));
    ASSERT_TRUE(d.WaitMainWindow());
    kovtest::ProbeLink& p = d.Probe();
    std::string masters = p.Request("masters");
    EXPECT_EQ(std::count(masters.begin(), masters.end(), '\n'), 6) << masters;
    size_t first = masters.find(std::string(title) + "\n");
    EXPECT_NE(first, std::string::npos) << masters;
    EXPECT_EQ(masters.find(title, first + 1), std::string::npos) << masters;
    EXPECT_EQ(p.Request("listing \\tools\\sheet\\"),
              "kovprobe\t1\tprobe-sheet\n" + std::string(title) + "\t1\tДобавить линию|Сбой рамки|Параметры рамки\n");
    // A first start reads no profile: the master was asked nothing.
    EXPECT_EQ(p.Request(std::string("ask ") + title + "\tжурнал"), "2\truns=0");
    EXPECT_EQ(p.Request(std::string("ask ") + title + "\tчужая команда"), "0\t");

    // The entry again: once built, the master is added at each call; a null
    // module adds nothing.
    EXPECT_EQ(p.Request("libraryentry frameplugin.dll 2"), std::string(title) + "|" + title + " same");
    std::string refused = p.Request("libraryentry frameplugin.dll null");
    EXPECT_EQ(refused.rfind("error ", 0), 0u) << refused;
    EXPECT_NE(refused.find(" frameplugin count 0"), std::string::npos) << refused;

    ASSERT_EQ(p.Request("graphfixture"), "ok");
    HWND sheet = SheetWindow(p);
    ASSERT_TRUE(sheet);

    // Without a view window the command still runs, on the first sheet.
    EXPECT_EQ(p.Request(std::string("ask ") + title + "\tДобавить линию"), "2\tno view");
    std::string page = p.Request("graphpage");
    EXPECT_EQ(Field(page, "lastaction"), "Добавить линию") << page;
    EXPECT_EQ(Field(page, "modified"), "1") << page;
    PostMessageA(sheet, WM_COMMAND, undoCommand, 0);
    EXPECT_TRUE(kovtest::WaitFor([&] { return Field(p.Request("graphpage"), "undoempty") == "1"; }));

    // From the sheet's tools menu: one action of the command's name, one undo.
    PostMessageA(sheet, WM_COMMAND, addLineCommand, 0);
    EXPECT_TRUE(kovtest::WaitFor([&] { return Field(p.Request("graphpage"), "lastaction") == "Добавить линию"; }));
    PostMessageA(sheet, WM_COMMAND, undoCommand, 0);
    EXPECT_TRUE(kovtest::WaitFor([&] { return Field(p.Request("graphpage"), "undoempty") == "1"; }));

    // A command that throws: the host shows the error and goes on.
    PostMessageA(sheet, WM_COMMAND, failingCommand, 0);
    HWND box = d.WaitDialog("Ошибка!");
    ASSERT_TRUE(box);
    EXPECT_EQ(kovtest::StaticTexts(box), "Сбой рамки : 77");
    kovtest::PressButton(box, IDOK);
    EXPECT_TRUE(d.WaitGone(box));
    EXPECT_EQ(p.Request(std::string("ask ") + title + "\tжурнал"), "2\truns=2");

    // The dialog's Help reaches HTML Help with the page's anchor of the dialog.
    PostMessageA(sheet, WM_COMMAND, dialogCommand, 0);
    HWND dialog = d.WaitDialog("Параметры рамки");
    ASSERT_TRUE(dialog);
    d.Screenshot(dialog, "dialog");
    kovtest::PressButton(dialog, 9);
    std::string log;
    EXPECT_TRUE(
        kovtest::WaitFor([&] { return (log = d.ReadFile("hhctrl.log")).find("display") != std::string::npos; }));
    EXPECT_EQ(log.rfind("initialize", 0), 0u) << log;
    EXPECT_NE(log.find("\nwintype 196 NHtmlHelp_2 "), std::string::npos) << log;
    EXPECT_NE(Lower(log).find(Lower("\ndisplay " + d.Folder() + "plugins\\..\\help\\framehelp.htm#300>NHtmlHelp_2 ")),
              std::string::npos)
        << log;
    kovtest::PressButton(dialog, IDCANCEL);
    EXPECT_TRUE(d.WaitGone(dialog));

    ASSERT_TRUE(d.Running());
    PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
    if (HWND ask = d.WaitDialog("Внимание!")) kovtest::PressButton(ask, IDNO);
    DWORD code = 1;
    EXPECT_TRUE(d.WaitExit(15000, &code));
    EXPECT_EQ(code, 0u);
    profile = d.ReadFile(kovtest::UserName() + ".kcfg");
    // HTML Help closed with the plug-in.
    log = d.ReadFile("hhctrl.log");
    EXPECT_NE(log.find("\ncloseall "), std::string::npos) << log;
    EXPECT_NE(log.find("\nuninitialize 4711 "), std::string::npos) << log;
  }
  ASSERT_FALSE(profile.empty());
  {
    kovtest::Driver d("framescenario_v1");
    ASSERT_TRUE(d.Start(FrameScenario(profile)));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_EQ(d.Probe().Request(std::string("ask ") + title + "\tжурнал"), "2\tLoadConfig 1 runs=2");
    EXPECT_EQ(d.Close(), 0);
  }
  {
    // A block of another version is skipped: the constructed defaults, no DefaultConfig.
    std::string v2 = WithVersion(profile, 2);
    ASSERT_FALSE(v2.empty());
    kovtest::Driver d("framescenario_v2");
    ASSERT_TRUE(d.Start(FrameScenario(v2)));
    ASSERT_TRUE(d.WaitMainWindow());
    EXPECT_EQ(d.Probe().Request(std::string("ask ") + title + "\tжурнал"), "2\tLoadConfig 2 runs=0");
    EXPECT_EQ(d.Close(), 0);
  }
}
