/*
 * Lets the user pick, in a dialog, the layers that cut windows into a polygon and the clearance,
 * then hands both to Cut.
 */
#include "wpolygonwincreator.h"

#include "KovObj.h"

WDLayerSelect::WDLayerSelect(std::vector<uint8_t>& selection, double* clearance)
    : NDialog(resourceId), selection(selection), list(listId, this, nullptr),
      clearanceField(clearanceId, this, clearance) {}

void WDLayerSelect::InitDialog() {
  NDialog::InitDialog();
  for (int i = 0; i < DLayerManager::man.Count(); ++i)
    list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DLayerManager::man.GetLayer(i)->name));
}

void WDLayerSelect::CmOk() {
  // Row i of the list is read back as layer i, so the list box must keep the table order in which
  // InitDialog filled it.
  selection.assign(DLayerManager::man.Count(), 0);
  for (int i = 0; i < static_cast<int>(selection.size()); ++i)
    if (list.Send(LB_GETSEL, i) > 0) selection[i] = 1;
  NDialog::CmOk();
}

WinPolygonWindowCreator::WinPolygonWindowCreator(NWindow* window, double* clearance)
    : window(window), clearance(clearance), ownClearance(0.5) {}

void WinPolygonWindowCreator::CreateWindows(DPolygonPic* polygon) {
  if (!polygon) throw NCommon::NError(270, "wpolygonwincreator");
  // Done before the dialog opens, so a cancelled dialog leaves the polygon without windows.
  polygon->windows.Flush();
  // Chosen afresh for every polygon.
  std::vector<uint8_t> selection(DLayerManager::man.Count(), 0);
  double* c = clearance ? clearance : &ownClearance;
  WDLayerSelect dialog(selection, c);
  if (dialog.Execute(window, currentProgram) != 1) return;
  Cut(polygon, selection, *c);
}
