// WDPackPin: dialog 67, the pinout of a symbol: its number of sections and, in
// the grid WPackTable, every pin's name and its number in each section.
#ifndef KOVREL_WDPACKPIN_H
#define KOVREL_WDPACKPIN_H

#include "KovObj.h"
#include "NDialog.h"
#include "NGridWindow.h"

class WPackTable : public NGridWindow {
 public:
  explicit WPackTable(HWND h) : NGridWindow(h), symbol(nullptr) { flags = fixedRow; }

  // WM_USER: lParam is the symbol; WM_USER + 1: the symbol's dimensions again.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;

  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetRowHeight(int row) override { return row == 0 ? 30 : 25; }
  int GetColumnWidth(int col) override { return col == 0 ? 70 : 60; }
  int GetCellFlags(int, int row) override { return row == 0 ? 0 : cellEditable | cellStored; }
  int GetCellFormat(int col, int row) override { return row > 0 && col > 0 ? DT_RIGHT : DT_CENTER; }

  DSymbolPic* symbol;
  NCommon::NString buffer;
};

class KOV_EXPORT WDPackPin : public NDialog {
 public:
  enum { resourceId = 67, sectionsId = 416, tableId = 101, closeId = 442 };

  // Registers "DPackTableWnd" the first time.
  explicit WDPackPin(DSymbolPic* symbol);

  void InitDialog() override;
  void CmOk() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDPack"; }

  DSymbolPic* symbol;
  int sections;
  NNumberControl sectionsEdit;
};

// Runs the dialog modally over owner with the program's resources, also for plug-ins.
KOV_EXPORT int RunPackPinDialog(NWindow* owner, DSymbolPic* symbol);

#endif
