// The object views of the master window's tabs: the mixin that brings a view's
// menu and control bar into the frame and keeps its last use, and the base of the
// document windows, which answers the object-view commands and runs the plug-in
// commands of its kind.
#ifndef KOVREL_WOBJECTWINDOW_H
#define KOVREL_WOBJECTWINDOW_H

#include <cstdint>

#include "NWindow.h"
#include "kovcmd.h"

class DBasePic;
class DBHistory;
class NControlBar;
class NMenu;
class NOwnedMenu;

enum { firstToolCommand = 260, lastToolCommand = 289 };

class WObjectView {
 public:
  WObjectView() : active(false), lastUse(0) {}
  virtual ~WObjectView() {}

  virtual NControlBar* GetControlBar() { return nullptr; }
  virtual NOwnedMenu* GetMenu() { return nullptr; }
  virtual void Activate(NProcedWindow* window);
  virtual void Deactivate();

  // The standard row of buttons, appended to the bar in a button window of its own.
  static void AddStdButtons(NControlBar* bar);
  static void FinishControlBar(NControlBar* bar) {}
  // A bar of the frame with only the standard row, hidden until a view shows
  // it; null without the frame.
  static NControlBar* CreateStdBar();
  // What CM_GETLASTUSE writes.
  uint32_t LastUse() const;
  // CM_GETLASTUSE, CM_ACTIVATE and CM_DEACTIVATE, as every view answers them
  // (with 1); false for any other command.
  bool ViewCommand(int id, LPARAM lParam, NProcedWindow* window);

  bool active;
  int32_t lastUse;
};

// The program-wide count of control-bar ids is the frame's.
int NextControlBarId();

// Fills the plug-in popup at position of menu with the items the frame's masters
// list under path: item j becomes command 260 + j at position j + 2, its item data
// the master.
void BuildToolsMenu(NMenu* menu, const char* path, int position, NWindow* window);

class WObjectWindow : public NProcedWindow, public WObjectView {
 public:
  explicit WObjectWindow(HWND h) : NProcedWindow(h) {}

  virtual double GetUnitScale() { return 1.0; }
  virtual NOwnedMenu* GetPopupMenu() = 0;
  virtual DBasePic* GetObject() = 0;
  virtual void SetObject(DBasePic* object) = 0;
  virtual DBHistory* GetExportList() { return nullptr; }
  virtual DBHistory* GetImportList() { return nullptr; }

  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmDestroy() override { return NProcedWindow::WmDestroy(); }

 protected:
  void RunToolCommand(int id);
};

#endif
