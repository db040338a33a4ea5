/*
 * Opens the two dialogs over the owner window, each only once the selection has yielded data for
 * it.
 */
#include "mwselect.h"

#include "KovObj.h"
#include "NWindow.h"
#include "dduplicate.h"
#include "dviewer.h"
#include "wdhandrenum.h"
#include "wdsymparam.h"

WinSelectMode::WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner)
    : DSelectMode(viewer, document), owner(owner) {}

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
  // Read filled values from this mode; only OK sends them back to it.
  if (dialog.Execute(owner, currentProgram) == IDOK) values.Apply(*this);
}
