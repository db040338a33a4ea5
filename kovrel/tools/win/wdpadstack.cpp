/*
 * Edits a board's table of pin types and their pads in a grid. The dialog sends the board to the
 * grid with WM_USER, which builds the DPadTableEdit that the later commands and cell edits work
 * through; a command sent earlier throws in Edit. Grid row 0 is the header, so grid row n is table
 * entry n - 1. The switch for using the pads is applied to the board only on OK.
 */
#include "wdpadstack.h"

#include <string>

#include "dbhistory.h"
#include "wdbrowser.h"

using NCommon::NError;

namespace {
const char* const caption = "Ошибка!";

// The function's static registers the class on the first call and does nothing on later ones.
void RegisterPadStack() {
  static NWindowClass<WPadStack> gridClass("DPadStackWnd", LoadCursor(nullptr, IDC_ARROW), nullptr, 0,
                                           static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                           currentErrorHandler);
}

// The browsed object of the type; what the run owns goes with the result.
template <class T>
T* Browse(NWindow* owner, DSelectResultEx& result, int kind) {
  // The returned object may be owned by result, so the caller must keep result alive while it uses
  // the pointer. Null means a cancel or an object of another type.
  result.kind = kind;
  if (RunObjectBrowser(owner, &result, &browserHistory) != IDOK) return nullptr;
  return dynamic_cast<T*>(result.object);
}
}  // namespace

DPadTableEdit& WPadStack::Edit(int line) {
  if (!edit) throw NError(line, "wdpadstack");
  return *edit;
}

void WPadStack::Resize() {
  // Before a board is bound only the header row exists.
  SetDimensions(2, edit ? edit->table.Count() + 1 : 1);
  Invalidate(true);
}

bool WPadStack::WmUser0(WPARAM, LPARAM lParam) {
  auto* board = reinterpret_cast<DPlatePic*>(lParam);
  if (!board) throw NError(98, "wdpadstack");
  // Binding again discards the previous edit object.
  edit.reset(new DPadTableEdit(board));
  Resize();
  return true;
}

bool WPadStack::WmUser1(WPARAM, LPARAM) {
  // An open editor is closed first, so its text goes to the row it was opened on before the table
  // changes.
  if (editor) EndEdit(true);
  Edit(111).Append();
  Resize();
  curCol = 0;
  // Count is also the grid row of the last entry: after a third entry is appended the cursor goes
  // to row 3.
  curRow = edit->table.Count();
  Invalidate(true);
  return true;
}

bool WPadStack::WmUser2(WPARAM, LPARAM) {
  if (editor) EndEdit(true);
  DPadTableEdit& e = Edit(128);
  // The header row or a row past the end deletes nothing, but the message still counts as handled.
  if (curRow <= 0 || curRow > e.table.Count()) return true;
  e.Remove(curRow - 1);
  // Removing the last of three entries moves the cursor from row 3 to row 2; removing the only
  // entry puts it on the header.
  if (curRow > e.table.Count()) curRow = e.table.Count();
  Resize();
  return true;
}

bool WPadStack::WmUser3(WPARAM, LPARAM) {
  if (editor) EndEdit(true);
  Edit(144).AccumUsed();
  curCol = 0;
  curRow = 0;
  Resize();
  return true;
}

bool WPadStack::WmUser4(WPARAM, LPARAM) {
  if (editor) EndEdit(true);
  DPadTableEdit& e = Edit(157);
  // Declared outside the if, so the browsed board outlives the TakeFrom call.
  DSelectResultEx result;
  if (DPlatePic* other = Browse<DPlatePic>(this, result, otPlate)) e.TakeFrom(*other);
  Invalidate(true);
  return true;
}

bool WPadStack::WmUser5(WPARAM, LPARAM) {
  if (editor) EndEdit(true);
  DPadTableEdit& e = Edit(191);
  // A pad is chosen for the cursor's entry, so without one the browser is not opened at all.
  if (curRow <= 0 || curRow > e.table.Count()) return true;
  DSelectResultEx result;
  if (DPrtPic* part = Browse<DPrtPic>(this, result, otPrt)) e.ChoosePad(curRow - 1, part);
  Invalidate(true);
  return true;
}

bool WPadStack::WmUser6(WPARAM, LPARAM) {
  Edit(218).Sort();
  Invalidate(true);
  return true;
}

const char* WPadStack::GetCellText(int col, int row) {
  if (row == 0) return col == 0 ? "Тип вывода" : "Название объекта с видом КП";
  if (!edit || row > edit->table.Count()) return "";
  const DPadAssotiation& entry = edit->table[row - 1];
  if (col == 0) {
    // The number's text is kept in a member, since the temporary string is gone before the caller
    // reads the pointer.
    buffer.Assign(std::to_string(entry.pinType).c_str());
    return buffer.Text();
  }
  return entry.pad ? entry.pad->GetName() : "";
}

void WPadStack::SetCellText(int col, int row, const char* text) {
  // The header and rows beyond the table take no text.
  if (!edit || row <= 0 || row > edit->table.Count()) return;
  if (col == 0) {
    if (edit->SetType(row - 1, text) == DPadTableEdit::duplicateType)
      MessageBoxA(GetHWND(), "Такой тип вывода уже определен!", caption, MB_OK);
  } else if (edit->SetPad(row - 1, text) == DPadTableEdit::padNotFound) {
    MessageBoxA(GetHWND(), "Контактная площадка не найдена!", caption, MB_OK);
  }
}

WDPadStack::WDPadStack(DPlatePic* board) : NDialog(resourceId), board(board) {
  // Refused here because InitDialog and CmOk use the board without a check.
  if (!board) throw NError(230, "wdpadstack");
  RegisterPadStack();
}

void WDPadStack::InitDialog() {
  CheckDlgButton(hWnd, useId, board->padsEnabled ? BST_CHECKED : BST_UNCHECKED);
  SendDlgItemMessageA(hWnd, gridId, WM_USER, 0, reinterpret_cast<LPARAM>(board));
  NDialog::InitDialog();
}

void WDPadStack::CmOk() {
  board->ConnectPads(IsDlgButtonChecked(hWnd, useId) == BST_CHECKED);
  End(IDOK);
}

bool WDPadStack::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    // Each button id is paired with its offset from WM_USER: insertId sends WM_USER + 1, which
    // arrives in WmUser1.
    static const struct {
      int id, message;
    } buttons[] = {{insertId, 1}, {deleteId, 2}, {accumId, 3}, {takeId, 4}, {chooseId, 5}, {sortId, 6}};
    for (const auto& b : buttons)
      if (LOWORD(wParam) == b.id) {
        // SendDlgItemMessageA returns only after the grid has finished the command.
        SendDlgItemMessageA(hWnd, gridId, WM_USER + b.message, 0, 0);
        return true;
      }
  }
  return NDialog::WmCommand(wParam, lParam);
}
