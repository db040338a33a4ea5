// kovrel.exe driven from outside: the bottom bar (pane buttons, coordinate box,
// message line), the help window of commands 163 and 165 with its guide link,
// and the end of the help window with the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kovrelscenario.h"

using kovtest::Driver;
using namespace kovscenario;

namespace {

const std::string helpTitle = "Система помощи Kovrel V10 B061 - ";

struct Search {
  DWORD pid;
  const std::string* caption;
  HWND found;
};

BOOL CALLBACK SearchProc(HWND w, LPARAM lp) {
  try {
    Search* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == s->pid && IsWindowVisible(w) && kovtest::RemoteText(w) == *s->caption) {
      s->found = w;
      return FALSE;
    }
  } catch (...) {
  }
  return TRUE;
}

// The program's top-level window with this caption, visible or iconic.
HWND TopWindowNamed(DWORD pid, const std::string& caption) {
  Search s{pid, &caption, nullptr};
  EnumWindows(SearchProc, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

using kovtest::ChildRect;

}  // namespace

TEST(KovrelBottomBar, ButtonsCoordinatesMessageLineAndHelp) {
  Driver d("bottombar");
  ASSERT_TRUE(d.Start(Kovrel()));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  HWND coord = kovtest::ChildByIds(frame, {20});
  HWND message = kovtest::ChildByIds(frame, {21});
  HWND line = kovtest::ChildByIds(frame, {21, 565});
  ASSERT_TRUE(coord && message && line);
  HWND bar = GetParent(message);
  EXPECT_EQ(GetParent(coord), bar);
  std::vector<std::string> labels;
  for (HWND c = GetWindow(coord, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetDlgCtrlID(c) == -1 || GetDlgCtrlID(c) == 0xFFFF) labels.push_back(kovtest::RemoteText(c));
  EXPECT_EQ(labels, (std::vector<std::string>{"X=", "Y=", "Z="}));
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(coord, {570})), "...");
  // The bar lies along the frame's bottom, the message line to its right end.
  RECT client = {}, barRect = ChildRect(bar);
  GetClientRect(frame, &client);
  EXPECT_EQ(barRect.bottom, client.bottom);
  EXPECT_EQ(barRect.right, client.right);
  EXPECT_EQ(ChildRect(message).right, barRect.right - barRect.left - 1);

  // The pointer on a menu item shows its string.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(frame, WM_MENUSELECT, MAKEWPARAM(101, MF_STRING), 0, SMTO_ABORTIFHUNG, 5000, &ignored);
  EXPECT_TRUE(WaitFor([&] { return kovtest::RemoteText(line) == "Открыть файл проекта."; }));
  d.Screenshot(frame, "frame");

  // After a resize the line keeps the dialog's client less 4 pixels a side.
  SetWindowPos(frame, nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_TRUE(WaitFor([&] { return Width(message) == ChildRect(bar).right - ChildRect(message).left - 1; }));
  RECT inner = {}, r = ChildRect(line);
  GetClientRect(message, &inner);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 4);
  EXPECT_EQ(r.right, inner.right - 4);
  EXPECT_EQ(r.bottom, inner.bottom - 4);

  // The contents, then the guide link at its top with the guide pane hidden.
  HWND guide = kovtest::ChildByIds(frame, {1, 2});
  HWND outer = kovtest::ChildByIds(frame, {1});
  d.PostCommand(211);
  ASSERT_TRUE(WaitFor([&] { return Width(guide) == 0; }));
  d.PostCommand(163);
  HWND help = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (help = TopWindowNamed(d.ProcessId(), helpTitle + "Contens.htm")) != nullptr; }));
  Sleep(300);
  d.Screenshot(help, "contents");
  HWND page = kovtest::ChildByIds(help, {1});
  ASSERT_TRUE(page);
  PostMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 12));
  PostMessageA(page, WM_LBUTTONUP, 0, MAKELPARAM(12, 12));
  EXPECT_TRUE(WaitFor([&] { return IsIconic(help) != 0; }));
  RECT o = {};
  GetClientRect(outer, &o);
  EXPECT_TRUE(WaitFor([&] { return Width(guide) > 0 && std::abs(Width(guide) - o.right * 300 / 1000) <= 8; }))
      << Width(guide) << " of " << o.right;
  d.Screenshot(frame, "guide_link");
  // The index comes up in the same window.
  d.PostCommand(165);
  EXPECT_TRUE(WaitFor([&] { return kovtest::RemoteText(help) == helpTitle + "CFind.htm" && !IsIconic(help); }));

  EXPECT_EQ(d.Close(), 0);
  EXPECT_FALSE(IsWindow(help));
}

// Needs the plug-in host (the probe is loaded from "tools.cfg"): enable it with
// LoadPlugins. The empty line after the final line break is the last status text.
TEST(KovrelBottomBar, StatusTextOfLoadingAndProbeRequests) {
  Driver d("bottombar_probe");
  kovtest::Scenario s = Kovrel();
  s.files = {{"kovprobe.dll", ReadWhole(kovtest::BuiltProgram("kovprobe.dll"))}};
  ASSERT_FALSE(s.files[0].bytes.empty());
  s.tools = {"kovprobe.dll"};
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(frame, {21, 565})), "Загружается: " + d.Folder());
  EXPECT_EQ(d.Probe().Request("coordinates 1.5 -2 0"), "ok");
  HWND coord = kovtest::ChildByIds(frame, {20});
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(coord, {567})), "1.5");
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(coord, {568})), "-2");
  EXPECT_EQ(kovtest::RemoteText(kovtest::ChildByIds(coord, {569})), "0");
  EXPECT_EQ(d.Probe().Request("helpnumber 1"), helpTitle + "Contens.htm\t" + d.Folder() + "help\\Contens.htm\t1\t0");
  EXPECT_EQ(d.Probe().Request("translatelink abc"), "abc.htm");
  EXPECT_EQ(d.Probe().Request("followlink GuidFirst.htm"), "(null)");
  EXPECT_EQ(d.Probe().Request("guidepage"), d.Folder() + "help\\guider\\GuidFirst.htm");
  EXPECT_EQ(d.Close(), 0);
}
