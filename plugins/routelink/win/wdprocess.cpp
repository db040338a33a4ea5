#include "wdprocess.h"

void WDProcess::Add(const char* line) {
  HWND list = GetDlgItem(GetHWND(), listId);
  if (!list) return;
  LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  // The newest step stays in sight.
  if (at >= 0) SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(at), 0);
}
