// The program object under Wine: globals, the default main frame, the message
// loop with its pre-translate list and exit code, modules and help forwarding.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "NFrameWindow.h"
#include "NWindow.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// Builds program objects inside the test process and checks their effect on shared state: the
// current-program globals, currentErrorHandler, preTranslateList and the thread's message queue. A
// program has to be constructed before a window class can use it or its error handler. The loop
// tests post their messages and the quit first and then run the loop, so nothing blocks. Small
// subclasses replace InitInstance, so that Run can be tried without a main frame.
class NoWindowProgram : public NProgram {
 public:
  NoWindowProgram() : NProgram(GetModuleHandleA(nullptr), SW_SHOW, "") {}
  bool InitInstance() override { return false; }
};

class KeyWindow : public NProcedWindow {
 public:
  explicit KeyWindow(HWND h) : NProcedWindow(h) {}
  bool PreTranslateMessage(MSG* msg) override { return takeKeys && msg->message == WM_KEYDOWN; }
  bool WmKeyDown(WPARAM, LPARAM) override {
    ++keysSeen;
    return true;
  }
  bool WmUser2(WPARAM, LPARAM) override {
    ++userSeen;
    return true;
  }
  // Static, because the window class creates the object from a bare HWND and the counts are read
  // through the class.
  static int keysSeen, userSeen;
  static bool takeKeys;
};
int KeyWindow::keysSeen, KeyWindow::userSeen;
bool KeyWindow::takeKeys;

struct Help : NHelpSystem {
  void ShowContext(int c) override { last = "context " + std::to_string(c); }
  void ShowTopic(const char* t) override { last = std::string("topic ") + t; }
  std::string last;
};

}  // namespace

TEST(NProgram, GlobalsAndDefaultFrame) {
  NProgram p(GetModuleHandleA(nullptr), SW_SHOWNORMAL, "cmd");
  EXPECT_EQ(applicationProgram, &p);
  EXPECT_EQ(currentProgram, &p);
  // Constructing the program is enough to install an error handler; later code passes this global
  // to window classes.
  ASSERT_TRUE(currentErrorHandler);
  EXPECT_STREQ(messageCaptions[0], "Ошибка!");
  EXPECT_STREQ(messageCaptions[1], "Внимание!");
  EXPECT_STREQ(messageCaptions[2], "Сообщение!");
  EXPECT_NERROR(p.GetMainWnd(), 0, "NProgram::GetMainWnd: Не определено главное окно");

  ASSERT_TRUE(p.InitInstance());
  NProcedWindow* frame = p.GetMainWnd();
  EXPECT_TRUE(dynamic_cast<NFrameWindow*>(frame));
  EXPECT_EQ(kovtest::WindowText(frame->GetHWND()), "NWindow");
  EXPECT_TRUE(IsWindowVisible(frame->GetHWND()));

  // A loop ended by WM_QUIT 3 returns 3; the frame's own quit comes after.
  PostQuitMessage(3);
  // GetMessageA fills the structure even when it returns zero for WM_QUIT, so the exit code can be
  // read from wParam after the loop.
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
  EXPECT_EQ(m.wParam, 3u);
  frame->Destroy();
  ASSERT_FALSE(GetMessageA(&m, nullptr, 0, 0)) << "destroying the frame posts WM_QUIT";
  EXPECT_EQ(m.wParam, 0u);
}

