// Requests on the frame's property bars:
//   "propbars": the kinds of the bars the frame holds (its child dialogs of the
//   bars' templates), in window order, separated by spaces;
//   "propbarlist <id>": the entries of a list of the shown bar, one a line;
//   "activelayers": the names of the active layers in table order, one a line.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dlayermanager.h"
#include "hostframe.h"
#include "proberequests.h"
#include "wframe.h"
#include "wpropbox.h"

namespace {

bool IsBarTemplate(int id) {
  static const int ids[] = {30, 53, 54, 55, 59, 61, 71, 81, 93, 17, 18};
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

std::string PropBars(const std::string&) {
  std::string out;
  HWND frame = kovprobe::HostFrame().GetHWND();
  for (HWND w = GetWindow(frame, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    char cls[16] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (std::string(cls) != "#32770") continue;
    NDialog* d = reinterpret_cast<NDialog*>(GetWindowLongPtrA(w, DWLP_USER));
    if (!d || !IsBarTemplate(d->GetResourceId())) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(static_cast<WPropBox*>(d)->GetKind());
  }
  return out;
}

std::string PropBarList(const std::string& args) {
  WPropBox* box = kovprobe::HostFrame().GetPropBox();
  if (!box) throw NCommon::NError(0, "no bar");
  HWND list = GetDlgItem(box->GetHWND(), std::atoi(args.c_str()));
  if (!list) throw NCommon::NError(0, "no such list");
  std::string out;
  int n = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[300] = {};
    SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    out += text;
    out += '\n';
  }
  return out;
}

std::string ActiveLayers(const std::string&) {
  std::string out;
  DLayerManager& man = DLayerManager::man;
  for (int i = 0; i < man.Count(); ++i)
    if (man.GetLayer(i)->state & DLayer::active) out += std::string(man.GetLayer(i)->name) + "\n";
  return out;
}

kovprobe::HostRequestAdder addBars("propbars", PropBars);
kovprobe::HostRequestAdder addList("propbarlist", PropBarList);
kovprobe::HostRequestAdder addLayers("activelayers", ActiveLayers);

}  // namespace
