// The program's frame and project window for the host requests; a request
// without them fails with an error reply.
#ifndef KOVREL_TEST_HOSTFRAME_H
#define KOVREL_TEST_HOSTFRAME_H

#include "KovObj.h"
#include "wframe.h"
#include "wprojectwindow.h"

namespace kovprobe {

inline WFrame& HostFrame() {
  WFrame* frame = GetKovrelWindow();
  if (!frame) throw NCommon::NError(0, "no frame");
  return *frame;
}

inline WProjectWindow& HostProjects() {
  WProjectWindow* w = HostFrame().GetProjectWindow();
  if (!w) throw NCommon::NError(0, "no project window");
  return *w;
}

}  // namespace kovprobe

#endif
