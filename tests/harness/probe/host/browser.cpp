// Probe requests of the object browser:
//   "browser <kind> <kind2> [own]"  runs WDBrowser with a result of these wanted
//        types over browserHistory (or the probe's own history); replies
//        "<answer>\t<object name>\t<object type>\t<project 0/1>\t<owns project>\t<owns object>\t<path>"
//   "ownhistory <maximum> <start>"  makes the probe's own history anew
//   "history [own]"  its states, "<selected> <first> <path>" a line, then "paths: a|b|..."
//   "listcode <code> <path>"  a master of the probe answers Listing of exactly that path with code
//   "listonce <code> <path>"  the same for the next Listing of that path only
//        (both reply "ok <the code set before, 0 once used>")
//   "rename <old> <new>"  renames a document of the current project (an unsaved change)
//   "browserlist"  the open browser's list: "<path>\t<selected>\t<first>\t<name|name|...>"
//   "browserpane"  what shows at its right: the visible ids among the tab controls,
//        previews and description pane, the shown tab control's titles (|), the
//        pane's text, and 1/0 for each preview holding a document, tab-separated
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "KovObj.h"
#include "controltexts.h"
#include "proberequests.h"
#include "NHTextViewer.h"
#include "wdbrowser.h"
#include "wlistbrowser.h"
#include "wprojectwindow.h"
#include "wviewwindow.h"
#include "wframe.h"

