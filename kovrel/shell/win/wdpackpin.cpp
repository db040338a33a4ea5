// WDPackPin over the grid WPackTable.
#include "wdpackpin.h"

#include <string>

#include "dlibraryio.h"
#include "dundoaction.h"

// The function's static registers the class on the first call and makes later calls do nothing. It
// must run before the dialog creates its table control.
void RegisterPackTable() {
  static NWindowClass<WPackTable> tableClass("DPackTableWnd", LoadCursor(nullptr, IDC_ARROW), nullptr, 0,
                                             static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                             currentErrorHandler);
}

bool WPackTable::WmUser0(WPARAM wParam, LPARAM lParam) {
  symbol = reinterpret_cast<DSymbolPic*>(lParam);
  return WmUser1(wParam, lParam);
}

bool WPackTable::WmUser1(WPARAM, LPARAM) {
  if (!symbol) return true;
  // One column more for the pin names and one row more for the headings: 2 sections and 14 pins
  // give 3 columns and 15 rows.
  SetDimensions(symbol->sectionCount + 1, symbol->pins.Count() + 1);
  Invalidate(true);
  return true;
}

const char* WPackTable::GetCellText(int col, int row) {
  if (!symbol) return "Не задано";
  if (row == 0) {
    // A heading is put together in the member buffer so that the returned pointer stays valid
    // after the call; the next heading overwrites it.
    buffer.Assign(col == 0 ? "Имена" : ("Секция " + std::to_string(col)).c_str());
    return buffer.Text();
  }
  DSymPinPic* pin = symbol->pins.At(symbol->CheckPinIndex(row - 1));
  if (col == 0) return pin->name.Text();
  // Column 1 shows number 0 of the pin. A null number is drawn as an empty cell.
  const char* number = pin->GetNumber(col - 1);
  return number ? number : "";
}

// Writes straight into the pin, so undo rests on the states RunPackPinDialog saved beforehand. A
// section column beyond the pin's numberCount is ignored.
void WPackTable::SetCellText(int col, int row, const char* text) {
  if (!symbol || row == 0) return;
  DSymPinPic* pin = symbol->pins.At(symbol->CheckPinIndex(row - 1));
  if (col == 0)
    pin->name = text;
  else if (col - 1 < pin->numberCount)
    pin->numbers[col - 1] = text;
}

WDPackPin::WDPackPin(DSymbolPic* symbol)
    : NDialog(resourceId), symbol(symbol), sections(symbol ? symbol->sectionCount : 0),
      sectionsEdit(sectionsId, this, &sections, 0, 1000) {
  RegisterPackTable();
}

// The grid gets its symbol before the base class initialises the dialog.
void WDPackPin::InitDialog() {
  SendDlgItemMessageA(hWnd, tableId, WM_USER, 0, reinterpret_cast<LPARAM>(symbol));
  NDialog::InitDialog();
}

// Applies the section count and leaves the dialog open; closeId ends it. The symbol must change
// before WM_USER + 1, because the grid reads its new dimensions from it.
void WDPackPin::CmOk() {
  sectionsEdit.Store();
  if (symbol) symbol->SetNumSection(sections);
  SendDlgItemMessageA(hWnd, tableId, WM_USER + 1, 0, 0);
}

bool WDPackPin::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == closeId) {
    End(0);
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

int RunPackPinDialog(NWindow* owner, DSymbolPic* symbol) {
  // The cells change the pins as they are typed: the pins and the section count
  // are journalled first, so the whole dialog is one action to undo.
  DUndoAction action(symbol ? symbol->GetUndo() : nullptr, "Цоколевка");
  if (symbol) {
    // Must come before the dialog runs, since the cells write to the pins at once.
    DLibraryIO::SaveDocState(*symbol, symbol->sectionCount);
    for (int i = 0; i < symbol->pins.Count(); ++i) symbol->pins.At(i)->SaveState();
  }
  WDPackPin dialog(symbol);
  int result = dialog.Execute(owner, currentProgram);
  action.End();
  return result;
}
