/*
 * Runs a modal dialog that edits two lists of rows, one for each side of a symbol. Command sorts
 * out the control notifications: picking a row copies it into currentRow and the controls, while
 * EditRows goes the other way and reads the controls into currentRow before storing it in
 * symbolRows. The list box mirrors the current side index for index, so an edit has to change both
 * at the same position. The side and the row being composed are file-level state that outlives one
 * opening of the dialog.
 */
#include "symwizarddlg.h"

#include "NWindow.h"
#include "symbolcreator.h"

namespace {

// Index into symbolRows, 0 for the left side and 1 for the right.
int currentSide = 0;
Pin currentRow = {};

NCommon::NVector<Pin>& Rows() { return symbolRows[currentSide]; }

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// The reset also drops the selection, so a caller that wants a kind selected must set it after
// this call.
void FillKinds(HWND dialog, const char* const* texts, int count) {
  HWND box = Item(dialog, idKinds);
  SendMessageA(box, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
}

// The controls that a row kind uses: the name for pins, the kinds for pins and
// group signs.
void EnableForKind(HWND dialog, int rowKind) {
  EnableWindow(Item(dialog, idName), rowKind == rowPin);
  EnableWindow(Item(dialog, idKinds), rowKind == rowPin || rowKind == rowGroupSign);
  if (rowKind == rowPin) FillKinds(dialog, pinKindTexts, pinKindCount);
  if (rowKind == rowGroupSign) FillKinds(dialog, groupKindTexts, groupKindCount);
}

// Goes through the rows in order, because Selected's result is later used directly as an index
// into Rows().
void FillList(HWND dialog) {
  HWND list = Item(dialog, idRows);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const Pin& row : Rows()) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FormatRow(row).c_str()));
}

// LB_ERR is -1, so a negative result means that no row is selected.
int Selected(HWND dialog) { return static_cast<int>(SendMessageA(Item(dialog, idRows), LB_GETCURSEL, 0, 0)); }

// An at of -1 makes LB_INSERTSTRING append, which EditRows uses when nothing is selected.
void PutText(HWND dialog, int at, const Pin& row) {
  SendMessageA(Item(dialog, idRows), LB_INSERTSTRING, at, reinterpret_cast<LPARAM>(FormatRow(row).c_str()));
}

void Advance(HWND dialog) {
  NextRowName(currentRow);
  ShowRowInControls(dialog, currentRow);
}

// 213, 214, 215: the edit of the current side; true when it is one of them.
bool EditRows(HWND dialog, int id) {
  const int at = Selected(dialog);
  HWND list = Item(dialog, idRows);
  if (id == idInsert) {
    ReadRowFromControls(dialog, currentRow);
    if (at < 0) {
      Rows().Add(currentRow);
      PutText(dialog, -1, currentRow);
    } else {
      Rows().Insert(currentRow, at);
      PutText(dialog, at, currentRow);
    }
    Advance(dialog);
  } else if (id == idChange) {
    if (at >= 0) {
      ReadRowFromControls(dialog, currentRow);
      Rows()[at] = currentRow;
      // A list box cannot replace a string in place, so the old text is deleted and the new one
      // inserted at the same index.
      SendMessageA(list, LB_DELETESTRING, at, 0);
      PutText(dialog, at, currentRow);
    }
    Advance(dialog);
  } else if (id == idDelete) {
    if (at >= 0) {
      Rows().Delete(at);
      SendMessageA(list, LB_DELETESTRING, at, 0);
    }
  } else {
    return false;
  }
  if (wizardView) BuildSymbol();
  return true;
}

