// NTreeControl: a tree view item of a dialog (or a window of its own) whose
// items carry a pointer-sized value.
#ifndef KOVREL_NTREECONTROL_H
#define KOVREL_NTREECONTROL_H

#include <windows.h>

#include <commctrl.h>

#include "NDialog.h"

class NTreeControl : public NControl {
 public:
  explicit NTreeControl(HWND h) : NControl(h) {}
  NTreeControl(int id, NDialog* dialog, NControl* link = nullptr) : NControl(id, dialog, link) {}

  HTREEITEM AddItem(const char* text, LPARAM data, HTREEITEM parent);
  HTREEITEM InsertItem(const char* text, LPARAM data, HTREEITEM after, HTREEITEM parent);
  void DeleteItem(HTREEITEM item);
  void EditLabel(HTREEITEM item);
  void EnsureVisible(HTREEITEM item);
  void Expand(HTREEITEM item, UINT code);
  int GetCount();
  HTREEITEM GetNextItem(HTREEITEM item, UINT code);
  LPARAM GetItemData(HTREEITEM item);
  void SetItemData(HTREEITEM item, LPARAM data);
  void GetItemText(HTREEITEM item, char* buffer, int size);
  void SetItemText(HTREEITEM item, const char* text);
  // Depth first from item and its following siblings; 0 when no item holds data.
  HTREEITEM FindItem(HTREEITEM item, LPARAM data);
};

#endif
