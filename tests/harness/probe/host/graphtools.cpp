// Requests on the tools of the master window's current graphic page:
//   "toolbutton <id>" - "down disabled" (0 or 1 each) of the button of that
//                 command on the page's control bar, as it was last painted;
//   "graphcursor" - the active mode's cursor resource and 1 when it is the
//                 thread's cursor now, else 0.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "NControlBar.h"
#include "KovObj.h"
#include "NToolButton.h"
#include "dmode.h"
#include "hostframe.h"
#include "proberequests.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"

namespace {

WGraphWindow* Page() { return kovprobe::HostGraphPage(); }

std::string ToolButton(const std::string& args) {
  int id = std::atoi(args.c_str());
  NControlBar* bar = Page()->GetControlBar();
  if (!bar) throw NCommon::NError(0, "no control bar");
  for (int i = 0; i < bar->items.Count(); ++i) {
    auto* row = dynamic_cast<NToolButtonWindow*>(bar->items[i].window);
    for (int k = 0; row && k < row->ButtonCount(); ++k) {
      NToolButton* b = row->GetButton(k);
      if (!b->IsSeparator() && b->pressId == id)
        return std::string(b->IsDown() ? "1" : "0") + " " + (b->IsDisabled() ? "1" : "0");
    }
  }
  throw NCommon::NError(0, "no such button");
}

std::string GraphCursor(const std::string&) {
  DMode* mode = Page()->GetActiveMode();
  if (!mode) throw NCommon::NError(0, "no mode");
  int id = mode->GetCursor();
  HCURSOR own = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  return std::to_string(id) + " " + (own && GetCursor() == own ? "1" : "0");
}

kovprobe::HostRequestAdder addButton("toolbutton", ToolButton);
kovprobe::HostRequestAdder addCursor("graphcursor", GraphCursor);

}  // namespace
