// Probe requests of element creation and the library editors:
//   "wizard <build|cancel|part>"  the probe's wizard master (listed under
//        "\master\symbol\" as "probe-wizard" and at "\" as "probe-proto") builds a
//        symbol left in the result unowned, leaves nothing, or hands an owned part
//   "creation"  "<name counter> <last class> <wizard calls> <text the wizard saw>"
//   "documents"  the current project's documents: "<name>\t<type>\t<pinned>" a line
//   "shown <name>"  "<folder expanded 0/1>\t<item visible 0/1>" of the document's tree item
//   "alias <name>"  WDAlias, in a window of its own, on the alias of that name
//        over the open projects ("alias <name> unset": not set yet); replies the
//        dialog's window handle in decimal
//   "aliasinfo"  "<symbol>\t<part>\t<parameters>\t<project modified>\t<symbol in the
//        alias's project 0/1>\t<project index of the alias>"
//   "aliasask <command> <alias|project|none|name>"  the command sent to the dialog
//        with that lParam; replies the answer (the dialog result)
//   "packpin <symbol>"  runs WDPackPin modally; the reply comes when it ends:
//        "<answer>\t<sections>\t<pin name>:<number>,<number>|..."
//   "packgrid"  the open pinout grid: "<columns> <rows>" then one line a row, cells by tabs
//   "packset <col> <row> <text>"  SetCellText of the open grid
//   "clean"  every open project counts as saved (a scenario's close asks nothing)
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "controltexts.h"
#include "hostframe.h"
#include "proberequests.h"
#include "wdalias.h"
#include "wdcreateelement.h"
#include "wdpackpin.h"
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

WProjectWindow* Projects() { return &kovprobe::HostProjects(); }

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
      out +=
          std::string(c->GetName()) + "\t" + std::to_string(c->GetObjType()) + "\t" + std::to_string(c->pinned) + "\n";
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
  // The message takes the item in the rectangle it fills.
  std::memcpy(&r, &item, sizeof item);
  bool visible = SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) != 0;
  return std::string(expanded ? "1" : "0") + "\t" + (visible ? "1" : "0");
}

// The first document of that name over the open projects, in their order.
DContainerPic* FindOpen(const std::string& name) {
  WProjectWindow* w = Projects();
  for (int i = 0; i < w->projects.Count(); ++i)
    if (DContainerPic* found = w->projects[i].project->FindObject(name.c_str())) return found;
  return nullptr;
}

HWND aliasDialog = nullptr;
DAliasPic* shownAlias = nullptr;  // what the probe last set

