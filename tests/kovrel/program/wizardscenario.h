// Scenario steps of the shipped wizards in kovrel.exe: a field of the probe's
// page lines, the object browser's entries, and a wizard started from the
// element-creation dialog.
#ifndef KOVREL_TEST_WIZARDSCENARIO_H
#define KOVREL_TEST_WIZARDSCENARIO_H

#include <string>
#include <vector>

#include "graphscenario.h"
#include "kovremote.h"

namespace kovscenario {

// The value of "key=" among the probe's "graphpage" lines; "?" when missing.
inline std::string PageField(const std::string& page, const std::string& key) {
  size_t at = page.find("\n" + key + "=");
  if (at == std::string::npos) return "?";
  at += key.size() + 2;
  return page.substr(at, page.find('\n', at) - at);
}

// The object browser's entries at its path.
inline std::vector<std::string> BrowserEntries(GraphScene& s, std::string* path = nullptr) {
  std::vector<std::string> f = kovtest::Split(s.Request("browserlist"), '\t');
  if (path) *path = f.empty() ? "" : f[0];
  return f.size() > 3 ? kovtest::Split(f[3], '|') : std::vector<std::string>{};
}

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

// The element-creation dialog (in *created) for a part of that name, through
// the wizard's entry of "\master\part\" up to the wizard's first dialog.
inline HWND OpenPartWizard(GraphScene& s, const char* name, const char* wizard, const char* firstDialog,
                           HWND* created) {
  if (!s.d.PostCommand(131)) return nullptr;
  HWND dlg = s.d.WaitDialog("Создать элемент");
  if (!dlg) return nullptr;
  *created = dlg;
  EXPECT_TRUE(kovtest::SelectListItem(dlg, 426, "Корпус"));
  EXPECT_TRUE(kovtest::SetEditText(dlg, 405, name));
  kovtest::PressButton(dlg, 506);
  HWND browser = s.d.WaitDialog("Поиск объектов");
  if (!browser) return nullptr;
  EXPECT_TRUE(WaitFor([&] {
    std::string path;
    BrowserEntries(s, &path);
    return path == "\\master\\part\\";
  }));
  if (!ClickBrowserEntry(s, browser, wizard)) return nullptr;
  return s.d.WaitDialog(firstDialog);
}

}  // namespace kovscenario

#endif
