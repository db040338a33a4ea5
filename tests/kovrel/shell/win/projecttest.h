// Helpers of the project window's command tests: a frame of the test's own
// process, the windows it opens answered from a thread, the tree read back.
#ifndef KOVREL_TEST_PROJECTTEST_H
#define KOVREL_TEST_PROJECTTEST_H

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "KovObj.h"
#include "NControlBar.h"
#include "NToolButton.h"
#include "NWFile.h"
#include "controltexts.h"
#include "kovrelscenario.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wframe.h"
#include "wfunctions.h"
#include "wprogram.h"
#include "wprojectwindow.h"
#include "wsplitterwindow.h"

namespace projecttest {

using namespace kovscenario;

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// What the answering thread saw of one window.
struct Seen {
  std::string caption;
  std::string text;
};

// One window to answer: a file dialog gets the path typed and OK, a box the button.
struct Answer {
  std::string caption;
  std::string path;
  int button;
};

struct FindDialog {
  const std::string* caption;
  const std::vector<HWND>* skip;
  HWND found;
};

inline BOOL CALLBACK FindDialogProc(HWND w, LPARAM lp) {
  FindDialog* f = reinterpret_cast<FindDialog*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char cls[32] = "";
  GetClassNameA(w, cls, sizeof cls);
  if (pid == GetCurrentProcessId() && std::find(f->skip->begin(), f->skip->end(), w) == f->skip->end() &&
      IsWindowVisible(w) && lstrcmpA(cls, "#32770") == 0 && kovtest::WindowText(w) == *f->caption) {
    f->found = w;
    return FALSE;
  }
  return TRUE;
}

// A visible dialog or box of this process with the caption, none of those answered.
inline HWND OwnDialog(const std::string& caption, const std::vector<HWND>& answered, int ms) {
  for (DWORD until = GetTickCount() + ms; static_cast<int>(until - GetTickCount()) > 0; Sleep(30)) {
    FindDialog f{&caption, &answered, nullptr};
    EnumWindows(FindDialogProc, reinterpret_cast<LPARAM>(&f));
    if (f.found) return f.found;
  }
  return nullptr;
}

// Answers the windows in turn on a thread of its own while the test's thread
// runs the command that opens them.
class Answers {
 public:
  explicit Answers(std::vector<Answer> list) : answers(std::move(list)) {
    thread = std::thread([this] {
      for (const Answer& a : answers) {
        HWND w = OwnDialog(a.caption, answered, 8000);
        if (!w) {
          std::fprintf(stderr, "no window \"%s\"\n", kovtest::Utf8Of1251(a.caption).c_str());
          return;
        }
        answered.push_back(w);
        seen.push_back({a.caption, kovtest::DialogStaticText(w)});
        if (!a.path.empty()) {
          HWND box = GetDlgItem(w, 0x47C);
          if (!box) box = GetDlgItem(w, 0x480);
          kovtest::SetRemoteText(box, a.path);
          kovtest::PressButton(w, IDOK);
        } else {
          PostMessageA(w, WM_COMMAND, a.button, 0);
        }
        for (int i = 0; i < 200 && IsWindow(w) && IsWindowVisible(w); ++i) Sleep(20);
      }
    });
  }
  // The windows seen, in order.
  const std::vector<Seen>& Join() {
    if (thread.joinable()) thread.join();
    return seen;
  }
  ~Answers() { Join(); }

 private:
  std::vector<Answer> answers;
  std::vector<Seen> seen;
  std::vector<HWND> answered;
  std::thread thread;
};

const char* const saveTitle = "Сохранить файл как...";

inline std::string ItemText(HWND tree, HTREEITEM item) { return kovtest::TreeItemText(tree, item); }

inline std::vector<std::string> Children(HWND tree, HTREEITEM parent) {
  std::vector<std::string> out;
  HTREEITEM i = parent ? TreeView_GetChild(tree, parent) : TreeView_GetRoot(tree);
  for (; i; i = TreeView_GetNextSibling(tree, i)) out.push_back(ItemText(tree, i));
  return out;
}

inline HTREEITEM Folder(HWND tree, int n) {
  HTREEITEM i = TreeView_GetRoot(tree);
  while (n-- > 0 && i) i = TreeView_GetNextSibling(tree, i);
  return i;
}

class ProjectCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    dir = std::string(temp) + "kovproj\\";
    CreateDirectoryA(dir.c_str(), nullptr);
    for (const char* f : {"a.kvp", "c.kvp", "c.bak", "d.kvp", "a.txt"}) DeleteFileA((dir + f).c_str());
    RemoveDirectoryA((dir + "b.kvp").c_str());
    RemoveDirectoryA((dir + "c.bak").c_str());
  }
  void TearDown() override { DeleteFileA(profilePath.c_str()); }

  // A frame started with a missing command-line file and an untitled last project.
  void Start(WProgram& program) {
    profilePath = std::string(program.GetFolder()) + UserName() + ".kcfg";
    UserConfig c(program.GetFolder());
    c.SetDefaults();
    c.shell.lastProject = "Без имени 3.kvp";
    c.shell.guideShown = 0;
    NWFile file(profilePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    c.Save(file);
  }

  // The command line of the frame tests: a file that is missing.
  std::string MissingLine() const { return "\"" + dir + "нет такого.kvp\""; }
  // Starts the program's frame as Start prepares it; false when it does not come.
  bool Launch(WProgram& program) {
    Start(program);
    if (!program.InitInstance()) return false;
    frame = GetKovrelWindow();
    return frame != nullptr;
  }

  // Runs the command as the menu would and answers what it opens.
  std::vector<Seen> Command(int id, std::vector<Answer> answers) {
    Answers a(std::move(answers));
    SendMessageA(frame->GetHWND(), WM_COMMAND, id, 0);
    return a.Join();
  }

  // The same, sent to the project window itself.
  std::vector<Seen> Run(int id, std::vector<Answer> answers) {
    Answers a(std::move(answers));
    SendMessageA(frame->GetProjectWindow()->GetHWND(), WM_COMMAND, id, 0);
    return a.Join();
  }

  std::string dir;
  std::string profilePath;
  WFrame* frame = nullptr;
};

}  // namespace projecttest

#endif
