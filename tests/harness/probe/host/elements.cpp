// Probe requests of element creation and the library editors:
//   "wizard <build|cancel|part>"  the probe's wizard master (listed under
//        "\master\symbol\" as "probe-wizard" and at "\" as "probe-proto") builds a
//        symbol left in the result unowned, leaves nothing, or hands an owned part
//   "creation"  "<name counter> <last class> <wizard calls> <text the wizard saw>"
//   "documents"  the current project's documents: "<name>\t<type>\t<pinned>" a line
//   "shown <name>"  "<folder expanded 0/1>\t<item visible 0/1>" of the document's tree item
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "proberequests.h"
#include "wdcreateelement.h"
#include "wframe.h"
#include "wprojectwindow.h"

namespace {

std::string mode = "build";
int calls = 0;
std::string seenText;

DBMasterItem wizardItems[] = {
    {"\\master\\symbol\\", -1, "probe-wizard", 0, nullptr},
    {"\\", -1, "probe-proto", 0, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

class WizardMaster : public DBMaster {
 public:
  WizardMaster() : DBMaster("kovprobe-wizard", 0, wizardItems, currentProgram) {}
  int ShortEnter(NWindow*, const char*, DSelectResultEx* result) override {
    ++calls;
    if (!result) return 3;
    seenText = result->text ? result->text : "(null)";
    if (mode == "build") {
      result->object = DBasePic::Build(14, nullptr);
      result->ownsObject = 0;
    } else if (mode == "part") {
      result->object = DBasePic::Build(18, nullptr);
      result->ownsObject = 1;
    }
    return 2;
  }
};

WProjectWindow* Projects() {
  WFrame* frame = GetKovrelWindow();
  if (!frame || !frame->GetProjectWindow()) throw NCommon::NError(0, "no project window");
  return frame->GetProjectWindow();
}

std::string Wizard(const std::string& args) {
  static WizardMaster master;
  WFrame* frame = GetKovrelWindow();
  if (!frame) return kovprobe::errorPrefix + std::string("no frame");
  mode = args;
  if (frame->masters.IndexOf(&master) < 0) frame->masters.Add(&master);
  return "ok";
}

std::string Creation(const std::string&) {
  return std::to_string(WDCreateElement::nameCounter) + " " + std::to_string(WDCreateElement::lastClass) + " " +
         std::to_string(calls) + " " + seenText;
}

struct Lister : DBaseIterator<DBasePic> {
  std::string out;
  bool operator()(DBasePic* o) override {
    DContainerPic* c = dynamic_cast<DContainerPic*>(o);
    if (c)
      out += std::string(c->GetName()) + "\t" + std::to_string(c->GetObjType()) + "\t" +
             std::to_string(c->pinned) + "\n";
    return true;
  }
};

std::string Documents(const std::string&) {
  WProject* now = Projects()->Current();
  if (!now) return kovprobe::errorPrefix + std::string("no project");
  Lister lister;
  now->project->ForEach(lister);
  return lister.out;
}

std::string Shown(const std::string& name) {
  WProject* now = Projects()->Current();
  DContainerPic* object = now ? now->project->FindObject(name.c_str()) : nullptr;
  if (!object || !now->tree) return kovprobe::errorPrefix + std::string("no object");
  HWND tree = now->tree->GetHWND();
  HTREEITEM item = now->tree->FindItem(now->tree->GetNextItem(nullptr, TVGN_ROOT), reinterpret_cast<LPARAM>(object));
  if (!item) return kovprobe::errorPrefix + std::string("no item");
  HTREEITEM folder = TreeView_GetParent(tree, item);
  bool expanded = folder && (TreeView_GetItemState(tree, folder, TVIS_EXPANDED) & TVIS_EXPANDED);
  RECT r;
  *reinterpret_cast<HTREEITEM*>(&r) = item;
  bool visible = SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) != 0;
  return std::string(expanded ? "1" : "0") + "\t" + (visible ? "1" : "0");
}

kovprobe::HostRequestAdder addWizard("wizard", Wizard);
kovprobe::HostRequestAdder addCreation("creation", Creation);
kovprobe::HostRequestAdder addDocuments("documents", Documents);
kovprobe::HostRequestAdder addShown("shown", Shown);

}  // namespace
