// Menu handles: NMenu wraps any menu (item operations need nothing but the handle),
// NOwnedMenu destroys its menu, NLoadedMenu is loaded from a menu resource.
#ifndef KOVREL_NMENU_H
#define KOVREL_NMENU_H

#include <windows.h>

#include <utility>

#include "NDef.h"
#include "NVector.h"

class NBitMap;
class NProgram;
class NWindow;

class NMenu {
 public:
  NMenu() : hMenu(nullptr) {}
  explicit NMenu(HMENU h);
  virtual ~NMenu() {}
  NMenu(const NMenu&) = delete;
  NMenu& operator=(const NMenu&) = delete;

  HMENU GetHMenu() const;
  // Takes the menu resource id of the program's module.
  void LoadMenu(int id, NProgram* program);

  int GetItemCount() const;
  int GetItemID(int position) const;
  void InsertItem(int position, int id, const char* text);
  void InsertSeparator(int position);
  bool IsSeparator(int position) const;
  void SetItemState(UINT state, int position);
  UINT GetItemState(int position) const;
  void SetItemData(int item, bool byPosition, DWORD value);
  DWORD GetItemData(int item, bool byPosition) const;
  // Missing items are ignored.
  void DeleteCommand(int id);
  void DeletePosition(int position);
  void TrackPopup(UINT flags, int x, int y, NWindow* owner);

  HMENU hMenu;
};

// Owns its handle and the item bitmaps attached to it. Borrowed handles (a popup
// handed to WM_INITMENUPOPUP, a submenu of a loaded menu) take a plain NMenu.
class NOwnedMenu : public NMenu {
 public:
  NOwnedMenu();  // an empty popup menu
  explicit NOwnedMenu(HMENU h) : NMenu(h), bitmaps(0, 10) {}
  ~NOwnedMenu() override;

  // flags: MF_BYCOMMAND or MF_BYPOSITION; null wrappers give no bitmap.
  void SetItemBitmaps(int item, UINT flags, NBitMap* unchecked, NBitMap* checked);
  // By command; the menu then owns both bitmaps.
  void AttachItemBitmaps(int id, NBitMap* unchecked, NBitMap* checked);
  // The bitmap resource of the command's id, as both bitmaps; a missing one is ignored.
  void AttachItemBitmap(int id);
  // AttachItemBitmap for every command of the menu and its submenus.
  void LoadItemBitmaps();
  int BitmapCount() const { return bitmaps.Count(); }

  NCommon::NVector<NBitMap*> bitmaps;

 protected:
  NOwnedMenu(int) : bitmaps(0, 10) {}  // for the loaded menu: no handle yet

 private:
  void LoadItemBitmapsOf(HMENU menu, int depth);
};

class NLoadedMenu : public NOwnedMenu {
 public:
  NLoadedMenu(int id, NProgram* program);
};

#endif
