// The pin table of the template dialogs ("PinnTableClass"): the pin rows'
// numbers and types edited in a grid, an edit filling the rows below it.
#ifndef KOVREL_PLUGIN_PINTABLE_H
#define KOVREL_PLUGIN_PINTABLE_H

#include "NGridWindow.h"

class PinTable : public NGridWindow {
 public:
  // 115 ("Применить"): the rows were reset, show them again.
  enum { applyCommand = 115, headerHeight = 26, rowHeight = 22, columnWidth = 80 };

  explicit PinTable(HWND h);

  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetRowHeight(int row) override { return row == 0 ? headerHeight : rowHeight; }
  int GetColumnWidth(int) override { return columnWidth; }
  int GetCellFlags(int, int row) override { return row == 0 ? 0 : cellEditable | cellStored; }
  int GetCellFormat(int, int row) override { return row == 0 ? DT_CENTER : DT_LEFT; }

 private:
  char typeText[16];
};

// Registers the window class on its first call; true.
bool RegisterPinTable();

// A dialog field in millimetres, in part units (ReadMillimetres of its text).
int ReadMillimetres(HWND dialog, int id);

#endif