std::string Alias(const std::string& args) {
  bool unset = args.size() > 6 && args.compare(args.size() - 6, 6, " unset") == 0;
  std::string name = unset ? args.substr(0, args.size() - 6) : args;
  DAliasPic* alias = dynamic_cast<DAliasPic*>(FindOpen(name));
  if (!alias) return kovprobe::errorPrefix + std::string("no alias");
  HWND host = CreateWindowExA(0, "STATIC", ("Компонент " + name).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 520,
                              300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  aliasDialog = OpenAliasEditor(host, unset ? nullptr : alias);
  if (!aliasDialog) return kovprobe::errorPrefix + std::string("no dialog");
  shownAlias = unset ? nullptr : alias;
  RECT r;
  GetClientRect(host, &r);
  SetWindowPos(aliasDialog, nullptr, 0, 0, r.right, r.bottom, SWP_NOZORDER | SWP_SHOWWINDOW);
  return std::to_string(reinterpret_cast<uintptr_t>(aliasDialog));
}

std::string AliasInfo(const std::string&) {
  if (!aliasDialog || !IsWindow(aliasDialog) || !shownAlias) return kovprobe::errorPrefix + std::string("no alias");
  DAliasPic* a = shownAlias;
  DProjectPic* project = a->GetProject();
  int index = -1;
  WProjectWindow* w = Projects();
  for (int i = 0; i < w->projects.Count(); ++i)
    if (w->projects[i].project == project) index = i;
  return std::string(a->symbol ? a->symbol->GetName() : "") + "\t" + (a->prt ? a->prt->GetName() : "") + "\t" +
         a->param.Text() + "\t" + std::to_string(project ? project->modified : -1) + "\t" +
         (a->symbol && a->symbol->GetProject() == project ? "1" : "0") + "\t" + std::to_string(index);
}

std::string AliasAsk(const std::string& args) {
  if (!aliasDialog || !IsWindow(aliasDialog)) return kovprobe::errorPrefix + std::string("no dialog");
  size_t space = args.find(' ');
  int command = std::atoi(args.c_str());
  std::string what = space == std::string::npos ? "none" : args.substr(space + 1);
  DBasePic* object = nullptr;
  if (what == "alias")
    object = shownAlias;
  else if (what == "project")
    object = shownAlias ? shownAlias->GetProject() : nullptr;
  else if (what != "none")
    object = FindOpen(what);
  if (command == CM_SETOBJECT) shownAlias = dynamic_cast<DAliasPic*>(object);
  return std::to_string(SendMessageA(aliasDialog, WM_COMMAND, command, reinterpret_cast<LPARAM>(object)));
}

std::string PackPin(const std::string& name) {
  DSymbolPic* symbol = dynamic_cast<DSymbolPic*>(FindOpen(name));
  if (!symbol) return kovprobe::errorPrefix + std::string("no symbol");
  int answer = RunPackPinDialog(GetKovrelWindow(), symbol);
  std::string out = std::to_string(answer) + "\t" + std::to_string(symbol->sectionCount) + "\t";
  for (int i = 0; i < symbol->pins.Count(); ++i) {
    DSymPinPic* pin = symbol->pins.At(i);
    out += std::string(i ? "|" : "") + pin->name.Text() + ":";
    for (int n = 0; n < pin->numberCount; ++n) out += std::string(n ? "," : "") + pin->numbers[n].Text();
  }
  return out;
}

WPackTable* Grid() {
  HWND dlg = kovtest::ThreadWindow("Информация о цоколевке");
  HWND h = dlg ? GetDlgItem(dlg, WDPackPin::tableId) : nullptr;
  WPackTable* grid = h ? reinterpret_cast<WPackTable*>(GetWindowLongA(h, 0)) : nullptr;
  if (!grid) throw NCommon::NError(0, "no pinout grid");
  return grid;
}

std::string PackGrid(const std::string&) {
  WPackTable* g = Grid();
  std::string out = std::to_string(g->colCount) + " " + std::to_string(g->rowCount) + "\n";
  for (int r = 0; r < g->rowCount; ++r) {
    for (int c = 0; c < g->colCount; ++c) out += std::string(c ? "\t" : "") + g->GetCellText(c, r);
    out += "\n";
  }
  return out;
}

std::string PackSet(const std::string& args) {
  int col = 0, row = 0, used = 0;
  if (std::sscanf(args.c_str(), "%d %d %n", &col, &row, &used) < 2)
    return kovprobe::errorPrefix + std::string("packset");
  Grid()->SetCellText(col, row, args.c_str() + used);
  return "ok";
}

std::string Clean(const std::string&) {
  WProjectWindow* w = Projects();
  for (int i = 0; i < w->projects.Count(); ++i) w->projects[i].project->modified = 0;
  return "ok";
}

kovprobe::HostRequestAdder addClean("clean", Clean);
kovprobe::HostRequestAdder addAlias("alias", Alias);
kovprobe::HostRequestAdder addAliasInfo("aliasinfo", AliasInfo);
kovprobe::HostRequestAdder addAliasAsk("aliasask", AliasAsk);
kovprobe::HostRequestAdder addPackPin("packpin", PackPin);
kovprobe::HostRequestAdder addPackGrid("packgrid", PackGrid);
kovprobe::HostRequestAdder addPackSet("packset", PackSet);
kovprobe::HostRequestAdder addWizard("wizard", Wizard);
kovprobe::HostRequestAdder addCreation("creation", Creation);
kovprobe::HostRequestAdder addDocuments("documents", Documents);
kovprobe::HostRequestAdder addShown("shown", Shown);

}  // namespace
