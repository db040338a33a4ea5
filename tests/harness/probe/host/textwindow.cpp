// Requests on the text-document window:
//   "textwindow" - the current page when it shows a text document:
//        "<window>\t<cursor>\t<selection start> <end>\t<pages>\t<vertical range> <horizontal range>\t<modified>",
//        the window's handle in decimal,
//        the ranges the scroll bars' maxima, modified the project's flag.
#include <windows.h>

#include <cstdint>
#include <string>

#include "KovObj.h"
#include "hostframe.h"
#include "proberequests.h"
#include "rwindow.h"

namespace {

int Range(HWND h, int bar) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE;
  return GetScrollInfo(h, bar, &info) ? info.nMax : -1;
}

std::string TextWindow(const std::string&) {
  WMasterWindow* master = kovprobe::HostFrame().GetMasterWindow();
  DBasePic* object = master ? master->GetActiveObject() : nullptr;
  if (!object || object->GetObjType() != otTextDoc) throw NCommon::NError(0, "no text page");
  // The master makes a text-document window for exactly this kind.
  auto* w = static_cast<WDocWindow*>(static_cast<NProcedWindow*>(master->GetActiveWindow()));
  HWND h = w->GetHWND();
  DProjectPic* project = w->document ? w->document->GetProject() : nullptr;
  return std::to_string(reinterpret_cast<uintptr_t>(h)) + "\t" + std::to_string(w->buffer.Cursor()) + "\t" +
         std::to_string(w->buffer.SelStart()) + " " + std::to_string(w->buffer.SelEnd()) + "\t" +
         std::to_string(w->pages.Count()) + "\t" + std::to_string(Range(h, SB_VERT)) + " " +
         std::to_string(Range(h, SB_HORZ)) + "\t" + (project && project->modified ? "1" : "0");
}

kovprobe::HostRequestAdder addTextWindow("textwindow", TextWindow);

}  // namespace
