// kovrel.exe on one project with the probe, driven on its graphic pages: the
// scenario shows a document, works the page with the mouse and keys at the
// pixels of world points, and saves and parses the project.
//   kovscenario::GraphScene s("line_drawn", kovscenario::FileBytes(project));
//   ASSERT_TRUE(s.Start());
//   ASSERT_TRUE(s.Show("Лист"));
//   s.Command(107);
//   s.Click(0, 0); s.Click(1000, 0); s.RightClick(1000, 0);
//   auto saved = s.Save();
//   kovtest::ObjectText(saved->project)   // what was saved, one line an object
// Mouse and key messages are posted to the page and followed by a probe
// request, so each call returns once the page has handled them, also when they
// open a modal dialog (its loop runs the probe).
#ifndef KOVREL_TEST_GRAPHSCENARIO_H
#define KOVREL_TEST_GRAPHSCENARIO_H

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kovrelscenario.h"
#include "objectlist.h"

namespace kovscenario {

// A built project as SaveProjectFile writes it (its creator must be UserName()
// for the program to save it again); "" when it could not be saved.
inline std::string FileBytes(DProjectPic& project) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + "kov_scenario_file.kvp";
  if (!SaveProjectFile(&project, path.c_str())) return "";
  std::string bytes = ReadWhole(path);
  DeleteFileA(path.c_str());
  return bytes;
}

// The defaults with the guide pane hidden: on a first start the guide's welcome
// page takes nearly the whole frame and leaves the page a strip. The grid
// snap stays on, so a click near a grid point lands on it.
inline std::string PageProfile(const kovtest::Driver& d) {
  NewProfile p(d);
  p.config.shell.guideShown = 0;
  return p.Bytes();
}

class GraphScene {
 public:
  static constexpr const char* projectName = "Проекты\\a.kvp";

  // profile: the user's profile bytes; "" for PageProfile.
  GraphScene(const std::string& name, const std::string& projectBytes, const std::string& profile = "")
      : d(name), bytes(projectBytes), profileBytes(profile) {}

  // kovrel.exe with the probe and the project open; false (and a failure) when not.
  bool Start() {
    if (bytes.empty()) {
      ADD_FAILURE() << "no project bytes";
      return false;
    }
    kovtest::Scenario s = WithProbe(profileBytes.empty() ? PageProfile(d) : profileBytes);
    s.tools.insert(s.tools.end(), tools.begin(), tools.end());
    s.files.push_back({projectName, bytes});
    s.files.insert(s.files.end(), files.begin(), files.end());
    s.commandLine = "\"" + ProjectPath() + "\"";
    return d.Start(s) && d.WaitMainWindow();
  }

  std::string ProjectPath() const { return d.PathOf(projectName); }

