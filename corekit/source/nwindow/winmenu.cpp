// Menu-handle wrappers.
#include <cstring>

#include "NGdi.h"
#include "NMenu.h"
#include "NWindow.h"

using NCommon::NError;

// Wraps a menu handle, with items addressed by position or by command number, and adds a variant
// that owns the menu together with its item bitmaps. Calls go through GetHMenu, which throws when
// there is no handle. NOwnedMenu destroys its menu and deletes the bitmaps handed to it, and can
// walk the whole menu tree to attach a bitmap to each command that has one. NLoadedMenu fills such
// a menu from a resource.
NMenu::NMenu(HMENU h) : hMenu(h) {
  if (!h) throw NError(0, "NMenu.NMenu: Не указано меню");
}

HMENU NMenu::GetHMenu() const {
  if (!hMenu) throw NError(0, "NMenu.GetHMenu: не определен hMenu");
  return hMenu;
}

void NMenu::LoadMenu(int id, NProgram* program) {
  if (!program) throw NError(0, "NMenu.LoadMenu: не указан модуль для загрузки");
  HMENU h = ::LoadMenuA(program->GetInstance(), MAKEINTRESOURCEA(id));
  if (!h) throw NError(0, "NMenu.NMenu: Не указано меню");
  // The handle is replaced only after the load has succeeded, so a failure leaves the old one in
  // place.
  hMenu = h;
}

int NMenu::GetItemCount() const { return GetMenuItemCount(GetHMenu()); }

// The system answers -1 for an entry that opens a submenu and 0 for a separator, so neither can be
// taken for a command.
int NMenu::GetItemID(int position) const { return static_cast<int>(GetMenuItemID(GetHMenu(), position)); }

void NMenu::InsertItem(int position, int id, const char* text) {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  // The data field is named in the mask and zero in the record, so a new item starts with data 0.
  mi.fMask = MIIM_DATA | MIIM_TYPE | MIIM_ID | MIIM_STATE;
  mi.fType = MFT_STRING;
  // State 0 means enabled and unchecked.
  mi.fState = 0;
  mi.wID = id;
  mi.dwTypeData = const_cast<char*>(text ? text : "");
  mi.cch = static_cast<UINT>(std::strlen(mi.dwTypeData) + 1);
  InsertMenuItemA(GetHMenu(), position, TRUE, &mi);
}

void NMenu::InsertSeparator(int position) {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_TYPE;
  mi.fType = MFT_SEPARATOR;
  InsertMenuItemA(GetHMenu(), position, TRUE, &mi);
}

bool NMenu::IsSeparator(int position) const {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_TYPE;
  // A position that does not exist counts as no separator.
  if (!GetMenuItemInfoA(GetHMenu(), position, TRUE, &mi)) return false;
  return (mi.fType & MFT_SEPARATOR) != 0;
}

void NMenu::SetItemState(UINT state, int position) {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_STATE;
  // The given state replaces the old one as a whole, so a caller that wants to keep a check mark
  // must pass it again.
  mi.fState = state;
  SetMenuItemInfoA(GetHMenu(), position, TRUE, &mi);
}

UINT NMenu::GetItemState(int position) const {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_STATE;
  // 0 is also the state of an enabled, unchecked item, so a failed query cannot be told from that.
  if (!GetMenuItemInfoA(GetHMenu(), position, TRUE, &mi)) return 0;
  return mi.fState;
}

void NMenu::SetItemData(int item, bool byPosition, DWORD value) {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_DATA;
  // item is a position or a command number, depending on byPosition; GetItemData must be asked in
  // a matching way.
  mi.dwItemData = value;
  SetMenuItemInfoA(GetHMenu(), item, byPosition, &mi);
}

DWORD NMenu::GetItemData(int item, bool byPosition) const {
  MENUITEMINFOA mi = {};
  mi.cbSize = 44;
  mi.fMask = MIIM_DATA;
  if (!GetMenuItemInfoA(GetHMenu(), item, byPosition, &mi)) return 0;
  return static_cast<DWORD>(mi.dwItemData);
}

void NMenu::DeleteCommand(int id) { DeleteMenu(GetHMenu(), id, MF_BYCOMMAND); }

void NMenu::DeletePosition(int position) { DeleteMenu(GetHMenu(), position, MF_BYPOSITION); }

void NMenu::TrackPopup(UINT flags, int x, int y, NWindow* owner) {
  TrackPopupMenu(GetHMenu(), flags, x, y, 0, owner ? owner->GetHWND() : nullptr, nullptr);
}

// If no popup menu can be created, the base constructor receives null and throws.
NOwnedMenu::NOwnedMenu() : NMenu(CreatePopupMenu()), bitmaps(0, 10) {}

NOwnedMenu::~NOwnedMenu() {
  // The menu goes first because its items still refer to the bitmaps, and destroying a menu does
  // not free them.
  if (hMenu) DestroyMenu(hMenu);
  for (int i = 0; i < bitmaps.Count(); ++i) delete bitmaps[i];
  bitmaps.Flush();
}

void NOwnedMenu::SetItemBitmaps(int item, UINT flags, NBitMap* unchecked, NBitMap* checked) {
  // Only the handles are passed on; the bitmaps must outlive their use by the menu.
  // AttachItemBitmaps is the call that also takes ownership.
  SetMenuItemBitmaps(GetHMenu(), static_cast<UINT>(item), flags, unchecked ? unchecked->GetBitmap() : nullptr,
                     checked ? checked->GetBitmap() : nullptr);
}

void NOwnedMenu::AttachItemBitmaps(int id, NBitMap* unchecked, NBitMap* checked) {
  SetItemBitmaps(id, MF_BYCOMMAND, unchecked, checked);
  if (unchecked) bitmaps.Add(unchecked);
  // One bitmap may serve both states. It is recorded once, or the destructor would delete it
  // twice.
  if (checked && checked != unchecked) bitmaps.Add(checked);
}

void NOwnedMenu::AttachItemBitmap(int id) {
  NBitMap* b = nullptr;
  try {
    b = new NBitMap;
    b->LoadBitmap(id, currentProgram);
    // From here the array owns the bitmap. If adding it throws, the handler below still deletes
    // it, and the menu has not yet been given its handle.
    bitmaps.Add(b);
  } catch (...) {
    delete b;  // no bitmap for this command
    return;
  }
  SetItemBitmaps(id, MF_BYCOMMAND, b, b);
}

void NOwnedMenu::LoadItemBitmaps() { LoadItemBitmapsOf(GetHMenu(), 0); }

void NOwnedMenu::LoadItemBitmapsOf(HMENU menu, int depth) {
  // Menus are trees; the bound only guards against a menu that holds itself.
  if (depth > 16) return;
  int n = GetMenuItemCount(menu);
  for (int p = 0; p < n; ++p) {
    MENUITEMINFOA mi = {};
    mi.cbSize = 44;
    // The submenu handle, number and type are fetched in one query, since they decide whether to
    // descend, attach or skip.
    mi.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
    if (!GetMenuItemInfoA(menu, p, TRUE, &mi)) continue;
    if (mi.hSubMenu)
      LoadItemBitmapsOf(mi.hSubMenu, depth + 1);
    else if (mi.wID != 0 && !(mi.fType & MFT_SEPARATOR))
      AttachItemBitmap(static_cast<int>(mi.wID));
  }
}

// LoadMenu throws on a null program or a missing resource, so a finished object holds a loaded
// menu.
NLoadedMenu::NLoadedMenu(int id, NProgram* program) : NOwnedMenu(0) { LoadMenu(id, program); }
