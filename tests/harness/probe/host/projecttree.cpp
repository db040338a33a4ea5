// Requests on the project window's tree and documents:
//   tree-select <name>: selects the current tree's item of that text ("ok");
//   board-take-part <board> <index>: takes the board's placed part at index
//     off the board without destroying it, as a journal keeps it, which leaves
//     its pin points dangling ("ok").
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "KovObj.h"
#include "controltexts.h"
#include "proberequests.h"
#include "wframe.h"
#include "wprojectwindow.h"

namespace kovprobe {
namespace {

WProject* CurrentProject() {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* window = frame ? frame->GetProjectWindow() : nullptr;
  WProject* now = window ? window->Current() : nullptr;
  if (!now || !now->tree) throw NCommon::NError(0, "no current project");
  return now;
}

HTREEITEM FindText(HWND tree, HTREEITEM item, const std::string& name) {
  for (; item; item = TreeView_GetNextSibling(tree, item)) {
    if (kovtest::TreeItemText(tree, item) == name) return item;
    if (HTREEITEM found = FindText(tree, TreeView_GetChild(tree, item), name)) return found;
  }
  return nullptr;
}

std::string TreeSelect(const std::string& args) {
  HWND tree = CurrentProject()->tree->GetHWND();
  HTREEITEM item = FindText(tree, TreeView_GetRoot(tree), args);
  if (!item) return errorPrefix + std::string("no item ") + args;
  TreeView_SelectItem(tree, item);
  SetFocus(tree);
  return "ok";
}

std::string BoardTakePart(const std::string& args) {
  size_t space = args.rfind(' ');
  if (space == std::string::npos) return errorPrefix + std::string("usage: board-take-part <board> <index>");
  std::string name = args.substr(0, space);
  int index = std::atoi(args.c_str() + space + 1);
  auto* board = dynamic_cast<DPlatePic*>(CurrentProject()->project->FindObject(name.c_str()));
  if (!board) return errorPrefix + std::string("no board ") + name;
  if (index < 0 || index >= board->parts.Count()) return errorPrefix + std::string("no part");
  DPrtImpPic* part = board->parts[index];
  board->parts.TakeOut(part);
  // Kept alive to the end of the program: the pin points still name it.
  part->owner = nullptr;
  return "ok";
}

HostRequestAdder addSelect("tree-select", TreeSelect);
HostRequestAdder addTakePart("board-take-part", BoardTakePart);

}  // namespace
}  // namespace kovprobe
