// Texts of common-control items, read in the control's own process (the tests'
// own windows, and the probe inside kovrel.exe); header only, for the probe.
#ifndef KOVREL_TEST_CONTROLTEXTS_H
#define KOVREL_TEST_CONTROLTEXTS_H

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>

namespace kovtest {

inline std::string TreeItemText(HWND tree, HTREEITEM item) {
  char text[260] = "";
  TVITEMA it = {};
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = text;
  it.cchTextMax = sizeof text;
  TreeView_GetItem(tree, &it);
  return text;
}

inline std::string TabItemText(HWND tabs, int i) {
  char text[260] = "";
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
  return text;
}

struct CaptionSearch {
  const char* caption;
  HWND found;
};

inline BOOL CALLBACK FindCaption(HWND w, LPARAM lp) {
  try {
    auto* s = reinterpret_cast<CaptionSearch*>(lp);
    char caption[260] = "";
    GetWindowTextA(w, caption, sizeof caption);
    if (IsWindowVisible(w) && std::strcmp(caption, s->caption) == 0) {
      s->found = w;
      return FALSE;
    }
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

// A visible top-level window of this thread with that caption, or null.
inline HWND ThreadWindow(const char* caption) {
  CaptionSearch s{caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindCaption, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

}  // namespace kovtest

#endif
