/*
 * Builds the bar and menus of a window kind on first request and caches them in the struct's
 * pointers, so later windows of the kind get the same ones. Menus are also registered in released,
 * which deletes them at exit.
 */
#include "wkindshared.h"

#include "NControlBar.h"
#include "NMenu.h"
#include "dmode.h"
#include "dviewer.h"
#include "wframeservices.h"
#include "wgraphcommands.h"
#include "wobjectwindow.h"

namespace {
// The menus outlive every window; freed at exit.
struct MenuRelease {
  NOwnedMenu* menus[16] = {};
  int count = 0;
  void Keep(NOwnedMenu* m) {
    if (count < 16) menus[count++] = m;
  }
  ~MenuRelease() {
    for (int i = 0; i < count; ++i) delete menus[i];
  }
} released;

// An empty popup of a menu resource loads as a plain item; the plug-in items
// need it as a popup.
void EnsurePopup(HMENU bar, int position) {
  if (!bar || GetSubMenu(bar, position)) return;
  char text[64] = "";
  if (GetMenuStringA(bar, position, text, sizeof text, MF_BYPOSITION) <= 0) return;
  HMENU popup = CreatePopupMenu();
  UINT flags = MF_BYPOSITION | MF_POPUP | MF_STRING;
  // Once attached, the popup belongs to the bar and goes with it; only a failed attachment leaves
  // it to be destroyed here.
  if (popup && !ModifyMenuA(bar, position, flags, reinterpret_cast<UINT_PTR>(popup), text)) DestroyMenu(popup);
}
}  // namespace

NControlBar* WKindShared::ControlBar() {
  if (bar) return bar;
  // Nothing is cached without a frame window, so a later call can still build the bar.
  if (!FrameServices::Window()) return nullptr;
  bar = FrameServices::CreateControlBar();
  WObjectView::AddStdButtons(bar);
  WGraphCommands::AddViewButtons(bar);
  WGraphCommands::AddDrawButtons(bar);
  NButtonControlWindow* kind = FrameServices::CreateButtonRow(bar);
  if (!kind) throw NCommon::NError(0, "WKindShared::ControlBar");
  kind->SetButtons(row, rowCount);
  bar->Add(0, kind);
  WObjectView::FinishControlBar(bar);
  return bar;
}

NOwnedMenu* WKindShared::Menu(NWindow* window) {
  // Only the first caller's window reaches BuildToolsMenu.
  if (!menu) {
    menu = new NLoadedMenu(menuId, currentProgram);
    released.Keep(menu);
    EnsurePopup(menu->GetHMenu(), toolsPosition);
    BuildToolsMenu(menu, toolsPath, toolsPosition, window);
  }
  return menu;
}

NOwnedMenu* WKindShared::Popup() {
  if (!popup) {
    popup = new NLoadedMenu(popupId, currentProgram);
    released.Keep(popup);
  }
  return popup;
}

// Gives 3 when the active mode's command equals the given one, otherwise 1, also for a null viewer
// or no active mode.
int ToolState(DViewer* viewer, int command) {
  DMode* mode = viewer ? viewer->GetActiveMode() : nullptr;
  return mode && mode->GetCommand() == command ? 3 : 1;
}
