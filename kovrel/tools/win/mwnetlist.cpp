/*
 * Edits the rows and the free text of one net-list block. WDNetList binds its grid to the block
 * with WM_USER and turns the buttons into further WM_USER messages, which NetTableWnd carries out
 * directly on the block's rows. Grid row 0 holds the headers, so grid row n shows rows[n - 1]. The
 * binding must come before the other messages, because Bound throws without a block.
 */
#include "mwnetlist.h"

#include "KovObj.h"
#include "NWindow.h"
#include "dnetlisttext.h"

namespace {

const char* const headers[] = {"Компонент", "Номер вывода", "Цепь"};

DNetListPic* Checked(DNetListPic* block, int line) {
  if (!block) throw NCommon::NError(line, "wdnetlist");
  return block;
}

// Null when the block, its sheet or the sheet's project is missing.
DProjectPic* ProjectOf(DNetListPic* block) {
  DSheetPic* sheet = block ? block->GetSheet() : nullptr;
  return sheet ? sheet->GetProject() : nullptr;
}

}  // namespace

// ---- NetTableWnd

NetTableWnd::NetTableWnd(HWND h) : NGridWindow(h), block(nullptr), rows(nullptr) {
  flags = fixedRow;
  SetDimensions(3, 1);
}

// Called before a command changes the rows: an open cell editor is closed first, while its row
// number still means the same entry.
void NetTableWnd::Bound(int line) {
  Checked(block, line);
  if (editor) EndEdit(true);
}

void NetTableWnd::Resized() {
  // One more than the entries, for the header row; rows must be bound by now.
  SetDimensions(3, rows->Count() + 1);
  Invalidate(true);
}

const char* NetTableWnd::GetCellText(int col, int row) {
  if (row == 0) return col >= 0 && col < 3 ? headers[col] : "";
  // The text is built in a member because the returned pointer has to outlive this call. It holds
  // until the next cell is asked for.
  shown = "";
  if (!rows || row - 1 >= rows->Count()) return "";
  DNetListItem& item = (*rows)[row - 1];
  switch (col) {
    case 0: item.GetIdent(shown); break;
    case 1: item.GetPin(shown); break;
    case 2: item.GetNet(shown); break;
    default: break;
  }
  return shown.Text();
}

void NetTableWnd::SetCellText(int col, int row, const char* text) {
  if (!rows || row < 1 || row - 1 >= rows->Count()) return;
  DNetListItem& item = (*rows)[row - 1];
  switch (col) {
    case 0: item.SetIdent(text, ProjectOf(block), block); break;
    case 1: item.SetPin(text); break;
    case 2: item.SetNet(text); break;
    default: break;
  }
}

bool NetTableWnd::WmUser0(WPARAM, LPARAM lParam) {
  block = Checked(reinterpret_cast<DNetListPic*>(lParam), 114);
  rows = &block->rows;
  Resized();
  return true;
}

bool NetTableWnd::WmUser1(WPARAM, LPARAM) {
  Bound(125);
  rows->Add(DNetListItem());
  Resized();
  // The appended entry is the last grid row: with two entries before, rowCount becomes 4 and the
  // cursor goes to row 3.
  curRow = rowCount - 1;
  curCol = 0;
  return true;
}

bool NetTableWnd::WmUser2(WPARAM, LPARAM) {
  Bound(142);
  // On the header row this gives -1 and nothing is deleted.
  int row = curRow - 1;
  if (row >= 0 && row < rows->Count()) {
    (*rows)[row].Detatch(block);
    rows->Delete(row);
  }
  Resized();
  // Deleting the last of three entries leaves rowCount at 3, so the cursor steps back from row 3
  // to row 2.
  if (curRow > rowCount - 1) curRow = rowCount - 1;
  return true;
}

bool NetTableWnd::WmUser3(WPARAM, LPARAM) {
  Bound(159);
  AutoNetRows(*block, ProjectOf(block));
  Resized();
  curRow = 0;
  curCol = 0;
  return true;
}

// ---- WDNetList

WDNetList::WDNetList(DNetListPic* block)
    : NDialog(resourceId), block(Checked(block, 186)), grid(gridId, this), text(textId, this, &block->text) {
  // The grid's window class must exist before the dialog creates its controls; the static
  // registers it on the first construction only.
  static NWindowClass<NetTableWnd> table("NetTableWnd", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                         static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                         currentErrorHandler);
}

void WDNetList::InitDialog() {
  NDialog::InitDialog();
  grid.Send(WM_USER, 0, reinterpret_cast<LPARAM>(block));
}

void WDNetList::AutoText() {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  std::string lines = NetListText(CollectNetListEntries(*block));
  // The generated text replaces whatever the edit control held, unsaved typing included.
  SetDlgItemTextA(GetHWND(), textId, lines.c_str());
  SetCursor(old);
}

bool WDNetList::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case insertId: grid.Send(WM_USER + 1); return true;
    case deleteId: grid.Send(WM_USER + 2); return true;
    case autoNetId: grid.Send(WM_USER + 3); return true;
    case autoTextId: AutoText(); return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}

// ---- WinNetListMode

WinNetListMode::WinNetListMode(DViewer* viewer, DOwnerPic* sheet, NWindow* window)
    : DNetListMode(viewer, sheet), window(window) {}

bool WinNetListMode::EditNetList(DNetListPic* block) {
  WDNetList dialog(block);
  return dialog.Execute(window, currentProgram) == IDOK;
}
