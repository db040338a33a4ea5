// WGraphCommands: the command table every graphic window shares (tools, edit
// commands as mode keys, undo, fit, grid, units, layers, fonts, rename,
// coordinate entry) and its enabling, on what the window hands it: itself as
// the dialogs' owner, its mode holder and its view values. The window answers
// the three things that need its drawing context or size.
#ifndef KOVREL_WGRAPHCOMMANDS_H
#define KOVREL_WGRAPHCOMMANDS_H

#include "NWindow.h"
#include "dgeometry.h"
#include "kovcmd.h"
#include "kovdef.h"

class DMode;
class DViewer;
class DViewTransform;
class NControlBar;

class KOV_EXPORT WGraphCommands {
 public:
  // The class mask of plain text offered to the mode's CanPaste.
  static const unsigned textMask = 0x20000000;

  WGraphCommands(NWindow* window, DViewer* viewer, double* unitFactor, DPoint* grid, DPoint* downPoint)
      : window(window), viewer(viewer), unitFactor(unitFactor), grid(grid), downPoint(downPoint) {}
  virtual ~WGraphCommands() {}

  // A mode key to the active mode with a fresh context.
  virtual void SendModeCommand(int code) = 0;
  // The active mode's EnterPoint with a fresh context, as a left click there.
  virtual void EnterPoint(DPoint point) = 0;
  virtual void FitWindow() = 0;

  // True when the command is the table's (it is then handled, whatever happened).
  bool Command(int id);
  // The state (bit 0 enabled, bit 1 checked) when the command is the table's.
  bool State(int id, int& state);
  // The coordinate dialog, started by a typed character or none (0).
  void EnterCoordinates(char first);

  // The view row (10) and the drawing row (9), each in a button window of its
  // own appended to the bar.
  static void AddViewButtons(NControlBar* bar);
  static void AddDrawButtons(NControlBar* bar);

  NWindow* window;
  DViewer* viewer;
  double* unitFactor;
  DPoint* grid;
  DPoint* downPoint;
  // The window's view, which the zoom tools change; without one they do not start.
  DViewTransform* view = nullptr;

 private:
  // The mode of the command's row of graphTools or windowTools.
  void StartTool(int id);
  int PasteState(DMode* mode);
  void Exchange(bool out);
  bool UndoEmpty();
};

#endif
