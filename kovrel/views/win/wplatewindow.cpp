/*
 * Adds the board's commands to the graphic window and takes its bar, menus and lists from the
 * static WKindShared. GetCommandState and WmCommand answer the board's three ids and pass the
 * others to WGraphWindow. The show-nets flag lives in DEnvir::envir and not in the window, so a
 * second board window reads the same one.
 */
#include "wplatewindow.h"

#include "KovObj.h"
#include "denvir.h"
#include "kovcmd.h"
#include "wdpadstack.h"
#include "wdmask.h"
#include "dbhistory.h"
#include "wkindshared.h"

namespace {
const NToolButtonInfo row[13] = {{0, 0x2000},  {216, 0x590}, {0, 0x2000},  {203, 0x500}, {204, 0x500},
                                 {0, 0x2000},  {207, 0x500}, {173, 0x500}, {0, 0x2000},  {199, 0x500},
                                 {202, 0x500}, {201, 0x500}, {206, 0x500}};
}  // namespace

namespace {
DBHistory exportList(40, "\\export\\plate\\");
DBHistory importList(40, "\\import\\plate\\");
}  // namespace

// 13 is the length of row and must change with it.
WKindShared WPlateWindow::shared = {menuId,  popupId, toolsPosition, "\\tools\\plate\\", row,        13,
                                    nullptr, nullptr, nullptr,       &exportList,        &importList};

WPlateWindow::WPlateWindow(HWND h) : WGraphWindow(h) { SetUnits(1000.0, DPoint(2500, 2500)); }

NControlBar* WPlateWindow::GetControlBar() { return shared.ControlBar(); }
NOwnedMenu* WPlateWindow::GetMenu() { return shared.Menu(this); }
NOwnedMenu* WPlateWindow::GetPopupMenu() { return shared.Popup(); }
DBHistory* WPlateWindow::GetExportList() { return shared.exportList; }
DBHistory* WPlateWindow::GetImportList() { return shared.importList; }

void WPlateWindow::ToggleShowNets() {
  // Any non-zero flag becomes 0, and 0 becomes 1. Without a profile this step is skipped, yet the
  // project is marked and the window redrawn.
  if (DEnvir* e = DEnvir::envir) e->showUnrouted = e->showUnrouted ? 0 : 1;
  // The flag is the user's, yet the project is marked as the switch always did.
  if (document)
    if (DProjectPic* project = document->GetProject()) project->modified = 1;
  Redraw();
}

int WPlateWindow::GetCommandState(int id) {
  switch (id) {
    // A missing profile reads as switched off.
    case CM_SHOWGRID: return DEnvir::envir && DEnvir::envir->showUnrouted ? 3 : 1;
    case CM_MASK: return 1;
    // The pad table needs a board.
    case CM_PADS: return document ? 1 : 0;
    default: return WGraphWindow::GetCommandState(id);
  }
}

bool WPlateWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CM_SHOWGRID: ToggleShowNets(); return true;
    case CM_MASK: {
      WDMask dialog(DEnvir::envir);
      dialog.Execute(this, currentProgram);
      return true;
    }
    case CM_PADS:
      // The cast also gives null for a null document. With no board the dialog stays away, but the
      // command counts as handled.
      if (auto* board = dynamic_cast<DPlatePic*>(document)) {
        WDPadStack dialog(board);
        dialog.Execute(this, currentProgram);
        // Redrawn however the dialog was closed, as the result of Execute is not looked at.
        Redraw();
      }
      return true;
    default: return WGraphWindow::WmCommand(wParam, lParam);
  }
}
