// Scenario steps of the shipped wizards in kovrel.exe: a field of the probe's
// page lines and a part wizard started from the element-creation dialog.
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

// The element-creation dialog (in *created) for a part of that name, through
// the wizard's entry of "\master\part\" up to the wizard's first dialog.
inline HWND OpenPartWizard(GraphScene& s, const char* name, const char* wizard, const char* firstDialog,
                           HWND* created) {
  if (!RunWizardFromElementDialog(s, "Корпус", name, "\\master\\part\\", wizard, created)) return nullptr;
  return s.d.WaitDialog(firstDialog);
}

}  // namespace kovscenario

#endif
