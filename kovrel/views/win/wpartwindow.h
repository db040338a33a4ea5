// WPartWindow and WSymbolWindow: the windows of a part package and of a
// schematic symbol. A changed one brings its placed instances up to date when
// its tab is left or the project is committed (saved, closed).
#ifndef KOVREL_VIEWS_WIN_WPARTWINDOW_H
#define KOVREL_VIEWS_WIN_WPARTWINDOW_H

#include "wgraphwindow.h"

struct WKindShared;

// What both share: the instance update on leaving and on commit, undo marking.
class KOV_EXPORT WDefinitionWindow : public WGraphWindow {
 public:
  explicit WDefinitionWindow(HWND h) : WGraphWindow(h), updates(0) {}

  void Deactivate() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  // Updates the instances when the window is modified; clears the flag.
  void CmDeactivate();
  virtual void UpdateInstances() = 0;

  // How many instance updates ran (the probe counts them).
  int updates;
};

class KOV_EXPORT WPartWindow : public WDefinitionWindow {
 public:
  enum { menuId = 9, popupId = 12, toolsPosition = 6 };
  explicit WPartWindow(HWND h);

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
