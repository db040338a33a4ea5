#include "mwselect.h"

#include "KovObj.h"
#include "NMenu.h"
#include "NWindow.h"
#include "dduplicate.h"
#include "dviewer.h"
#include "mwselector.h"
#include "wdduplicate.h"
#include "wdhandrenum.h"
#include "wdsymparam.h"
#include "wobjectwindow.h"

WinSelectMode::WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner)
    : DSelectMode(viewer, document), owner(owner) {}

DCopyIterator* WinSelectMode::CreateCopyIterator(DSelectorPic& target, int dx, int dy) {
  return new WinCopyIterator(target, document, owner, DPoint(dx, dy));
}

void WinSelectMode::PopupMenu() {
  auto* window = dynamic_cast<WObjectWindow*>(owner);
  if (!window) return;
  // The hover tip would come up over the menu.
  KillTimer(window->GetHWND(), 1);
  NOwnedMenu* menu = window->GetPopupMenu();
  HMENU popup = menu ? GetSubMenu(menu->GetHMenu(), 0) : nullptr;
  if (!popup) return;
  POINT p = {0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(popup, TPM_LEFTBUTTON, p.x, p.y, 0, window->GetHWND(), nullptr);
}

void WinSelectMode::Duplicate() {
  if (selection.Count() == 0) return;
  // Kept for the whole run.
  static DDuplicate values;
  WDDuplicate dialog(values);
  if (dialog.Execute(owner, currentProgram) != 1) return;
  auto* window = dynamic_cast<WObjectWindow*>(owner);
  values.Run(*this, window ? window->GetUnitScale() : 1.0);
  UpdateProps();
}

void WinSelectMode::EditParameters() {
  DSymImpPic* symbol = DIdentValues::FirstSymbol(*this);
  if (!symbol) return;
  WDSymParam dialog(symbol);
  if (dialog.Execute(owner, currentProgram) == IDOK) viewer->Redraw();
}

void WinSelectMode::Numerate() {
  DIdentValues values;
  if (!values.Read(*this)) return;
  WDHandRenum dialog(values);
  if (dialog.Execute(owner, currentProgram) == IDOK) values.Apply(*this);
}
