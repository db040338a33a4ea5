/*
 * Serves the window of one symbol: it supplies the menus, bar and history lists of its kind and
 * handles the pin, designator and pinout commands. The two tools start a mode on the symbol, while
 * the pinout command runs a dialog at once. Commands not listed here fall through to the base
 * classes.
 */
#include "wsymbolwindow.h"

#include "KovObj.h"
#include "dsymidentmode.h"
#include "dsympinmode.h"
#include "dbhistory.h"
#include "kovcmd.h"
#include "wframeservices.h"
#include "wkindshared.h"

using NCommon::NError;

namespace {
const NToolButtonInfo row[4] = {{0, 0x2000}, {145, 0x500}, {146, 0x500}, {147, 0x500}};

// Throws instead of returning null, so callers use the result unchecked; a caller that may have no
// document tests for that first.
DSymbolPic* SymbolOf(DOwnerPic* document) {
  DSymbolPic* symbol = DCast<DSymbolPic>(document);
  if (!symbol) throw NError(__LINE__, "wsymbolwindow");
  return symbol;
}
}  // namespace

namespace {
DBHistory exportList(40, "\\export\\symbol\\");
DBHistory importList(40, "\\import\\symbol\\");
}  // namespace

// The 4 is the number of entries in row and has to change with it. The history lists are passed by
// address, so all symbol windows work on the same two.
WKindShared WSymbolWindow::shared = {menuId,  popupId, toolsPosition, "\\tools\\symbol\\", row,        4,
                                     nullptr, nullptr, nullptr,       &exportList,         &importList};

WSymbolWindow::WSymbolWindow(HWND h) : WDefinitionWindow(h) {}

NControlBar* WSymbolWindow::GetControlBar() { return shared.ControlBar(); }
NOwnedMenu* WSymbolWindow::GetMenu() { return shared.Menu(this); }
NOwnedMenu* WSymbolWindow::GetPopupMenu() { return shared.Popup(); }
DBHistory* WSymbolWindow::GetExportList() { return shared.exportList; }
DBHistory* WSymbolWindow::GetImportList() { return shared.importList; }

void WSymbolWindow::UpdateInstances() { SymbolOf(document)->UpdateImp(); }

int WSymbolWindow::GetCommandState(int id) {
  switch (id) {
    case CM_SYMBOLPIN:
    case CM_DESIGNATOR: return ToolState(this, id);
    // Enabled (1) only with at least one pin; the document test comes first because SymbolOf
    // throws when it gets no symbol.
    case CM_PINOUT: return document && SymbolOf(document)->pins.Count() > 0 ? 1 : 0;
    default: return WGraphWindow::GetCommandState(id);
  }
}

bool WSymbolWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CM_SYMBOLPIN: SetMode(new DSymPinMode(this, SymbolOf(document))); return true;
    case CM_DESIGNATOR: SetMode(new DSymIdentMode(this, SymbolOf(document))); return true;
    case CM_PINOUT:
      // The same condition as in GetCommandState, tested again because a command message can
      // arrive without the state being asked. Without pins the command still counts as handled.
      if (document && SymbolOf(document)->pins.Count() > 0) {
        FrameServices::PackPinDialog(this, SymbolOf(document));
        SetModified();
        InvalidateRect(GetHWND(), nullptr, TRUE);
      }
      return true;
    default: return WDefinitionWindow::WmCommand(wParam, lParam);
  }
}
