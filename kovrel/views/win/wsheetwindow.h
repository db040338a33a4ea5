// WSheetWindow: the graphic window of a schematic sheet, with the sheet bar and
// menus, project renumbering, the net-union and mask dialogs and the commands
// on a selected component.
#ifndef KOVREL_VIEWS_WIN_WSHEETWINDOW_H
#define KOVREL_VIEWS_WIN_WSHEETWINDOW_H

#include "wgraphwindow.h"

class DSelectMode;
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
  // Command 219: the plug-ins' tools for the selected component, by its symbol.
  void CmEditComp();
  // Command 7502 from a board's placement mode (lParam): the pick of its next
  // part on this sheet.
  void BrowsePlacement(LPARAM lParam);
  // The select mode when it is active and its selection begins with a placed symbol.
  DSelectMode* SymbolSelection();

  static WKindShared shared;
};

#endif
