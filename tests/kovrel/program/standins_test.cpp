// The stand-ins the frame creates: the guide pane's page names and the preview's
// background from the profile.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "guidelink.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wguider.h"
#include "wviewwindow.h"

// A path with a drive is kept as it is, even without an extension. Other names go to the guider
// folder: the two starting with "Guid" keep their name, the rest get "G" and the number passed, so
// 3 and "step" give "G3step.htm". The extension is added only where it is missing.
TEST(WGuider, PagePaths) {
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  std::string guider = std::string(program.GetFolder()) + "help\\guider\\";
  struct {
    const char* page;
    std::string path;
  } cases[] = {
      {"C:\\pages\\a.htm", "C:\\pages\\a.htm"}, {"C:\\pages\\b", "C:\\pages\\b"},
      {"GuidFirst", guider + "GuidFirst.htm"},  {"Guider.htm", guider + "Guider.htm"},
      {"step.htm", guider + "G3step.htm"},      {"step", guider + "G3step.htm"},
  };
  for (const auto& c : cases) {
    char path[260];
    GuideLink::Target(program.GetFolder(), 3, c.page, path, sizeof path);
    EXPECT_EQ(path, c.path) << c.page;
  }
}

TEST(WViewWindow, FillsWithTheProfileBackground) {
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  UserConfig profile("");
  profile.SetDefaults();
  profile.shell.colors[UserShellConfig::colorBackground] = RGB(10, 120, 200);
  // The shared pointer refers to a local object, so it is cleared at the end, before the profile
  // is destroyed.
  UserConfig::current = &profile;
  NWindowClass<WViewWindow> cls("ViewWindowKovrel", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0, &program,
                                currentErrorHandler);
  WViewWindow* v = cls.Create("", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, 120, 80, &program);
  ASSERT_TRUE(v);
  SendMessageA(v->GetHWND(), WM_USER, 0, 0);
  UpdateWindow(v->GetHWND());
  kovtest::PumpMessages(100);
  HDC dc = GetDC(v->GetHWND());
  // (60, 40) is the middle of the 120 x 80 popup. It is read after UpdateWindow and the message
  // pump have let the window paint.
  EXPECT_EQ(GetPixel(dc, 60, 40), RGB(10, 120, 200));
  ReleaseDC(v->GetHWND(), dc);
  DestroyWindow(v->GetHWND());
  UserConfig::current = nullptr;
}
