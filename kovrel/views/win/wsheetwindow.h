// WSheetWindow: the graphic window of a schematic sheet, with the sheet bar and
// menus, project renumbering and the net-union and mask dialogs.
#ifndef KOVREL_VIEWS_WIN_WSHEETWINDOW_H
#define KOVREL_VIEWS_WIN_WSHEETWINDOW_H

#include "wgraphwindow.h"

struct WKindShared;

class KOV_EXPORT WSheetWindow : public WGraphWindow {
 public:
  enum { menuId = 4, popupId = 10, toolsPosition = 6 };
  explicit WSheetWindow(HWND h);

  NControlBar* GetControlBar() override;
  NOwnedMenu* GetMenu() override;
  NOwnedMenu* GetPopupMenu() override;
  DBHistory* GetExportList() override;
  DBHistory* GetImportList() override;
  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  // Command 170: the project's designators renumbered as one undo action.
  void Renumber();

  static WKindShared shared;
};

#endif
