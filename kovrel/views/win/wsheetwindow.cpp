/*
 * Adds the sheet's commands to the graphic window: renumbering, the net and mask dialogs, the
 * symbol commands and browsing for a placement on a board. SymbolSelection decides whether the
 * symbol commands are enabled and gives CmEditComp its selection. BrowsePlacement ties this window
 * to a placement mode that runs in a board window. Other ids go on to WGraphWindow.
 */
#include "wsheetwindow.h"

#include "KovObj.h"
#include "denvir.h"
#include "dundoaction.h"
#include "kovcmd.h"
#include "wdmask.h"
#include "wdnetunion.h"
#include "dbhistory.h"
#include "wkindshared.h"
#include "ExpKovrel.h"
#include "dduplicate.h"
#include "mselect.h"
#include "mwplace.h"
#include "wframeservices.h"
#include "wmasterwindow.h"
#include "wplatewindow.h"

namespace {
const NToolButtonInfo row[6] = {{0, 0x2000}, {148, 0x500}, {149, 0x500}, {152, 0x500}, {150, 0x500}, {157, 0x500}};
const char* const renumberAction = "Ренумерация";
}  // namespace

namespace {
DBHistory exportList(40, "\\export\\sheet\\");
DBHistory importList(40, "\\import\\sheet\\");
}  // namespace

// 6 is the length of row and must change with it.
WKindShared WSheetWindow::shared = {menuId,  popupId, toolsPosition, "\\tools\\sheet\\", row,        6,
                                    nullptr, nullptr, nullptr,       &exportList,        &importList};

WSheetWindow::WSheetWindow(HWND h) : WGraphWindow(h) {}

NControlBar* WSheetWindow::GetControlBar() { return shared.ControlBar(); }
NOwnedMenu* WSheetWindow::GetMenu() { return shared.Menu(this); }
NOwnedMenu* WSheetWindow::GetPopupMenu() { return shared.Popup(); }
DBHistory* WSheetWindow::GetExportList() { return shared.exportList; }
DBHistory* WSheetWindow::GetImportList() { return shared.importList; }

void WSheetWindow::Renumber() {
  DProjectPic* project = document ? document->GetProject() : nullptr;
  if (!project) return;
  // Inside a mode's open action the changes join it.
  DUndoAction action(project->GetUndo(), renumberAction);
  // Everything renumbered falls between the start of the action and its End, so it belongs to a
  // single action.
  project->Renumeration();
  action.End();
  Redraw();
}

// Gives the select mode only while it is the active one and a symbol is among the selected things.
// A select mode waiting behind another active mode does not count.
DSelectMode* WSheetWindow::SymbolSelection() {
  DMode* active = GetActiveMode();
  if (!active || active != GetSelectMode()) return nullptr;
  DSelectMode* select = dynamic_cast<DSelectMode*>(active);
  return select && DIdentValues::FirstSymbol(*select) ? select : nullptr;
}

void WSheetWindow::CmEditComp() {
  DSelectMode* select = SymbolSelection();
  if (!select || !FrameServices::Window()) return;
  // Needs no null check, because SymbolSelection has already found a symbol.
  DSymImpPic* placed = DIdentValues::FirstSymbol(*select);
  if (!placed->symbol) return;
  // A symbol named R gives the path \tools\sheet\select\R, which is what the masters are asked
  // with.
  NCommon::NString path("\\tools\\sheet\\select\\");
  path.Append(placed->symbol->GetName());
  DSelectResultEx result;
  result.name[0] = 0;
  result.selection = &select->selection;
  for (int i = 0; i < FrameServices::MasterCount(); ++i) {
    DBMaster* master = FrameServices::Master(i);
    // Masters are tried in order and the first whose Enter returns true ends the search. If all
    // decline, nothing is repainted.
    if (master && master->Enter(this, &path, &result)) {
      InvalidateRect(GetHWND(), nullptr, TRUE);
      break;
    }
  }
}

int WSheetWindow::GetCommandState(int id) {
  switch (id) {
    case CM_NUMBER:
    case CM_SYMBOLPARAMS: {
      // With a count of 1 the selected item must itself be the symbol. Picking a component, below,
      // accepts a larger selection as long as it holds a symbol.
      DSelectMode* select = SymbolSelection();
      return select && select->selection.Count() == 1 ? 1 : 0;
    }
    case CM_PICKCOMPONENT: return SymbolSelection() ? 1 : 0;
    case CM_RENUMBER:
    case CM_NETMODE:
    case CM_MASK: return 1;
    default: return WGraphWindow::GetCommandState(id);
  }
}

void WSheetWindow::BrowsePlacement(LPARAM lParam) {
  // A placement mode alive in an open board window; any other pointer changes nothing.
  DPlaceMode* place = DPlaceMode::Live(reinterpret_cast<const void*>(lParam));
  if (!place || !document) return;
  auto* board = dynamic_cast<WPlateWindow*>(place->viewer);
  // The browsing mode is given the pointer to the placement mode, so it starts only if the board
  // window still holds that mode and the board has a tab in the master window.
  if (!board || !board->Holds(place)) return;
  WMasterWindow* master = FrameServices::MasterWindow();
  if (!master || master->FindTab(place->document) < 0) return;
  SetMode(new WinBrowseSheetCompMode(this, document, place));
}

bool WSheetWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CM_RENUMBER: Renumber(); return true;
    case CM_NETMODE: {
      WDNetUnion dialog(DEnvir::envir);
      dialog.Execute(this, currentProgram);
      return true;
    }
    case CM_MASK: {
      WDMask dialog(DEnvir::envir);
      dialog.Execute(this, currentProgram);
      return true;
    }
    // Numbering and parameters are passed on as mode commands, whereas picking a component is done
    // by the window itself.
    case CM_NUMBER: SendModeCommand(DK_NUMERATE); return true;
    case CM_SYMBOLPARAMS: SendModeCommand(DK_PARAMETERS); return true;
    case CM_PICKCOMPONENT: CmEditComp(); return true;
    case CM_BROWSEPLACEMENT: BrowsePlacement(lParam); return true;
    default: return WGraphWindow::WmCommand(wParam, lParam);
  }
}
