// The frame's help in the test's own process (its folder gets the shipped help
// pages): help by topic and by number, links through the frame's response, the
// guide link, the coordinate box, the message line and the end of the help window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "NHHelpSystem.h"
#include "dautomation.h"
#include "framefixture.h"
#include "userconfig.h"
#include "wdcoord.h"
#include "wframe.h"
#include "wguider.h"
#include "wprogram.h"
#include "wsplitterwindow.h"

namespace {

using namespace framefixture;

WNDPROC original = nullptr;
int spied = 0;

LRESULT CALLBACK Spy(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    if (msg == WM_COMMAND && wParam == 103 && lParam == 0) ++spied;
    return CallWindowProcA(original, w, msg, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

// The test starts the frame and closes it.
class WFrameHelp : public FrameSuite {};

}  // namespace

TEST_F(WFrameHelp, HelpWindowLinksGuidePaneAndBottomBar) {
  ASSERT_TRUE(StartFrame(FirstStart({"Contens.htm", "CFind.htm", "guider\\Guider.htm", "guider\\GuidFirst.htm"})));
  const std::string folder = program->GetFolder();
  std::string profile = folder + UserName() + ".kcfg";
  HWND h = frame->GetHWND();
  NHHelpSystem* help = frame->GetHelpSystem();
  ASSERT_TRUE(help);
  EXPECT_EQ(program->GetHelpSystem(), help);
  EXPECT_STREQ(help->GetTitle(), "Система помощи Kovrel V10 B061");
  EXPECT_EQ(help->GetFolder(), folder + "help\\");
  EXPECT_FALSE(help->GetWindow());
  kovtest::PumpMessages(200);

  // The coordinate box and the message line.
  frame->SetCoordinates(1.5, -2, 0);
  HWND coord = frame->GetCoordBox()->GetHWND();
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, 567)), "1.5");
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, 568)), "-2");
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, 569)), "0");
  // Button 570 asks the frame for coordinates: command 103.
  spied = 0;
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Spy)));
  SendMessageA(coord, WM_COMMAND, MAKEWPARAM(570, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(coord, 570)));
  SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  EXPECT_EQ(spied, 1);
  HWND message = frame->GetMessageLine()->GetHWND();
  HWND line = GetDlgItem(message, WDMessage::textId);
  SendMessageA(h, WM_MENUSELECT, MAKEWPARAM(165, MF_STRING), 0);
  EXPECT_EQ(kovtest::WindowText(line), "Поиск в справочной системе.");

  // Links: a bare name is a page, names with a dot or an anchor pass as they are.
  NHelpViewerResponse* response = help->GetResponse();
  ASSERT_TRUE(response);
  EXPECT_STREQ(response->TranslateLink("abc"), "abc.htm");
  for (const char* same : {"a.htm", "x#y", static_cast<const char*>(nullptr)})
    EXPECT_EQ(response->TranslateLink(same), same);
  EXPECT_STREQ(response->FollowLink("CFind.htm"), "CFind.htm");

  // Help by topic through the program: the caption names the page; no page, a notice.
  program->ShowTopic("WDApplet");
  HWND window = help->GetWindow();
  ASSERT_TRUE(window);
  EXPECT_NE(kovtest::WindowText(window).find("WDApplet.htm"), std::string::npos);
  EXPECT_EQ(help->GetPage(), folder + "help\\WDApplet.htm");
  EXPECT_FALSE(help->PageFound());
  kovtest::PumpMessages(100);
  kovtest::SaveScreenshot(window, "help_notice");
  // Help by number: the contents; the same window.
  program->ShowContext(166);
  EXPECT_EQ(help->GetWindow(), window);
  EXPECT_EQ(kovtest::WindowText(window), "Система помощи Kovrel V10 B061 - Contens.htm");
  EXPECT_TRUE(help->PageFound());
  frame->MinimizeHelp();
  EXPECT_TRUE(IsIconic(window));
  // Closed by the user, it comes anew with command 165 and the index.
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(help->GetWindow());
  frame->MinimizeHelp();
  SendMessageA(h, WM_COMMAND, 165, 0);
  window = help->GetWindow();
  ASSERT_TRUE(window);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(kovtest::WindowText(window), "Система помощи Kovrel V10 B061 - CFind.htm");

  // The guide link at the top of the contents, with the guide pane hidden.
  SendMessageA(h, WM_COMMAND, 211, 0);
  ASSERT_EQ(frame->GetOuterSplitter()->GetBarPerMille(), 0);
  SendMessageA(h, WM_COMMAND, 163, 0);
  kovtest::PumpMessages(100);
  kovtest::SaveScreenshot(window, "help_contents");
  HWND page = GetDlgItem(window, 1);
  ASSERT_TRUE(page);
  SendMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 12));
  EXPECT_TRUE(IsIconic(window));
  EXPECT_EQ(frame->GetOuterSplitter()->GetBarPerMille(), 300);
  EXPECT_EQ(frame->GetProfile()->shell.guideShown, 1);
  ASSERT_TRUE(frame->GetGuider()->object);
  EXPECT_STREQ(frame->GetGuider()->object->name, (folder + "help\\guider\\GuidFirst.htm").c_str());
  EXPECT_EQ(response->FollowLink("Gxyz"), nullptr);

  // The message line keeps the dialog's client less 4 pixels a side.
  SetWindowPos(h, nullptr, 0, 0, 900, 600, SWP_NOZORDER | SWP_NOMOVE);
  kovtest::PumpMessages(100);
  RECT client = {}, r = ChildRect(line);
  GetClientRect(message, &client);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 4);
  EXPECT_EQ(r.right, client.right - 4);
  EXPECT_EQ(r.bottom, client.bottom - 4);
  kovtest::SaveScreenshot(h, "help_frame");

  // The probe's requests of the frame, with this test program as their host.
  HMODULE probe = LoadProbe(folder, frame);
  ASSERT_TRUE(probe);
  {
    kovtest::ProbeLink link;
    ASSERT_TRUE(link.Connect(GetCurrentProcessId(), 2000));
    const std::string caption = "Система помощи Kovrel V10 B061 - ";
    const struct {
      const char* request;
      std::string reply;
    } cases[] = {
        {"helptopic WDApplet", caption + "WDApplet.htm\t" + folder + "help\\WDApplet.htm\t0\t0"},
        {"helpnumber 3", caption + "Contens.htm\t" + folder + "help\\Contens.htm\t1\t0"},
        {"translatelink abc", "abc.htm"},
        {"translatelink a.htm", "a.htm"},
        {"translatelink x#y", "x#y"},
        {"translatelink (null)", "(null)"},
        {"followlink Gxyz", "(null)"},
        {"followlink CFind.htm", "CFind.htm"},
        {"followlink Guider", "(null)"},
        {"guidepage", folder + "help\\guider\\Guider.htm"},
        {"coordinates 2.25 -7 1000", "ok"},
        {"helpwindow", caption + "Contens.htm\t" + folder + "help\\Contens.htm\t1\t1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(link, c.request), c.reply) << c.request;
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, 567)), "2.25");
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, 568)), "-7");
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(coord, 569)), "1000");
  }
  // The modes' hints: a null page changes nothing.
  ShowGuideHint("GuidFirst");
  ShowGuideHint(nullptr);
  EXPECT_STREQ(frame->GetGuider()->object->name, (folder + "help\\guider\\GuidFirst.htm").c_str());

  SendMessageA(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(program->GetHelpSystem());
  frame = nullptr;
  DeleteFileA(profile.c_str());
  FreeLibrary(probe);
}
