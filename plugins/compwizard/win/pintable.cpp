/*
 * Shows pinRows as a two-column grid under a heading row and writes edits back through
 * SetPinNumber and SetPinType. Grid row r stands for pin row r - 1. The grid's size is taken from
 * pinRows at construction and again on applyCommand, so that command must follow a change in the
 * row count.
 */
#include "pintable.h"

#include <cstdio>

#include "NProgram.h"
#include "pinrows.h"

PinTable::PinTable(HWND h) : NGridWindow(h), typeText() {
  flags = fixedRow;
  SetDimensions(2, pinRows.Count() + 1);
}

bool PinTable::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == applyCommand) {
    SetDimensions(2, pinRows.Count() + 1);
    Invalidate(true);
  }
  return NGridWindow::WmCommand(wParam, lParam);
}

const char* PinTable::GetCellText(int col, int row) {
  if (row == 0) return col == 0 ? "Номер" : "Тип";
  if (row < 1 || row > pinRows.Count()) return "";
  const Pin& pin = pinRows[row - 1];
  if (col == 0) return pin.number.Text();
  // Type texts share this one buffer: the next call for a type cell overwrites the text returned
  // before.
  std::snprintf(typeText, sizeof typeText, "%d", static_cast<int>(pin.type));
  return typeText;
}

// One edit can change several rows: with three empty rows, typing 1 in the first numbers the
// others 2 and 3.
void PinTable::SetCellText(int col, int row, const char* text) {
  if (row == 0) return;
  if (col == 0)
    SetPinNumber(row - 1, text);
  else
    SetPinType(row - 1, text);
}

bool RegisterPinTable() {
  static NWindowClass<PinTable> table("PinnTableClass", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                      currentErrorHandler);
  return true;
}

int ReadMillimetres(HWND dialog, int id) {
  char text[40] = {};
  // Reads at most 39 characters and the terminating null; "2,54" gives 2540, and an empty field 0.
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return ReadMillimetres(text);
}
