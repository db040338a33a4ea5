// WControlBase: the grid in which the user maintains a parameter base: one
// column per field, row 0 the captions, then one row per record.
#ifndef KOVREL_WCONTROLBASE_H
#define KOVREL_WCONTROLBASE_H

#include "NGridWindow.h"
#include "NMenu.h"
#include "pbtable.h"

class KOV_EXPORT WControlBase : public NGridWindow {
 public:
  enum {
    menuId = 15,
    cmMarkStart = 594,
    cmMarkEnd = 595,
    cmSpread = 596,
    cmChoose = 597,
    cmCreate = 598,
    cmAdd = 600,
    cmDelete = 601
  };

  explicit WControlBase(HWND h);
  ~WControlBase() override;

  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetColumnWidth(int col) override;
  int GetCellFlags(int col, int row) override { return row > 0 ? cellEditable | cellStored : 0; }
  int GetCellFormat(int col, int row) override;
  void InsertRow(int row) override { Command(cmAdd); }
  int GetCommandState(int id) override { return 1; }

  // lParam: the PBInfo of the base opened for editing.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmRButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmDestroy() override;

  // One of the commands 594-601; others are ignored.
  void Command(int id);
  // The modified body back into the project; a failure is shown, not lost.
  void Close();

  PBInfo* info;
  PBTableWrite* table;
  NLoadedMenu menu;
  int markStart;
  int markEnd;

 private:
  void Spread();
  void Choose();
  void Resize();
  char text[pbTextSize];
};

#endif
