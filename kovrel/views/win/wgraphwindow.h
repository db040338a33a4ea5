// WGraphWindow: the window of one graphic document (symbol, part, sheet or
// board), a tab of the master window. It keeps the view, paints the document
// through a memory bitmap over the grid dots, turns mouse and key messages
// into events of the active mode of its mode holder (itself), reports the
// pointer in user units and shows a tip after the pointer rested. Its command
// table and command states live in wgraphcommands.cpp.
#ifndef KOVREL_VIEWS_WIN_WGRAPHWINDOW_H
#define KOVREL_VIEWS_WIN_WGRAPHWINDOW_H

#include <memory>

#include "dviewer.h"
#include "dviewtransform.h"
#include "kovcmd.h"
#include "wobjectwindow.h"

class DContext;
class NContext;
class WContext;
class WPaintBitmap;

class KOV_EXPORT WGraphWindow : public WObjectWindow, public DViewer {
 public:
  enum { hoverTimer = 1, hoverDelay = 2000 };

  explicit WGraphWindow(HWND h);
  // The paint bitmap goes first, then the modes with the viewer part.
  ~WGraphWindow() override;

  // A board or part window: 1000 units per millimetre, grid 2500.
  void SetUnits(double factor, DPoint grid);

  // The object view: the tab became current.
  void Activate(NProcedWindow* window) override;

  // The mode holder's services.
  void ActivateMode(DMode* mode) override;
  void ResumeMode(DMode* mode) override;
  void Redraw() override;
  void RefreshButtons() override;
  void SetPrompt(const char* text) override;
  DProp* GetDefProp() override;
  DEnvir* GetViewOptions() override;
  void SetModeCursor(int resource) override;
  DEditor* CreateEditor(const char* text, DTextProp* prop) override;
  DPoint GetGrid() override;
  void SetModified() override;
  void SetMode(DMode* mode) override;
  void CallMode(DTempMode* mode) override;

  double GetUnitScale() override { return unitFactor; }
  NOwnedMenu* GetPopupMenu() override { return nullptr; }
  DBasePic* GetObject() override;
  // Only the first document is kept.
  void SetObject(DBasePic* object) override;

  // The command table and the command states (wgraphcommands.cpp).
  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  // CM_SETOBJECT: the document, a new select mode on it, a fit posted.
  void SetObjectCommand(DBasePic* object);

  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonUp(WPARAM wParam, LPARAM lParam) override;
  bool WmMButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmRButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmChar(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyDown(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyUp(WPARAM wParam, LPARAM lParam) override;
  bool WmKillFocus(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmTimer(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmHScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmHelp(WPARAM wParam, LPARAM lParam) override;
  bool WmUser19(WPARAM wParam, LPARAM lParam) override;

  // The packed point of a mouse message to world units (snapped when the
  // profile says so), by the client size of the last paint or fit.
  DPoint ClientToWorld(LPARAM point);
  POINT WorldToClient(int wx, int wy);
  // A DModeKey code to the active mode's KeyCommand; the answer is dropped.
  void SendModeCommand(int code);
  // The whole view: background, grid dots, the document and the mode's overlay.
  void PaintTo(NContext* dc);
  static int VirtualKeyToCode(int key);
  // Command 135: the whole document in the window.
  void FitWindow();
  // "+" and "-": about the pointer when it lies in the client area.
  void ZoomAtPointer(bool in);
  // A digit typed: the coordinate entry with it (the window commands' hook).
  virtual void EnterCoordinates(int firstChar);
  // A typed point to the active mode, as a left click there.
  void EnterTypedPoint(DPoint point);

  DViewTransform view;
  double unitFactor;
  bool buttonDown;
  bool dragging;
  DPoint downPoint;
  DPoint lastMovePoint;
  DRect extent;
  double scrollStepX, scrollStepY;
  bool seenModified;
  bool modified;
  bool seenUndoEmpty;

 private:
  // A client device context of the window and a drawing context on it.
  class Fresh;
  bool SnapOn() const;
  bool HoverOn();
  void RestartHover();
  void TakeFocus();
  void ReadClientSize();
  void UpdateScrollBars();
  void AfterScroll(DScrollEffect effect);
  bool KeyToMode(bool down, WPARAM key);
  // The key a menu shows beside an enabled item runs that item's command
  // through the frame; false for any other key.
  bool MenuKey(WPARAM key);
  // Shift and Ctrl as this window's key messages left them.
  bool shiftDown = false, controlDown = false;

  WPaintBitmap* paintBitmap;
  // What the scroll bars were last given: unchanged bars are not set again.
  DScrollBar shownBars[2];
};

#endif