  // Shows the project's top document of that name; the page is fitted.
  bool Show(const std::string& document) {
    if (d.Probe().Request("graphshow " + document) != "ok") return false;
    // Runs after the page's posted fit.
    page = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(Request("graphwindow").c_str(), nullptr, 10)));
    return page != nullptr;
  }

  HWND Page() const { return page; }

  POINT Pixel(int x, int y) {
    POINT p = {};
    std::string at = Request("graphpixel " + std::to_string(x) + " " + std::to_string(y));
    if (std::sscanf(at.c_str(), "%ld %ld", &p.x, &p.y) != 2) ADD_FAILURE() << "graphpixel: " << at;
    return p;
  }

  // Posts the message with the pixel of (x, y) and waits until it is handled.
  void Mouse(UINT message, int x, int y, WPARAM keys = 0) {
    POINT p = Pixel(x, y);
    Post(message, keys, MAKELPARAM(p.x, p.y));
  }
  void Move(int x, int y, WPARAM keys = 0) { Mouse(WM_MOUSEMOVE, x, y, keys); }
  void Down(int x, int y, WPARAM keys = 0) { Mouse(WM_LBUTTONDOWN, x, y, keys | MK_LBUTTON); }
  void Up(int x, int y, WPARAM keys = 0) { Mouse(WM_LBUTTONUP, x, y, keys); }
  void Click(int x, int y, WPARAM keys = 0) {
    Move(x, y, keys);
    Down(x, y, keys);
    Up(x, y, keys);
  }
  void RightClick(int x, int y, WPARAM keys = 0) {
    Move(x, y, keys);
    Mouse(WM_RBUTTONDOWN, x, y, keys | MK_RBUTTON);
    Mouse(WM_RBUTTONUP, x, y, keys);
  }
  void Key(int vk) {
    Post(WM_KEYDOWN, vk, 1);
    Post(WM_KEYUP, vk, 0xC0000001);
  }
  // A character in the program's code page (1251).
  void Char(unsigned char ch) { Post(WM_CHAR, ch, 1); }
  void Type(const std::string& text) {
    for (unsigned char c : text) Char(c);
  }

  // A command through the frame, as a menu or tool button sends it; waits
  // until it is handled (not for one that opens a dialog: post it with the driver).
  void Command(int id) {
    d.PostCommand(id);
    Request("ping");
  }

  // The probe's "graphpage" lines of the current page.
  std::string Info() { return Request("graphpage"); }

  void Post(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!PostMessageA(page, message, wParam, lParam)) ADD_FAILURE() << "PostMessage " << message;
    Request("ping");
  }

  std::string Request(const std::string& request) { return d.Probe().Request(request); }

  // Saves through the frame (116) and parses the written file; null (and a
  // failure) when the file did not change.
  std::unique_ptr<Saved> Save() {
    // The file is only looked at, never opened, until the save is over: an open
    // handle would make the program's replacing write fail.
    std::string before = Stamp();
    d.PostCommand(116);
    Request("ping");  // runs after the posted save
    if (!WaitFor([&] { return Stamp() != before; }, 10000)) {
      ADD_FAILURE() << "the project file did not change";
      return nullptr;
    }
    return std::make_unique<Saved>(ProjectPath());
  }

  kovtest::Driver d;
  // More lines of "tools.cfg" (the program folder's plug-ins) and files, set before Start.
  std::vector<std::string> tools;
  std::vector<kovtest::ScenarioFile> files;

 private:
  // Size and last write of the project file, without opening it.
  std::string Stamp() const {
    WIN32_FILE_ATTRIBUTE_DATA a = {};
    if (!GetFileAttributesExA(ProjectPath().c_str(), GetFileExInfoStandard, &a)) return "";
    return std::to_string(a.nFileSizeLow) + " " + std::to_string(a.ftLastWriteTime.dwHighDateTime) + " " +
           std::to_string(a.ftLastWriteTime.dwLowDateTime);
  }

  std::string bytes;
  std::string profileBytes;
  HWND page = nullptr;
};

// The object browser's entries at its path (the probe's "browserlist").
inline std::vector<std::string> BrowserEntries(GraphScene& s, std::string* path = nullptr) {
  std::vector<std::string> f = kovtest::Split(s.Request("browserlist"), '\t');
  if (path) *path = f.empty() ? "" : f[0];
  return f.size() > 3 ? kovtest::Split(f[3], '|') : std::vector<std::string>{};
}

// A click on the browser's entry of that name; false (and a failure) when it has none.
inline bool ClickBrowserEntry(GraphScene& s, HWND browser, const std::string& name) {
  const int rowHeight = 22;
  std::vector<std::string> names = BrowserEntries(s);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) {
      HWND list = GetDlgItem(browser, 572);
      LPARAM at = MAKELPARAM(40, static_cast<int>(i) * rowHeight + rowHeight / 2);
      PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(list, WM_LBUTTONUP, 0, at);
      return true;
    }
  ADD_FAILURE() << "no entry among " << names.size();
  return false;
}

// Dialog 51 (command 131) for an element of that class and name, its wizard
// button, the browser's wizard folder and the wizard's entry clicked; dialog 51
// in created. False (and a failure) when a step did not come.
inline bool RunWizardFromElementDialog(GraphScene& s, const char* elementClass, const char* name, const char* folder,
                                       const char* wizard, HWND* created) {
  if (!s.d.PostCommand(131)) return false;
  HWND dlg = s.d.WaitDialog("Создать элемент");
  if (!dlg) return false;
  *created = dlg;
  EXPECT_TRUE(kovtest::SelectListItem(dlg, 426, elementClass));
  EXPECT_TRUE(kovtest::SetEditText(dlg, 405, name));
  kovtest::PressButton(dlg, 506);
  HWND browser = s.d.WaitDialog("Поиск объектов");
  if (!browser) return false;
  EXPECT_TRUE(WaitFor([&] {
    std::string path;
    BrowserEntries(s, &path);
    return path == folder;
  }));
  return ClickBrowserEntry(s, browser, wizard);
}

}  // namespace kovscenario

#endif
