// NTreeControl: tree-view items with pointer-sized data.
#include <cstring>

#include "NTreeControl.h"

// Appends as the last child of parent; a null parent puts the item at the root.
HTREEITEM NTreeControl::AddItem(const char* text, LPARAM data, HTREEITEM parent) {
  return InsertItem(text, data, TVI_LAST, parent);
}

HTREEITEM NTreeControl::InsertItem(const char* text, LPARAM data, HTREEITEM after, HTREEITEM parent) {
  // Null text adds nothing and gives nullptr, the same result as a failed insertion.
  if (!text) return nullptr;
  TVINSERTSTRUCTA ins = {};
  ins.hParent = parent;
  ins.hInsertAfter = after;
  ins.item.mask = TVIF_TEXT | TVIF_PARAM;
  // The cast is needed because the structure serves reading and writing alike; an insertion does
  // not write through the pointer.
  ins.item.pszText = const_cast<char*>(text);
  ins.item.cchTextMax = static_cast<int>(std::strlen(text));
  ins.item.lParam = data;
  return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
}

// The item's children go with it. The data is just a number to the control, so memory it may point
// to has to be freed by its owner.
void NTreeControl::DeleteItem(HTREEITEM item) { Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)); }

void NTreeControl::EditLabel(HTREEITEM item) { Send(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(item)); }

void NTreeControl::EnsureVisible(HTREEITEM item) { Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)); }

void NTreeControl::Expand(HTREEITEM item, UINT code) { Send(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)); }

int NTreeControl::GetCount() { return static_cast<int>(Send(TVM_GETCOUNT)); }

HTREEITEM NTreeControl::GetNextItem(HTREEITEM item, UINT code) {
  return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

LPARAM NTreeControl::GetItemData(HTREEITEM item) {
  TVITEMA it = {};
  it.mask = TVIF_HANDLE | TVIF_PARAM;
  it.hItem = item;
  // A failed query gives 0, which a caller cannot tell from an item whose data is 0.
  if (!Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it))) return 0;
  return it.lParam;
}

void NTreeControl::SetItemData(HTREEITEM item, LPARAM data) {
  TVITEMA it = {};
  it.mask = TVIF_HANDLE | TVIF_PARAM;
  it.hItem = item;
  it.lParam = data;
  Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
}

void NTreeControl::GetItemText(HTREEITEM item, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  // Emptied first so that a failed query leaves an empty string and not old contents.
  buffer[0] = 0;
  TVITEMA it = {};
  it.mask = TVIF_HANDLE | TVIF_TEXT;
  it.hItem = item;
  it.pszText = buffer;
  it.cchTextMax = size;
  Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  // Guarantees the terminator when the text fills the buffer: a size of 8 leaves room for 7
  // characters.
  buffer[size - 1] = 0;
}

void NTreeControl::SetItemText(HTREEITEM item, const char* text) {
  if (!text) return;
  TVITEMA it = {};
  it.mask = TVIF_HANDLE | TVIF_TEXT;
  it.hItem = item;
  it.pszText = const_cast<char*>(text);
  it.cchTextMax = static_cast<int>(std::strlen(text));
  Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
}

// Depth-first search through item, its later siblings and their subtrees; it does not climb to the
// parent. If A holds 1, its child B holds 2 and A's sibling C also holds 2, a search for 2 gives
// B. A null item gives nullptr, and recursion goes as deep as the tree.
HTREEITEM NTreeControl::FindItem(HTREEITEM item, LPARAM data) {
  for (HTREEITEM i = item; i; i = GetNextItem(i, TVGN_NEXT)) {
    if (GetItemData(i) == data) return i;
    if (HTREEITEM child = GetNextItem(i, TVGN_CHILD))
      if (HTREEITEM found = FindItem(child, data)) return found;
  }
  return nullptr;
}
