#include "wpartwindow.h"

#include "KovObj.h"
#include "dprtpinmode.h"
#include "dbhistory.h"
#include "dundoaction.h"
#include "kovcmd.h"
#include "wkindshared.h"

using NCommon::NError;

namespace {
const NToolButtonInfo row[4] = {{0, 0x2000}, {169, 0x500}, {146, 0x500}, {147, 0x500}};

DPrtPic* PartOf(DOwnerPic* document) {
  DPrtPic* part = DCast<DPrtPic>(document);
  if (!part) throw NError(__LINE__, "wpartwindow");
  return part;
}
}  // namespace

void WDefinitionWindow::CmDeactivate() {
  if (modified && document) {
    // The refresh completes the newest action (the edit that made it), so one
    // undo takes back both and the journal never meets an edit outside it. An
    // empty journal (everything undone) has nothing to join, nor to lose.
    DUndo* undo = document->GetUndo();
    DUndoAction action(undo && !undo->IsEmpty() ? undo : nullptr, DUndoAction::append);
    UpdateInstances();
    action.End();
    ++updates;
  }
  modified = false;
}

void WDefinitionWindow::Deactivate() {
  WGraphWindow::Deactivate();
  CmDeactivate();
}

bool WDefinitionWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CM_COMMIT:
      CmDeactivate();
      SetResult(1);
      return true;
    case CM_UNDO: {
      // An undone change is a change the instances must follow.
      bool done = WGraphWindow::WmCommand(wParam, lParam);
      modified = true;
      return done;
    }
    default: return WGraphWindow::WmCommand(wParam, lParam);
  }
}

namespace {
DBHistory exportList(40, "\\export\\part\\");
DBHistory importList(40, "\\import\\part\\");
}  // namespace

WKindShared WPartWindow::shared = {menuId,  popupId, toolsPosition, "\\tools\\part\\", row,        4,
                                   nullptr, nullptr, nullptr,       &exportList,       &importList};

WPartWindow::WPartWindow(HWND h) : WDefinitionWindow(h) { SetUnits(1000.0, DPoint(2500, 2500)); }

NControlBar* WPartWindow::GetControlBar() { return shared.ControlBar(); }
NOwnedMenu* WPartWindow::GetMenu() { return shared.Menu(this); }
NOwnedMenu* WPartWindow::GetPopupMenu() { return shared.Popup(); }
DBHistory* WPartWindow::GetExportList() { return shared.exportList; }
DBHistory* WPartWindow::GetImportList() { return shared.importList; }

void WPartWindow::UpdateInstances() { PartOf(document)->UpdateImp(); }

int WPartWindow::GetCommandState(int id) {
  switch (id) {
    case CM_PARTPIN: return ToolState(this, id);
    default: return WGraphWindow::GetCommandState(id);
  }
}

bool WPartWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CM_PARTPIN: SetMode(new DPrtPinMode(this, PartOf(document))); return true;
    default: return WDefinitionWindow::WmCommand(wParam, lParam);
  }
}
