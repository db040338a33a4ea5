// Dialog 9 of the symbol wizard: the two sides' rows composed in its controls
// and inserted, changed or deleted in its list; "Готово" (also Escape and the
// close box) builds the symbol. With a view window set, every insert, change
// and delete rebuilds the open symbol at once.
#ifndef KOVREL_PLUGIN_SYMWIZARDDLG_H
#define KOVREL_PLUGIN_SYMWIZARDDLG_H

#include <windows.h>

#include "symbolrows.h"

enum {
  symWizardDialog = 9,
  idLeftSide = 201,
  idRightSide = 202,
  idRows = 205,
  idName = 207,
  idKinds = 208,
  idRowKinds = 209,
  idMarks = 217,
  idInsert = 213,
  idChange = 214,
  idDelete = 215,
  idClearAll = 216,
  idHelp = 9
};

void CheckRadio(HWND dialog, int first, int count, int index);
// The first checked button's index, 0 when none is.
int GetCheckedRadio(HWND dialog, int first, int count);
void ReadRowFromControls(HWND dialog, Pin& row);
void ShowRowInControls(HWND dialog, const Pin& row);

INT_PTR CALLBACK SymWizardDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// Modal over parent, the dialog from module's resources.
INT_PTR RunSymbolWizard(HWND parent, HINSTANCE module);

#endif
