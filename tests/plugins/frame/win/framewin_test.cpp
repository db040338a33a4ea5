// The frame's Windows pieces: ExecuteAndWait, and NHtmlHelp and NHtmlWindow
// against the stand-in "hhctrl.ocx" (bin/hhstandin), which logs every call.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NWindow.h"
#include "executeandwait.h"
#include "kovwintest.h"
#include "winhtmlbrowser.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// Cuts the module's path just behind its last backslash, so a name can be appended directly:
// C:\t\a.exe gives C:\t\.
std::string OwnFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  *(std::strrchr(path, '\\') + 1) = 0;
  return path;
}

// A fresh empty folder below the test's own.
std::string Scratch(const char* name) {
  std::string dir = OwnFolder() + name;
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

// The expression may also be a declaration, as with a constructor that must throw. An exception of
// another type is not caught here and fails the test through gtest. A null error text is replaced
// by an empty one, since streaming a null char pointer is undefined.
#define EXPECT_NERROR(expr, want)                      \
  try {                                                \
    expr;                                              \
    ADD_FAILURE() << "no error from " #expr;           \
  } catch (const NCommon::NError& e) {                 \
    EXPECT_EQ(e.code, want) << (e.text ? e.text : ""); \
  }

class HtmlHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log = Scratch("framewin") + "\\hhctrl.log";
    // The folder outlives a test, so the log of the one before would still be there.
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("KOV_HHCTRL_LOG", log.c_str());
    SetDllDirectoryA((OwnFolder() + "hhstandin").c_str());
    owner.hWnd =
        CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    // Log entries end with the window's handle, which differs from run to run, so expected texts
    // are put together from it.
    from = " from=" + std::to_string(reinterpret_cast<UINT_PTR>(owner.hWnd));
  }
  void TearDown() override {
    // Null brings back the default search order for the tests that follow.
    SetDllDirectoryA(nullptr);
    DestroyWindow(owner.hWnd);
  }
  std::string Log() { return kovtest::ReadWhole(log); }

  std::string log;
  std::string from;
  NWindow owner;
};

}  // namespace

TEST(ExecuteAndWait, MissingProgramIsFalseAtOnce) {
  DWORD start = GetTickCount();
  EXPECT_FALSE(ExecuteAndWait("Z:\\nowhere\\nothing.exe", nullptr));
  // Unsigned subtraction stays right even if the tick count wraps between the two readings.
  EXPECT_LT(GetTickCount() - start, 5000u);
}

TEST(ExecuteAndWait, RunsInTheFolderAndWaits) {
  std::string folder = Scratch("framewin_run");
  std::string out = folder + "\\folder.txt";
  // A file left by an earlier run would satisfy the last check without any waiting.
  DeleteFileA(out.c_str());
  // The quotes keep a program path with blanks in one piece. The relative file name makes the
  // child's current folder decide where the file lands.
  const std::string line = "\"" + OwnFolder() + "kov_writefolder.exe\" folder.txt";
  char text[MAX_PATH * 2];
  std::strcpy(text, line.c_str());
  EXPECT_TRUE(ExecuteAndWait(text, folder.c_str()));
  // The command line is passed as a writable array and must come back unchanged.
  EXPECT_EQ(std::string(text), line);
  // Written before the call returned: it waited.
  EXPECT_EQ(kovtest::ReadWhole(out), folder);
}

