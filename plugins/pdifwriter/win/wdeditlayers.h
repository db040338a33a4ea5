// The layer correspondence dialog of a PDIF export: every layer of the layer
// table beside the PDIF name it will carry, the names edited in a grid.
#ifndef KOVREL_PLUGINS_PDIFWRITER_WDEDITLAYERS_H
#define KOVREL_PLUGINS_PDIFWRITER_WDEDITLAYERS_H

#include "NDialog.h"
#include "NGridWindow.h"
#include "pdiflayernames.h"

// Control 104 ("LayTableWnd"): the grid edits the table's entries in place.
class LayerGrid : public NGridWindow {
 public:
  explicit LayerGrid(HWND h);

  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetRowHeight(int) override { return 20; }
  int GetColumnWidth(int col) override { return col == 0 ? 300 : 100; }
  int GetCellFlags(int col, int row) override { return PdifLayerCellFlags(col, row); }
  int GetCellFormat(int col, int row) override;
  // lParam: the table, kept from now on.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;

  PdifLayerNames* table;
};

class WDEditLayers : public NDialog {
 public:
  enum { resourceId = 10, gridId = 104, loadId = 101, saveId = 102, saveAsId = 103 };
  explicit WDEditLayers(PdifLayerNames* table);
  void InitDialog() override;

  PdifLayerNames* table;
};

#endif
