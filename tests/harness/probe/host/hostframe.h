// The program's frame, project window and current graphic page for the host
// requests; a request without them fails with an error reply.
#ifndef KOVREL_TEST_HOSTFRAME_H
#define KOVREL_TEST_HOSTFRAME_H

#include "KovObj.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"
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

// The master window's current page when it is a graphic window.
inline WGraphWindow* HostGraphPage() {
  WMasterWindow* master = HostFrame().GetMasterWindow();
  DBasePic* object = master ? master->GetActiveObject() : nullptr;
  switch (object ? object->GetObjType() : 0) {
    case otSymbol:
    case otPrt:
    case otSheet:
    case otPlate:
      // The master makes a graphic window for exactly these kinds.
      return static_cast<WGraphWindow*>(static_cast<NProcedWindow*>(master->GetActiveWindow()));
    default: throw NCommon::NError(0, "no graphic page");
  }
}

}  // namespace kovprobe

#endif
