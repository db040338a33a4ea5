// Requests about the project window and the frame's commands inside kovrel.exe:
// the open projects, the tree's focus and chosen item, command states and the
// menu's popups as WM_INITMENUPOPUP leaves them.
//   "projects"       "current <i>", then per project "<path>\t<modified>\t<creator>"
//                    and its documents, "  <type>\t<name>" each
//   "tree"           "<focus 0|1>\t<folder|document|none>\t<text>" of the current tree
//   "choose <text>"  chooses the first item of that text (folders first, then
//                    documents) and puts the focus on the tree; replies as "tree"
//   "leavetree"      puts the focus on the frame itself; replies as "tree"
//   "state <id>"     the frame's GetCommandState(id)
//   "modified <0|1>" sets the current project's modified flag
//   "idle"           the seconds the pane has counted without the focus
//   "popup <n>"      WM_INITMENUPOPUP for the frame menu's n-th popup, then its
//                    items, "<id>\t<text>" each (separators "0\t")
//   "menufind <id>"  the menu bar's popup holding item id, "<popup>\t<enabled 0|1>";
//                    "none"
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "KovObj.h"
#include "controltexts.h"
#include "hostframe.h"
#include "proberequests.h"
#include "wframe.h"
#include "wprojectwindow.h"

namespace kovprobe {
namespace {

struct Documents : DBaseIterator<DContainerPic> {
  std::string out;
  bool operator()(DContainerPic* d) override {
    out += "  " + std::to_string(d->GetObjType()) + "\t" + d->GetName() + "\n";
    return true;
  }
};

std::string Projects(const std::string&) {
  WProjectWindow& w = HostProjects();
  std::string out = "current " + std::to_string(w.current) + "\n";
  for (int i = 0; i < w.projects.Count(); ++i) {
    WProject& p = w.projects[i];
    Documents docs;
    p.project->ForEachTop(docs);
    out += std::string(p.path) + "\t" + std::to_string(p.project->modified) + "\t" + p.project->creator.Text() + "\n" +
           docs.out;
  }
  return out;
}

HWND CurrentTree() {
  WProject* now = HostProjects().Current();
  return now && now->tree ? now->tree->GetHWND() : nullptr;
}

using kovtest::TreeItemText;

std::string Tree(const std::string&) {
  HWND tree = CurrentTree();
  if (!tree) return "0\tnone\t";
  HTREEITEM item = TreeView_GetSelection(tree);
  std::string kind = !item ? "none" : TreeView_GetParent(tree, item) ? "document" : "folder";
  return std::string(GetFocus() == tree ? "1" : "0") + "\t" + kind + "\t" + (item ? TreeItemText(tree, item) : "");
}

HTREEITEM FindItem(HWND tree, const std::string& text) {
  for (HTREEITEM f = TreeView_GetRoot(tree); f; f = TreeView_GetNextSibling(tree, f))
    if (TreeItemText(tree, f) == text) return f;
  for (HTREEITEM f = TreeView_GetRoot(tree); f; f = TreeView_GetNextSibling(tree, f))
    for (HTREEITEM d = TreeView_GetChild(tree, f); d; d = TreeView_GetNextSibling(tree, d))
      if (TreeItemText(tree, d) == text) return d;
  return nullptr;
}

// The first focus on the tree shows its choice in the master window, whose new
// page takes the focus: the tree is focused again until it keeps it.
void FocusTree(HWND tree) {
  for (int i = 0; i < 10 && GetFocus() != tree; ++i) {
    SetFocus(tree);
    for (MSG m; PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&m);
  }
}

std::string Choose(const std::string& text) {
  HWND tree = CurrentTree();
  if (!tree) throw NCommon::NError(0, "no tree");
  HTREEITEM item = FindItem(tree, text);
  if (!item) throw NCommon::NError(0, "no item");
  SetForegroundWindow(HostFrame().GetHWND());
  TreeView_SelectItem(tree, item);
  FocusTree(tree);
  return Tree("");
}

std::string LeaveTree(const std::string&) {
  SetFocus(HostFrame().GetHWND());
  return Tree("");
}

std::string State(const std::string& id) { return std::to_string(HostFrame().GetCommandState(std::atoi(id.c_str()))); }

std::string Modified(const std::string& flag) {
  WProject* now = HostProjects().Current();
  if (!now) throw NCommon::NError(0, "no project");
  now->project->modified = static_cast<uint8_t>(std::atoi(flag.c_str()));
  return "ok";
}

std::string Idle(const std::string&) { return std::to_string(HostProjects().idleCounter); }

std::string Popup(const std::string& index) {
  HWND frame = HostFrame().GetHWND();
  int n = std::atoi(index.c_str());
  HMENU menu = GetSubMenu(GetMenu(frame), n);
  if (!menu) throw NCommon::NError(0, "no popup");
  SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), n);
  std::string out;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[300] = "";
    GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
    out += std::to_string(static_cast<int>(GetMenuItemID(menu, i))) + "\t" + text + "\n";
  }
  return out;
}

// The frame's menu bar popup that holds the item, after WM_INITMENUPOPUP set
// its states: "<popup text>\t<1 enabled, 0 grey>"; "none" when no popup has it.
std::string MenuFind(const std::string& id) {
  HWND frame = HostFrame().GetHWND();
  UINT wanted = static_cast<UINT>(std::atoi(id.c_str()));
  HMENU bar = GetMenu(frame);
  for (int n = 0; n < GetMenuItemCount(bar); ++n) {
    HMENU menu = GetSubMenu(bar, n);
    if (!menu) continue;
    SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), n);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      if (GetMenuItemID(menu, i) != wanted) continue;
      char text[300] = "";
      GetMenuStringA(bar, n, text, sizeof text, MF_BYPOSITION);
      UINT state = GetMenuState(menu, i, MF_BYPOSITION);
      return std::string(text) + "\t" + ((state & (MF_GRAYED | MF_DISABLED)) ? "0" : "1");
    }
  }
  return "none";
}

HostRequestAdder projects("projects", Projects);
HostRequestAdder menuFind("menufind", MenuFind);
HostRequestAdder tree("tree", Tree);
HostRequestAdder choose("choose", Choose);
HostRequestAdder leaveTree("leavetree", LeaveTree);
HostRequestAdder state("state", State);
HostRequestAdder modified("modified", Modified);
HostRequestAdder idle("idle", Idle);
HostRequestAdder popup("popup", Popup);

}  // namespace
}  // namespace kovprobe
