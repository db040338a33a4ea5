#include "wpintools.h"

#include "KovObj.h"
#include "dprtpinmode.h"
#include "dsympinmode.h"
#include "dviewer.h"

namespace {
enum { cmSymPin = 145, cmPrtPin = 169 };
}

bool StartPinTool(DViewer* viewer, int id) {
  if (id != cmSymPin && id != cmPrtPin) return false;
  if (!viewer->document) return true;
  if (id == cmSymPin) {
    DSymbolPic* symbol = dynamic_cast<DSymbolPic*>(viewer->document);
    if (!symbol) throw NCommon::NError(__LINE__, "wsymbolwindow");
    viewer->SetMode(new DSymPinMode(viewer, symbol));
  } else {
    DPrtPic* part = dynamic_cast<DPrtPic*>(viewer->document);
    if (!part) throw NCommon::NError(__LINE__, "wpartwindow");
    viewer->SetMode(new DPrtPinMode(viewer, part));
  }
  return true;
}

bool PinToolState(DViewer* viewer, int id, int& state) {
  bool fits = (id == cmSymPin && dynamic_cast<DSymbolPic*>(viewer->document)) ||
              (id == cmPrtPin && dynamic_cast<DPrtPic*>(viewer->document));
  if (!fits) return false;
  DMode* mode = viewer->GetActiveMode();
  state = mode && mode->GetCommand() == id ? 3 : 1;
  return true;
}
