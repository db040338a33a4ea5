// The modes' guide hints reach the frame's guide pane. A file of its own, so that
// test programs linking a recording twin of it do not pull this one in.
#include "dautomation.h"
#include "wframe.h"

void ShowGuideHint(const char* page) {
  if (WFrame* frame = GetKovrelWindow())
    if (page) frame->ShowGuidePage(page);
}