TEST(NProgram, RunReturnsTheQuitCodeAndOffersMessagesToTheList) {
  NProgram p(GetModuleHandleA(nullptr), SW_HIDE, "");
  NWindowClass<KeyWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, &p, currentErrorHandler);
  KeyWindow* w = cls.Create("keys", nullptr, WS_OVERLAPPED, 0, 0, 0, 0, 100, 100, &p);
  ASSERT_TRUE(w);
  KeyWindow::keysSeen = KeyWindow::userSeen = 0;
  KeyWindow::takeKeys = true;
  preTranslateList.Add(w);
  // WM_QUIT is delivered only after the posted messages are used up, so both of these are
  // processed before Run returns 3.
  PostMessageA(w->GetHWND(), WM_KEYDOWN, 'A', 0);
  PostMessageA(w->GetHWND(), WM_USER + 2, 0, 0);
  PostQuitMessage(3);

  // Answers true without creating a frame, so Run enters its loop; the loop reads the thread's
  // queue and so also serves the window made under p.
  struct LoopOnly : NProgram {
    LoopOnly() : NProgram(GetModuleHandleA(nullptr), SW_HIDE, "") {}
    bool InitInstance() override { return true; }
  };
  int code;
  {
    LoopOnly loop;
    code = loop.Run();
  }
  EXPECT_EQ(code, 3);
  EXPECT_EQ(KeyWindow::keysSeen, 0) << "the list took the key";
  EXPECT_EQ(KeyWindow::userSeen, 1);
  w->Destroy();
  EXPECT_EQ(preTranslateList.Count(), 0);
}

TEST(NProgram, FalseInitInstanceEndsBeforeTheLoop) {
  NoWindowProgram p;
  // A null window puts the message in the thread's own queue, where it stays unless a loop takes
  // it. The check below also removes it.
  PostMessageA(nullptr, WM_USER, 0, 0);
  EXPECT_EQ(p.Run(), 0);
  MSG m;
  EXPECT_TRUE(PeekMessageA(&m, nullptr, WM_USER, WM_USER, PM_REMOVE)) << "the loop never ran";
}

TEST(NModule, FolderPathsAndHelp) {
  NProgram p(GetModuleHandleA(nullptr), SW_HIDE, "");
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe);
  // Keeps the trailing backslash: "C:\bin\t.exe" becomes "C:\bin\", so a file name can be appended
  // directly.
  folder.erase(folder.rfind('\\') + 1);
  EXPECT_EQ(p.GetFolder(), folder);
  char buf[MAX_PATH + 20];
  p.MakePath(buf, "tools.cfg");
  EXPECT_EQ(std::string(buf), folder + "tools.cfg");
  NCommon::NString s;
  // A null name gives the folder alone.
  p.MakePathString(s, nullptr);
  EXPECT_EQ(std::string(s.Text()), folder);

  p.ShowContext(3);  // no help system: nothing happens
  Help help;
  p.SetHelpSystem(&help);
  p.ShowContext(12);
  EXPECT_EQ(help.last, "context 12");
  p.ShowTopic("WDEditParam");
  EXPECT_EQ(help.last, "topic WDEditParam");
  // Longer than a path may be: 300 characters are cut to 259, which is MAX_PATH - 1.
  std::string longPath(300, 'h');
  help.SetHelpFile(longPath.c_str());
  EXPECT_EQ(std::string(help.GetHelpFile()), std::string(259, 'h'));

  NLibrary missing("no-such-library-kovrel.dll");
  // A library that fails to load leaves a null instance and throws nothing.
  EXPECT_FALSE(missing.GetInstance());
  {
    NLibrary lib("comctl32.dll");
    EXPECT_TRUE(lib.GetInstance());
  }
  EXPECT_NERROR(NResursString(4711, &p), 0, "NResursString:ошибка загрузки");
}

TEST(NModule, SetCurrentProgramInstallsAFreshHandler) {
  NProgram host(GetModuleHandleA(nullptr), SW_HIDE, "");
  NErrorHandler* first = currentErrorHandler;
  NProgram other(GetModuleHandleA(nullptr), SW_HIDE, "");
  NErrorHandler* second = currentErrorHandler;
  delete first;  // the switch below keeps the old handler alive; free it here
  SetCurrentProgram(&host);
  EXPECT_EQ(currentProgram, &host);
  // The second handler is still allocated here, so the new one cannot have reused its address and
  // the inequality proves a fresh object.
  EXPECT_NE(currentErrorHandler, second);
  EXPECT_TRUE(currentErrorHandler);
  delete second;
  DeleteCurrentErrorHandler();
  EXPECT_FALSE(currentErrorHandler);
}
