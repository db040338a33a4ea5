// NDirList: the folder picker over the drives c: to y:.
#include "NDirList.h"

#include "NWFile.h"

// Builds a tree of folders and returns the chosen one in path. The tree is read one level ahead: a
// drive gets its first folders at once, and expanding an item reads the subfolders of its
// children, so Windows can tell which of them can be expanded. The data of an item is 1 once its
// subfolders are read and 0 before.
NDirList::NDirList(int resourceId, int treeId) : NDialog(resourceId), tree(treeId, this) {}

void NDirList::InitDialog() {
  for (char letter = 'c'; letter <= 'y'; ++letter) AddDrive(letter);
}

void NDirList::AddDrive(char letter) {
  char name[3] = {letter, ':', 0};
  NCommon::NString pattern(name);
  pattern.Append("\\*.*");
  bool any = false;
  {
    NFileFinder finder(pattern.Text());
    any = finder.Found();
  }
  // A drive where nothing matches, for instance one without a disk, is left out.
  if (!any) return;
  HTREEITEM root = tree.AddItem(name, 1, TVI_ROOT);
  if (root) FillSubfolders(root);
}

void NDirList::GetItemPath(HTREEITEM item, NCommon::NString& out) {
  char text[260];
  tree.GetItemText(item, text, sizeof text);
  HTREEITEM parent = tree.GetNextItem(item, TVGN_PARENT);
  if (parent) {
    // The parent's path is built first and the own name added after it: Docs under Users under c:
    // gives c:\Users\Docs.
    GetItemPath(parent, out);
    out.Append("\\");
    out.Append(text);
  } else {
    out.Assign(text);
  }
}

void NDirList::FillSubfolders(HTREEITEM item) {
  NCommon::NString pattern;
  GetItemPath(item, pattern);
  pattern.Append("\\*.*");
  for (NFileFinder f(pattern.Text()); f.Found(); f.Next())
    if (f.IsFolder() && f.Name()[0] != '.') tree.AddItem(f.Name(), 0, item);
}

void NDirList::ControlCommand(NControl* control, int code, long lParam) {
  if (control != &tree || code != static_cast<int>(TVN_ITEMEXPANDINGA) || !lParam) return;
  const NMTREEVIEWA* nm = reinterpret_cast<const NMTREEVIEWA*>(lParam);
  if (nm->action != static_cast<UINT>(TVE_EXPAND)) return;
  for (HTREEITEM c = tree.GetNextItem(nm->itemNew.hItem, TVGN_CHILD); c; c = tree.GetNextItem(c, TVGN_NEXT))
    if (tree.GetItemData(c) == 0) {
      FillSubfolders(c);
      tree.SetItemData(c, 1);
    }
}

void NDirList::CmOk() {
  HTREEITEM sel = tree.GetNextItem(nullptr, TVGN_CARET);
  // Without a selection there is no folder to give back: a bare "\" is no answer.
  if (!sel) {
    MessageBeep(MB_OK);
    return;
  }
  GetItemPath(sel, path);
  // The result ends with a backslash, so a file name can be appended directly.
  path.Append("\\");
  EndDialog(GetHWND(), IDOK);
}
