// kovrel.exe's own frame commands driven from outside, with the probe reading
// the command states and the first popup: the guide pane hidden in the profile,
// the recent paths as 240 onward and 242, the modes' notifications and the box,
// help for a menu item and the About dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kovrelscenario.h"

using kovtest::Driver;
using namespace kovscenario;

namespace {

const std::string title = "Kovrel V10 B061";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace

TEST(KovrelFrame, GuidePaneHiddenInTheProfile) {
  std::string written;
  {
    Driver d("frame_guide_hidden");
    NewProfile profile(d);
    profile.config.shell.guideShown = 0;
    profile.config.shell.guidePosition = 700;
    ASSERT_TRUE(d.Start(WithProbe(profile.Bytes())));
    HWND frame = d.WaitMainWindow();
    ASSERT_TRUE(frame);
    HWND outer = kovtest::ChildByIds(frame, {1});
    HWND guide = kovtest::ChildByIds(frame, {1, 2});
    ASSERT_TRUE(outer && guide);
    kovtest::ProbeLink& p = d.Probe();
    // The frame's own states, beside the hidden pane's.
    EXPECT_EQ(p.Request("state 210"), "0");
    for (int id : {104, 118, 163, 165, 166, 174, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249})
      EXPECT_EQ(p.Request("state " + std::to_string(id)), "1") << id;
    EXPECT_EQ(Width(guide), 0);
    EXPECT_EQ(p.Request("state 211"), "1");
    d.PostCommand(211);
    EXPECT_TRUE(WaitFor([&] { return Width(guide) == ClientWidth(outer) * 700 / 1000; }))
        << Width(guide) << " of " << ClientWidth(outer);
    EXPECT_EQ(p.Request("state 211"), "3");
    EXPECT_EQ(d.Close(), 0);
    written = d.ReadFile(ProfileName());
    Profile after(written);
    EXPECT_EQ(after.config.shell.guideShown, 1);
    EXPECT_EQ(after.config.shell.guidePosition, 700);
  }
  {
    // 211 again hides it; the profile keeps its bar position.
    Driver d("frame_guide_again");
    ASSERT_TRUE(d.Start(WithProbe(written)));
    HWND frame = d.WaitMainWindow();
    ASSERT_TRUE(frame);
    HWND guide = kovtest::ChildByIds(frame, {1, 2});
    kovtest::ProbeLink& p = d.Probe();
    EXPECT_EQ(p.Request("state 211"), "3");
    EXPECT_GT(Width(guide), 0);
    d.PostCommand(211);
    EXPECT_TRUE(WaitFor([&] { return Width(guide) == 0; }));
    EXPECT_EQ(p.Request("state 211"), "1");
    EXPECT_EQ(d.Close(), 0);
    Profile after(d.ReadFile(ProfileName()));
    EXPECT_EQ(after.config.shell.guideShown, 0);
    EXPECT_EQ(after.config.shell.guidePosition, 700);
  }
}

TEST(KovrelFrame, RecentPathsEndTheFirstPopupAnd242OpensTheThird) {
  Driver d("frame_recent");
  NewProfile profile(d);
  for (const char* f : {"z.kvp", "y.kvp", "x.kvp"}) profile.config.AddPrevPath(d.PathOf(f).c_str());
  kovtest::Scenario s = WithProbe(profile.Bytes());
  for (const char* f : {"x.kvp", "y.kvp", "z.kvp"}) s.files.push_back({f, ProjectBytes(UserName())});
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  EXPECT_TRUE(d.WaitTextAt({}, title + " [Без имени 0.kvp]"));
  kovtest::ProbeLink& p = d.Probe();
  std::vector<std::string> items = Lines(p.Request("popup 0"));
  ASSERT_GE(items.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(items.end() - 4, items.end()),
            (std::vector<std::string>{"0\t", "240\t" + d.PathOf("x.kvp"), "241\t" + d.PathOf("y.kvp"),
                                      "242\t" + d.PathOf("z.kvp")}));
  d.PostCommand(242);
  EXPECT_TRUE(d.WaitTextAt({}, title + " [z.kvp]"));
  EXPECT_EQ(p.Request("projects"),
            "current 1\nБез имени 0.kvp\t0\t" + UserName() + "\n" + d.PathOf("z.kvp") + "\t0\t" + UserName() + "\n");
  EXPECT_EQ(d.Close(), 0);
}

TEST(KovrelFrame, NotificationsAndThePropertyBox) {
  Driver d("frame_automation");
  NewProfile profile(d);
  profile.config.shell.guideShown = 0;
  ASSERT_TRUE(d.Start(WithProbe(profile.Bytes())));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  kovtest::ProbeLink& p = d.Probe();
  // After start-up the empty box lies under the tool bar at the client's width.
  int kind = -1, left = -1, top = -1, right = -1, bottom = -1;
  ASSERT_EQ(std::sscanf(p.Request("propbox").c_str(), "%d %d %d %d %d", &kind, &left, &top, &right, &bottom), 5);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(left, 0);
  EXPECT_GT(top, 0);
  EXPECT_EQ(right, ClientWidth(frame));
  // The frame's own codes answer 1 with the empty box and with another kind shown.
  for (const char* code : {"4", "5", "9"}) EXPECT_EQ(p.Request(std::string("automation ") + code + " 0 0")[0], '1');
  EXPECT_EQ(p.Request("automation 2 16 0"), "1 0");
  EXPECT_EQ(p.Request("propbox").substr(0, 5), "16 0 ");
  for (const char* code : {"4", "5", "9"}) EXPECT_EQ(p.Request(std::string("automation ") + code + " 0 0")[0], '1');
  // The unit scale is not the tree's to give.
  p.Request("choose Схемы");
  EXPECT_EQ(p.Request("automation 6 0 0"), "0 0");
  EXPECT_EQ(d.Close(), 0);
}

// The frame's services to the modes are there for plug-ins although no window of
// the program calls them yet.
TEST(KovrelFrame, ExportsTheModesServices) {
  HMODULE exe = LoadLibraryExA(KOV_PROGRAM_DIR "/kovrel.exe", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_TRUE(exe);
  for (const char* name : {"_Z11DAutomationiiiPv", "_Z13ShowGuideHintPKc", "_ZN6WFrame12FaSetPropBoxEiP5DProp"})
    EXPECT_TRUE(GetProcAddress(exe, name)) << name;
  FreeLibrary(exe);
}

TEST(KovrelFrame, HelpForAMenuItemAndTheAboutDialog) {
  Driver d("frame_help_about");
  ASSERT_TRUE(d.Start(WithProbe(NewProfile(d).Bytes())));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("menuhelp 153"), "ok");
  EXPECT_EQ(p.Request("helpwindow"),
            "Система помощи Kovrel V10 B061 - NMenu153.htm\t" + d.Folder() + "help\\NMenu153.htm\t1\t0");
  d.PostCommand(166);
  HWND about = d.WaitDialog("О программе");
  ASSERT_TRUE(about);
  EXPECT_NE(kovtest::StaticTexts(about).find("Kovrel V10 B061"), std::string::npos) << kovtest::StaticTexts(about);
  d.Screenshot(about, "about");
  kovtest::PressButton(about, IDOK);
  EXPECT_TRUE(d.WaitGone(about));
  EXPECT_EQ(d.Close(), 0);
}
