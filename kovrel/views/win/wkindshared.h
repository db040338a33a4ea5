// The bar, main menu and context menu one kind of graphic window shares: made
// by the first window of the kind that asks, kept for the run.
#ifndef KOVREL_VIEWS_WIN_WKINDSHARED_H
#define KOVREL_VIEWS_WIN_WKINDSHARED_H

#include "NToolButton.h"

class DBHistory;
class NControlBar;
class NOwnedMenu;
class NWindow;

struct WKindShared {
  int menuId;
  int popupId;
  // The popup of the main menu that takes the plug-in items under toolsPath.
  int toolsPosition;
  const char* toolsPath;
  const NToolButtonInfo* row;
  int rowCount;
  NControlBar* bar;
  NOwnedMenu* menu;
  NOwnedMenu* popup;
  DBHistory* exportList;
  DBHistory* importList;

  // The standard, view and drawing rows, then the kind row.
  NControlBar* ControlBar();
  NOwnedMenu* Menu(NWindow* window);
  NOwnedMenu* Popup();
};

// Whether the active mode of the viewer is the tool of command.
class DViewer;
int ToolState(DViewer* viewer, int command);

#endif
