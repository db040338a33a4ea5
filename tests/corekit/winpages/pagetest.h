// Set-up shared by the test programs of this folder.
#ifndef KOVREL_TEST_PAGETEST_H
#define KOVREL_TEST_PAGETEST_H

#include <windows.h>

#include <commctrl.h>

namespace pagetest {
// Registers the common-control classes (tabs, trees, tooltips) for the templates.
inline bool InitControls() {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
  return InitCommonControlsEx(&icc);
}
}  // namespace pagetest

#endif