namespace {

std::unique_ptr<DBHistory> own;
std::string ownStart;

DBHistory* Pick(const std::string& which) {
  if (which.find("own") == std::string::npos) return &browserHistory;
  if (!own) throw NCommon::NError(0, "no own history");
  return own.get();
}

std::string Browser(const std::string& args) {
  DSelectResultEx result;
  char which[8] = "";
  if (std::sscanf(args.c_str(), "%d %d %7s", &result.kind, &result.kind2, which) < 2)
    return kovprobe::errorPrefix + std::string("browser <kind> <kind2> [own]");
  int answer = RunObjectBrowser(GetKovrelWindow(), &result, Pick(which));
  DContainerPic* object = static_cast<DContainerPic*>(result.object);
  return std::to_string(answer) + "\t" + (object ? object->GetName() : "") + "\t" +
         std::to_string(object ? object->GetObjType() : 0) + "\t" + (result.project ? "1" : "0") + "\t" +
         std::to_string(result.ownsProject) + "\t" + std::to_string(result.ownsObject) + "\t" + result.name;
}

std::string OwnHistory(const std::string& args) {
  size_t space = args.find(' ');
  if (space == std::string::npos) return kovprobe::errorPrefix + std::string("ownhistory <maximum> <start>");
  ownStart = args.substr(space + 1);
  own.reset(new DBHistory(std::atoi(args.c_str()), ownStart.c_str()));
  return "ok";
}

std::string History(const std::string& args) {
  DBHistory* h = Pick(args);
  std::string out;
  for (int i = 0; i < h->Count(); ++i)
    out += std::to_string((*h)[i]->selected) + " " + std::to_string((*h)[i]->first) + " " + (*h)[i]->path.Text() + "\n";
  out += "paths: ";
  for (int i = 0; i < h->paths.Count(); ++i) out += std::string(i ? "|" : "") + h->paths[i].Text();
  return out;
}

class CodeMaster : public DBMaster {
 public:
  CodeMaster() : DBMaster("kovprobe-listcode", 0, nullptr, currentProgram) {}
  int Listing(NWindow*, NCommon::NString* p, DBItemTable*, DSelectResultEx*) override {
    if (!p || !(*p == path.c_str())) return 0;
    int answer = code;
    if (once) code = 0;
    return answer;
  }
  std::string path;
  int code = 0;
  bool once = false;
};

std::string SetCode(const std::string& args, bool once) {
  static CodeMaster master;
  WFrame* frame = GetKovrelWindow();
  if (!frame) return kovprobe::errorPrefix + std::string("no frame");
  size_t space = args.find(' ');
  if (space == std::string::npos) return kovprobe::errorPrefix + std::string("listcode <code> <path>");
  int pending = master.code;
  master.code = std::atoi(args.c_str());
  master.once = once;
  master.path = args.substr(space + 1);
  if (frame->masters.IndexOf(&master) < 0) frame->masters.Add(&master);
  return "ok " + std::to_string(pending);
}

HWND Dialog() {
  HWND dlg = kovtest::ThreadWindow("Поиск объектов");
  if (!dlg) throw NCommon::NError(0, "no browser");
  return dlg;
}

template <class T>
T* ObjectOf(HWND dlg, int id) {
  HWND h = GetDlgItem(dlg, id);
  T* o = h ? reinterpret_cast<T*>(GetWindowLongA(h, 0)) : nullptr;
  if (!o) throw NCommon::NError(0, "no control object");
  return o;
}

std::string BrowserList(const std::string&) {
  WListBrowser* list = ObjectOf<WListBrowser>(Dialog(), WDBrowser::listId);
  std::string out = std::string(list->path.Text()) + "\t" + std::to_string(list->selected) + "\t" +
                    std::to_string(list->first) + "\t";
  for (int i = 0; i < list->entries.Count(); ++i) out += std::string(i ? "|" : "") + list->entries[i].name;
  return out;
}

std::string BrowserPane(const std::string&) {
  HWND dlg = Dialog();
  std::string visible, titles;
  for (int id : {480, 575, 576, 577, 578, 496, 495, 595}) {
    HWND h = GetDlgItem(dlg, id);
    if (!h || !IsWindowVisible(h)) continue;
    visible += (visible.empty() ? "" : " ") + std::to_string(id);
    if (id == 480 || (id >= 575 && id <= 578)) {
      int n = static_cast<int>(SendMessageA(h, TCM_GETITEMCOUNT, 0, 0));
      for (int i = 0; i < n; ++i) titles += std::string(i ? "|" : "") + kovtest::TabItemText(h, i);
    }
  }
  NHTextViewer* pane = ObjectOf<NHTextViewer>(dlg, WDBrowser::descriptionId);
  std::string out = visible + "\t" + titles + "\t" + (pane->text ? pane->text : "");
  for (int id : {WDBrowser::previewId, WDBrowser::preview2Id})
    out += std::string("\t") + (ObjectOf<WViewWindow>(dlg, id)->serial ? "1" : "0");
  return out;
}

std::string Rename(const std::string& args) {
  size_t space = args.find(' ');
  WFrame* frame = GetKovrelWindow();
  WProject* current = frame && frame->GetProjectWindow() ? frame->GetProjectWindow()->Current() : nullptr;
  if (space == std::string::npos || !current || !current->project) return kovprobe::errorPrefix + std::string("rename");
  DContainerPic* object = current->project->FindObject(args.substr(0, space).c_str());
  if (!object) return kovprobe::errorPrefix + std::string("no object");
  object->SetName(args.substr(space + 1).c_str());
  return "ok";
}

kovprobe::HostRequestAdder addRename("rename", Rename);
kovprobe::HostRequestAdder addList("browserlist", BrowserList);
kovprobe::HostRequestAdder addPane("browserpane", BrowserPane);
kovprobe::HostRequestAdder addBrowser("browser", Browser);
kovprobe::HostRequestAdder addOwn("ownhistory", OwnHistory);
kovprobe::HostRequestAdder addHistory("history", History);
std::string ListCode(const std::string& args) { return SetCode(args, false); }
std::string ListOnce(const std::string& args) { return SetCode(args, true); }

kovprobe::HostRequestAdder addCode("listcode", ListCode);
kovprobe::HostRequestAdder addOnce("listonce", ListOnce);

}  // namespace
