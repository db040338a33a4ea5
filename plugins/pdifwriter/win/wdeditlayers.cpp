// The layer correspondence dialog and its grid.
#include "wdeditlayers.h"

#include "NProgram.h"
#include "dlayermanager.h"

namespace {

// A function static is built on the first call, so opening the dialog again does not construct the
// window class a second time.
void RegisterGridClass() {
  static NWindowClass<LayerGrid> grid("LayTableWnd", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                      currentErrorHandler);
}

}  // namespace

// One row is added for the fixed heading row 0: 8 layers give 9 rows. The table stays null until
// WmUser0 brings it.
LayerGrid::LayerGrid(HWND h) : NGridWindow(h), table(nullptr) {
  flags = fixedRow;
  SetDimensions(2, DLayerManager::man.Count() + 1);
}

const char* LayerGrid::GetCellText(int col, int row) { return PdifLayerCellText(table, col, row); }

void LayerGrid::SetCellText(int col, int row, const char* text) { SetPdifLayerCellText(table, col, row, text); }

int LayerGrid::GetCellFormat(int, int row) {
  return DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (row == 0 ? DT_CENTER : DT_LEFT);
}

bool LayerGrid::WmUser0(WPARAM, LPARAM lParam) {
  table = reinterpret_cast<PdifLayerNames*>(lParam);
  SetDimensions(2, DLayerManager::man.Count() + 1);
  Invalidate(true);
  return true;
}

// Windows can create the template's grid control only if its class is already known, so
// registration comes before the dialog is executed.
WDEditLayers::WDEditLayers(PdifLayerNames* t) : NDialog(resourceId), table(t) { RegisterGridClass(); }

void WDEditLayers::InitDialog() {
  NDialog::InitDialog();
  FillPdifLayerNames(*table);
  // No correspondence file exists to load or save.
  for (int id : {int(loadId), int(saveId), int(saveAsId)}) EnableWindow(GetDlgItem(hWnd, id), FALSE);
  // Sent after the table is filled, so the grid starts from complete names. It keeps the bare
  // pointer, so the table must outlive the window.
  SendDlgItemMessageA(hWnd, gridId, WM_USER, 0, reinterpret_cast<LPARAM>(table));
}