bool Command(HWND dialog, int id, int code) {
  const bool click = code == 0;
  switch (id) {
    case idLeftSide:
    case idRightSide:
      if (!click) return false;
      // The ids are consecutive: 202 - 201 gives 1, the right side.
      currentSide = id - idLeftSide;
      FillList(dialog);
      return true;
    case idRows:
      if (code != LBN_SELCHANGE) return false;
      if (Selected(dialog) >= 0 && Selected(dialog) < Rows().Count()) {
        currentRow = Rows()[Selected(dialog)];
        ShowRowInControls(dialog, currentRow);
      }
      return true;
    // Ids 209 to 212, whose offset is the row kind: 211 gives 2. The next id, 213, is already
    // idInsert.
    case idRowKinds:
    case idRowKinds + 1:
    case idRowKinds + 2:
    case idRowKinds + 3:
      if (!click) return false;
      EnableForKind(dialog, id - idRowKinds);
      return true;
    case idClearAll:
      symbolRows[0].Flush();
      symbolRows[1].Flush();
      SendMessageA(Item(dialog, idRows), LB_RESETCONTENT, 0, 0);
      return true;
    case IDCANCEL:
      // Built before the dialog ends: if this throws, EndDialog is not reached and the dialog
      // stays open with the error shown.
      BuildSymbol();
      EndDialog(dialog, 0);
      return true;
    case idHelp:
      if (currentProgram) currentProgram->ShowTopic("Contens");
      return true;
    default: return EditRows(dialog, id);
  }
}

}  // namespace

// An index outside 0..count-1 leaves the whole group unchecked.
void CheckRadio(HWND dialog, int first, int count, int index) {
  for (int i = 0; i < count; ++i) CheckDlgButton(dialog, first + i, i == index ? BST_CHECKED : BST_UNCHECKED);
}

int GetCheckedRadio(HWND dialog, int first, int count) {
  for (int i = 0; i < count; ++i)
    if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) return i;
  return 0;
}

void ReadRowFromControls(HWND dialog, Pin& row) {
  row.mark = GetCheckedRadio(dialog, idMarks, markCount);
  // Holds 39 characters and the terminator; longer input is cut by GetDlgItemTextA.
  char name[40] = {};
  GetDlgItemTextA(dialog, idName, name, sizeof name);
  row.name = name;
  row.rowKind = GetCheckedRadio(dialog, idRowKinds, rowKindCount);
  const LRESULT kind = SendMessageA(Item(dialog, idKinds), CB_GETCURSEL, 0, 0);
  row.kindIndex = kind == CB_ERR ? 0 : static_cast<int32_t>(kind);
}

void ShowRowInControls(HWND dialog, const Pin& row) {
  CheckRadio(dialog, idMarks, markCount, row.mark);
  SetDlgItemTextA(dialog, idName, row.name.Text());
  CheckRadio(dialog, idRowKinds, rowKindCount, row.rowKind);
  // Must come before CB_SETCURSEL, since refilling the kinds loses the selection.
  EnableForKind(dialog, row.rowKind);
  if (row.rowKind == rowPin || row.rowKind == rowGroupSign)
    SendMessageA(Item(dialog, idKinds), CB_SETCURSEL, row.kindIndex, 0);
}

INT_PTR CALLBACK SymWizardDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  // Nothing may leave for the dialog manager: an error is shown and the dialog stays.
  try {
    if (msg == WM_INITDIALOG) {
      CheckRadio(dialog, idRowKinds, rowKindCount, rowPin);
      CheckRadio(dialog, idLeftSide, 2, 0);
      CheckRadio(dialog, idMarks, markCount, markNormal);
      currentSide = 0;
      FillList(dialog);
      // Fills the kinds for a pin, so that the first one can be selected next.
      EnableForKind(dialog, rowPin);
      SendMessageA(Item(dialog, idKinds), CB_SETCURSEL, 0, 0);
      return TRUE;
    }
    if (msg == WM_COMMAND) return Command(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
  } catch (const NCommon::NError& e) {
    ShowLayerError(dialog, msg, e);
    return TRUE;
  } catch (...) {
    ShowLayerError(dialog, msg, "Неизвестная ошибка");
    return TRUE;
  }
  return FALSE;
}

INT_PTR RunSymbolWizard(HWND parent, HINSTANCE module) {
  return DialogBoxParamA(module, MAKEINTRESOURCEA(symWizardDialog), parent, SymWizardDlgProc, 0);
}
