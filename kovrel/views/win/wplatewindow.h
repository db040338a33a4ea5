// WPlateWindow: the graphic window of a board, in thousandths of a millimetre,
// with the board bar and menus, the show-nets switch and the mask dialog.
#ifndef KOVREL_VIEWS_WIN_WPLATEWINDOW_H
#define KOVREL_VIEWS_WIN_WPLATEWINDOW_H

#include "wgraphwindow.h"

struct WKindShared;

class KOV_EXPORT WPlateWindow : public WGraphWindow {
 public:
  enum { menuId = 13, popupId = 11, toolsPosition = 8 };
  explicit WPlateWindow(HWND h);

  NControlBar* GetControlBar() override;
  NOwnedMenu* GetMenu() override;
  NOwnedMenu* GetPopupMenu() override;
  DBHistory* GetExportList() override;
  DBHistory* GetImportList() override;
  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  // Command 216: the profile's show-nets flag inverted, the project marked.
  void ToggleShowNets();

  static WKindShared shared;
};

#endif
