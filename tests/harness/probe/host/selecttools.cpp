// Requests on the select mode of the current graphic page:
//   "selecttool <answer>" - puts a master into the frame's list (once) whose
//                 Enter notes the path and the selection handed to it and
//                 answers <answer>;
//   "selecttoollog" - one line per Enter: "<path>\t<selected count>\t<type of
//                 the first selected>";
//   "selectbar" - the kind of the property bar the frame shows;
//   "selectcount" - how many objects the select mode holds.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "mselect.h"
#include "proberequests.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"
#include "wpropbox.h"

namespace {

std::string log;
int answer = 0;

DBMasterItem toolItems[] = {{nullptr, 0, nullptr, 0, nullptr}};

class SelectToolMaster : public DBMaster {
 public:
  // Not "items": inside the class that names the base's own member, not yet set.
  SelectToolMaster() : DBMaster("kovprobe-select", 1, toolItems, currentProgram) {}
  // Menus list their tools through Enter too, without a result.
  int Enter(NWindow*, NCommon::NString* path, DSelectResultEx* result) override {
    if (!result) return 0;
    DSelectorPic* set = result ? result->selection : nullptr;
    log += std::string(path ? path->Text() : "") + "\t" + std::to_string(set ? set->Count() : -1) + "\t" +
           std::to_string(set && set->Count() ? set->At(0)->GetObjType() : 0) + "\n";
    return answer;
  }
};

WFrame* TheFrame() {
  WFrame* frame = GetKovrelWindow();
  if (!frame) throw NCommon::NError(0, "no frame");
  return frame;
}

DSelectMode* Mode() {
  WMasterWindow* master = TheFrame()->GetMasterWindow();
  DBasePic* object = master ? master->GetActiveObject() : nullptr;
  if (!object || object->GetObjType() != otSheet) throw NCommon::NError(0, "no sheet page");
  WGraphWindow* page = static_cast<WGraphWindow*>(static_cast<NProcedWindow*>(master->GetActiveWindow()));
  DSelectMode* mode = dynamic_cast<DSelectMode*>(page->GetSelectMode());
  if (!mode) throw NCommon::NError(0, "no select mode");
  return mode;
}

std::string SelectTool(const std::string& args) {
  static SelectToolMaster master;
  answer = std::atoi(args.c_str());
  WFrame* frame = TheFrame();
  bool listed = false;
  for (DBMaster* m : frame->masters) listed = listed || m == &master;
  if (!listed) frame->masters.Add(&master);
  return "ok";
}

std::string SelectToolLog(const std::string&) { return log; }

std::string SelectBar(const std::string&) {
  WPropBox* box = TheFrame()->GetPropBox();
  return box ? std::to_string(box->GetKind()) : "none";
}

std::string SelectCount(const std::string&) { return std::to_string(Mode()->selection.Count()); }

kovprobe::HostRequestAdder addTool("selecttool", SelectTool);
kovprobe::HostRequestAdder addLog("selecttoollog", SelectToolLog);
kovprobe::HostRequestAdder addBar("selectbar", SelectBar);
kovprobe::HostRequestAdder addCount("selectcount", SelectCount);

}  // namespace