TEST_F(HtmlHelpTest, PageAnchorsAndNamesThenCloses) {
  const std::string page = "Z:\\help\\routehelp.htm";
  auto* help = new NHtmlHelp(&owner, "routehelp.htm", page.c_str());
  // Construction alone loads nothing; the first topic brings the initialize and wintype entries,
  // which then appear once for all five requests.
  EXPECT_EQ(Log(), "");
  help->ShowTopic(nullptr);
  help->ShowTopic("#x");
  help->ShowTopic("a.htm");
  help->ShowContext(125);
  // A name without # or extension becomes an anchor of the page, as the number 125 did, while
  // a.htm was taken as a page of its own.
  help->ShowTopic("Contens");
  delete help;
  EXPECT_EQ(Log(), "initialize" + from +
                       "\nwintype 196 NHtmlHelp_2 valid=0x106 props=0x220 styles=0x0 rect=-1,-1,-1,-1 "
                       "toolbar=0x43006 notify=1010 caller=0 caption=routehelp.htm jump1=Путеводитель "
                       "jump2=Путеводитель url1=" +
                       from + "\ndisplay " + page + ">NHtmlHelp_2" + from + "\ndisplay " + page + "#x>NHtmlHelp_2" +
                       from + "\ndisplay a.htm>NHtmlHelp_2" + from + "\ndisplay " + page + "#125>NHtmlHelp_2" + from +
                       "\ndisplay " + page + "#Contens>NHtmlHelp_2" + from + "\ncloseall" + from +
                       "\nuninitialize 4711" + from + "\n");
}

TEST_F(HtmlHelpTest, NothingShownNothingAsked) {
  delete new NHtmlHelp(&owner, "c", "p.htm");
  EXPECT_EQ(Log(), "");
}

TEST_F(HtmlHelpTest, NullOwnerIsRefused) { EXPECT_NERROR(NHtmlHelp help(nullptr, "c", "p.htm"), 125); }

// Without HTML Help the library still loads; each request fails (144) and the
// next one tries again.
TEST_F(HtmlHelpTest, MissingHtmlHelpFailsEachRequest) {
  SetDllDirectoryA(Scratch("framewin_empty").c_str());
  NHtmlHelp help(&owner, "c", "p.htm");
  EXPECT_NERROR(help.ShowTopic(nullptr), 144);
  EXPECT_NERROR(help.ShowContext(3), 144);
  // The entry stays null after a failure, so the next request does not take the library for
  // loaded.
  EXPECT_EQ(help.entry, nullptr);
  EXPECT_EQ(Log(), "");
}

TEST_F(HtmlHelpTest, WindowEmbedsItsPane) {
  NWindowClass<NHtmlWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler);
  NHtmlWindow* w = cls.Create("", &owner, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 150, 80, &program);
  ASSERT_TRUE(w);
  // Taken as text now, because the expected log is compared after the window is destroyed.
  std::string self = std::to_string(reinterpret_cast<UINT_PTR>(w->GetHWND()));
  w->DisplayTopic("p.htm");
  ASSERT_TRUE(w->pane);
  RECT r;
  GetClientRect(w->pane, &r);
  RECT c;
  GetClientRect(w->GetHWND(), &c);
  // The pane must fill the 150 x 80 child, not keep the 600 x 400 its window type asks for.
  EXPECT_EQ(r.right, c.right);
  EXPECT_EQ(r.bottom, c.bottom);
  // Destroying the window is what closes HTML Help, so it has to come before the log is read.
  DestroyWindow(w->GetHWND());
  EXPECT_EQ(Log(), "initialize from=" + self +
                       "\nwintype 196 NHtmlWindow_1 valid=0x16 props=0x21c styles=0x50800000 "
                       "rect=0,0,600,400 toolbar=0x0 notify=1010 caller=" +
                       self + " caption=Primer jump1=(null) jump2=(null) url1=(null) from=" + self +
                       "\ndisplay p.htm>NHtmlWindow_1 from=" + self + "\ncloseall from=" + self +
                       "\nuninitialize 4711 from=" + self + "\n");
}

TEST_F(HtmlHelpTest, WindowWithoutHtmlHelpFails) {
  SetDllDirectoryA(Scratch("framewin_empty").c_str());
  NWindowClass<NHtmlWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler);
  NHtmlWindow* w = cls.Create("", &owner, WS_CHILD, 0, 0, 0, 0, 10, 10, &program);
  ASSERT_TRUE(w);
  // The window itself is created without HTML Help; only the topic fails, with 37 where NHtmlHelp
  // gives 144.
  EXPECT_NERROR(w->DisplayTopic("p.htm"), 37);
  DestroyWindow(w->GetHWND());
}
