// The tabbed area of the open documents: one tab per shown object, each with its
// page window; at most seven tabs, the least recently used one closed first. The
// current page's menu and control bar go into the frame, and the frame's commands
// go to the current page.
#ifndef KOVREL_WMASTERWINDOW_H
#define KOVREL_WMASTERWINDOW_H

#include "NWindow.h"
#include "kovdef.h"

class DBasePic;
class DProjectPic;
class WGraphWindow;
class WPartWindow;
class WPlateWindow;
class WSheetWindow;
class WSymbolWindow;
class WInfoWindow;
class WProjectWindow;
class WRTFWindow;
class WDocWindow;

class WMasterWindow : public NProcedWindow {
 public:
  enum { tabControlId = 1, pageId = 9, maxTabs = 7 };

  explicit WMasterWindow(HWND h);
  ~WMasterWindow() override;

  void SetProjectWindow(WProjectWindow* w) { projectWindow = w; }
  WProjectWindow* GetProjectWindow() const { return projectWindow; }

  KOV_EXPORT void ViewObject(DBasePic* object);
  void RenameObject(DBasePic* object);
  void CloseObject(DBasePic* object);
  void RedrawObject(DBasePic* object);
  void CloseProject(DProjectPic* project);
  // Has every page of the project write back what it keeps apart from the model.
  void CommitProject(DProjectPic* project);
  KOV_EXPORT DBasePic* GetActiveObject();
  NWindow* GetActiveWindow() { return current; }
  KOV_EXPORT int FindTab(DBasePic* object);
  NWindow* GetWindow(int index);
  KOV_EXPORT void CloseTab(int index);
  int TabCount();
  HWND GetTabControl() const { return tabs; }

  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmNotify(WPARAM wParam, LPARAM lParam) override;
  bool WmUser19(WPARAM wParam, LPARAM lParam) override;

  NWindowClass<WSymbolWindow>* symbolClass;
  NWindowClass<WPartWindow>* partClass;
  NWindowClass<WSheetWindow>* sheetClass;
  NWindowClass<WPlateWindow>* plateClass;
  NWindowClass<WInfoWindow>* infoClass;
  NWindowClass<WRTFWindow>* rtfClass;
  NWindowClass<WDocWindow>* docClass;
  HWND tabs;
  HFONT tabFont;
  NWindow* current;
  WProjectWindow* projectWindow;

 private:
  NWindow* CreatePage(DBasePic* object);
  void SelectionChanged();
  void FitPage();
  // The name the project window lists for the project ("" when it lists none).
  const char* ProjectName(DBasePic* project);
};

#endif
