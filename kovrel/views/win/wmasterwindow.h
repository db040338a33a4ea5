// The tabbed container of the open document windows. For now it holds no tabs:
// it knows the project window and answers no command.
#ifndef KOVREL_WMASTERWINDOW_H
#define KOVREL_WMASTERWINDOW_H

#include "NWindow.h"

class DBasePic;
class DContainerPic;
class DProjectPic;
class WProjectWindow;

class WMasterWindow : public NProcedWindow {
 public:
  explicit WMasterWindow(HWND h);

  void SetProjectWindow(WProjectWindow* w) { projectWindow = w; }
  WProjectWindow* GetProjectWindow() const { return projectWindow; }

  void ViewObject(DBasePic* object);
  void RenameObject(DBasePic* object) {}
  void CloseObject(DBasePic* object) {}
  void RedrawObject(DBasePic* object) {}
  void CloseProject(DProjectPic* project);
  // The document of the active tab; null while there is no tab.
  DContainerPic* GetActiveObject() { return nullptr; }
  // The window of the active tab (none yet).
  NWindow* GetActiveWindow() { return nullptr; }

  WProjectWindow* projectWindow;
  DBasePic* shown;  // the object last asked for
};

#endif
