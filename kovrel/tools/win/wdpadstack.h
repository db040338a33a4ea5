// WDPadStack: dialog 33, the pad table of a board in the grid WPadStack, and
// the board's pad-use switch applied on closing.
#ifndef KOVREL_TOOLS_WIN_WDPADSTACK_H
#define KOVREL_TOOLS_WIN_WDPADSTACK_H

#include <memory>

#include "KovObj.h"
#include "NDialog.h"
#include "NGridWindow.h"
#include "dpadtableedit.h"

class WPadStack : public NGridWindow {
 public:
  explicit WPadStack(HWND h) : NGridWindow(h) { flags = fixedRow; }

  // WM_USER: lParam is the board; WM_USER + 1 to + 6 the dialog's buttons.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;
  bool WmUser2(WPARAM wParam, LPARAM lParam) override;
  bool WmUser3(WPARAM wParam, LPARAM lParam) override;
  bool WmUser4(WPARAM wParam, LPARAM lParam) override;
  bool WmUser5(WPARAM wParam, LPARAM lParam) override;
  bool WmUser6(WPARAM wParam, LPARAM lParam) override;

  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetRowHeight(int) override { return 20; }
  int GetColumnWidth(int col) override { return col == 0 ? 70 : 200; }
  int GetCellFlags(int, int row) override { return row == 0 ? 0 : cellEditable | cellStored; }
  int GetCellFormat(int, int row) override { return row == 0 ? DT_CENTER : DT_LEFT; }

  void Resize();
  DPadTableEdit& Edit(int line);

  std::unique_ptr<DPadTableEdit> edit;
  NCommon::NString buffer;
};

class KOV_EXPORT WDPadStack : public NDialog {
 public:
  enum {
    resourceId = 33,
    useId = 482,
    gridId = 492,
    insertId = 461,
    deleteId = 456,
    accumId = 412,
    takeId = 433,
    chooseId = 448,
    sortId = 593
  };

  // A missing board throws {230, "wdpadstack"}; registers "DPadStackWnd" once.
  explicit WDPadStack(DPlatePic* board);

  void InitDialog() override;
  void CmOk() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDPadStack"; }

  DPlatePic* board;
};

#endif
