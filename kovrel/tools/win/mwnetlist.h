// WinNetListMode: the net-list block mode of a sheet window, which edits a
// block in dialog 77: its rows in the grid "NetTableWnd" (part, pin, net; a
// row's edit takes effect at once) and its free text.
#ifndef KOVREL_TOOLS_WIN_MWNETLIST_H
#define KOVREL_TOOLS_WIN_MWNETLIST_H

#include "NDialog.h"
#include "NGridWindow.h"
#include "NString.h"
#include "dnetlistmode.h"
#include "dnetlistpic.h"

class NWindow;

// WM_USER+0 binds the block (lParam); +1 appends a row, +2 deletes the
// cursor's row, +3 fills the rows from the symbols' nets.
class NetTableWnd : public NGridWindow {
 public:
  explicit NetTableWnd(HWND h);

  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetRowHeight(int) override { return 20; }
  int GetColumnWidth(int col) override { return col == 0 ? 100 : 80; }
  int GetCellFlags(int, int row) override { return row == 0 ? 0 : cellEditable | cellStored; }
  int GetCellFormat(int, int row) override { return row == 0 ? 1 : 0; }
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;
  bool WmUser2(WPARAM wParam, LPARAM lParam) override;
  bool WmUser3(WPARAM wParam, LPARAM lParam) override;

  DNetListPic* block;
  NCommon::NVector<DNetListItem>* rows;
  NCommon::NString shown;

 private:
  void Bound(int line);
  void Resized();
};

class KOV_EXPORT WDNetList : public NDialog {
 public:
  enum {
    resourceId = 77,
    gridId = 490,
    textId = 471,
    insertId = 410,
    deleteId = 430,
    autoNetId = 445,
    autoTextId = 459
  };

  explicit WDNetList(DNetListPic* block);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDNetList"; }

  DNetListPic* block;
  NControl grid;
  NEditControl text;

 private:
  void AutoText();
};

class KOV_EXPORT WinNetListMode : public DNetListMode {
 public:
  WinNetListMode(DViewer* viewer, DOwnerPic* sheet, NWindow* window);

  bool EditNetList(DNetListPic* block) override;

  NWindow* window;
};

#endif
