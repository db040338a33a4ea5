// The modes' notifications reach the frame. A file of its own, so that test
// programs linking a recording twin of it do not pull this one in.
#include "dautomation.h"

#include "wframe.h"

int DAutomation(int code, int a, int b, void* p) {
  WFrame* frame = GetKovrelWindow();
  if (!frame || !frame->GetHWND()) return 0;
  WAutomation record = {code, a, b, p};
  return static_cast<int>(SendMessageA(frame->GetHWND(), WM_AUTOMATION, 0, reinterpret_cast<LPARAM>(&record)));
}
