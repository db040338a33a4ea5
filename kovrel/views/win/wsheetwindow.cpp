#include "wsheetwindow.h"

#include "KovObj.h"
#include "denvir.h"
#include "dundo.h"
#include "wdmask.h"
#include "wdnetunion.h"
#include "dbhistory.h"
#include "wkindshared.h"
#include "ExpKovrel.h"
#include "dduplicate.h"
#include "ducompinmode.h"
#include "dwirenamemode.h"
#include "mselect.h"
#include "mwwire.h"
#include "wframe.h"

namespace {
const NToolButtonInfo row[6] = {{0, 0x2000},  {148, 0x500}, {149, 0x500},
                                {152, 0x500}, {150, 0x500}, {157, 0x500}};
const char* const renumberAction = "Ренумерация";
}  // namespace

namespace {
DBHistory exportList(40, "\\export\\sheet\\");
DBHistory importList(40, "\\import\\sheet\\");
}  // namespace

WKindShared WSheetWindow::shared = {menuId, popupId, toolsPosition, "\\tools\\sheet\\", row, 6, nullptr, nullptr,
                                    nullptr, &exportList, &importList};

WSheetWindow::WSheetWindow(HWND h) : WGraphWindow(h) {}

NControlBar* WSheetWindow::GetControlBar() { return shared.ControlBar(); }
NOwnedMenu* WSheetWindow::GetMenu() { return shared.Menu(this); }
NOwnedMenu* WSheetWindow::GetPopupMenu() { return shared.Popup(); }
DBHistory* WSheetWindow::GetExportList() { return shared.exportList; }
DBHistory* WSheetWindow::GetImportList() { return shared.importList; }

void WSheetWindow::Renumber() {
  DProjectPic* project = document ? document->GetProject() : nullptr;
  if (!project) return;
  DUndo* undo = project->GetUndo();
  // Inside a mode's open action the changes join it.
  bool own = undo && !undo->IsActionOpen();
  if (own) undo->BeginAction();
  try {
    project->Renumeration();
  } catch (...) {
    if (own) undo->EndAction(renumberAction);
    throw;
  }
  if (own) undo->EndAction(renumberAction);
  Redraw();
}

DSelectMode* WSheetWindow::SymbolSelection() {
  DMode* active = GetActiveMode();
  if (!active || active != GetSelectMode()) return nullptr;
  DSelectMode* select = dynamic_cast<DSelectMode*>(active);
  return select && DIdentValues::FirstSymbol(*select) ? select : nullptr;
}

void WSheetWindow::CmEditComp() {
  DSelectMode* select = SymbolSelection();
  WFrame* frame = GetKovrelWindow();
  if (!select || !frame) return;
  DSymImpPic* placed = DIdentValues::FirstSymbol(*select);
  if (!placed->symbol) return;
  NCommon::NString path("\\tools\\sheet\\select\\");
  path.Append(placed->symbol->GetName());
  DSelectResultEx result;
  result.name[0] = 0;
  result.selection = &select->selection;
  for (int i = 0; i < frame->masters.Count(); ++i) {
    DBMaster* master = frame->masters[i];
    if (master && master->Enter(this, &path, &result)) {
      InvalidateRect(GetHWND(), nullptr, TRUE);
      break;
    }
  }
}

int WSheetWindow::GetCommandState(int id) {
  switch (id) {
    case 175:
    case 176: {
      DSelectMode* select = SymbolSelection();
      return select && select->selection.Count() == 1 ? 1 : 0;
    }
    case 219:
      return SymbolSelection() ? 1 : 0;
    case 170:
    case 186:
    case 191:
      return 1;
    case 149: case 150: case 157:
      return ToolState(this, id);
    // The sheet tools that are not there yet.
    case 148: case 151: case 152: case 183: case 185:
      return 0;
    default:
      return WGraphWindow::GetCommandState(id);
  }
}

bool WSheetWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case 170:
      Renumber();
      return true;
    case 186: {
      WDNetUnion dialog(DEnvir::envir);
      dialog.Execute(this, currentProgram);
      return true;
    }
    case 191: {
      WDMask dialog(DEnvir::envir);
      dialog.Execute(this, currentProgram);
      return true;
    }
    case 175:
      SendModeCommand(DK_NUMERATE);
      return true;
    case 176:
      SendModeCommand(DK_PARAMETERS);
      return true;
    case 219:
      CmEditComp();
      return true;
    case 149:
      if (document) SetMode(new WinWireMode(this, document, this));
      return true;
    case 150:
      if (document) SetMode(new DUcomPinMode(this, document));
      return true;
    case 157:
      if (document) SetMode(new DWireNameMode(this, document));
      return true;
    // Nothing to browse for until the board placement mode exists.
    case 7502:
    case 148: case 151: case 152: case 183: case 185:
      return true;
    default:
      return WGraphWindow::WmCommand(wParam, lParam);
  }
}
