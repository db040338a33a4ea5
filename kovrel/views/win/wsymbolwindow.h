// WSymbolWindow: the window of a schematic symbol (see WDefinitionWindow).
#ifndef KOVREL_VIEWS_WIN_WSYMBOLWINDOW_H
#define KOVREL_VIEWS_WIN_WSYMBOLWINDOW_H

#include "wpartwindow.h"

// The bar, menu and list getters answer from the static shared block, so all symbol windows have
// them in common; what belongs to one window is the document that the modes and commands work on.
class KOV_EXPORT WSymbolWindow : public WDefinitionWindow {
 public:
  enum { menuId = 3, popupId = 8, toolsPosition = 6 };
  explicit WSymbolWindow(HWND h);

  NControlBar* GetControlBar() override;
  NOwnedMenu* GetMenu() override;
  NOwnedMenu* GetPopupMenu() override;
  DBHistory* GetExportList() override;
  DBHistory* GetImportList() override;
  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void UpdateInstances() override;

  static WKindShared shared;
};

#endif
