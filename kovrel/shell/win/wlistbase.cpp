// WListBase and its dialog WDListBase.
#include "wlistbase.h"

#include "NDialog.h"

// Lists one field of a record table in a dialog and returns the clicked row. The list starts
// without data: WDListBase::InitDialog sends it the info and the table first, then the field and
// the address for the answer. Row texts are formatted on demand into one member buffer, so each
// call of GetItemText overwrites the last result.
WListBase::WListBase(HWND h) : NHListBrowser(h), info(nullptr), table(nullptr), field(0), chosen(nullptr), text() {}

const char* WListBase::GetItemText(int index) {
  text[0] = 0;
  if (!info || !table || field < 0 || field >= info->count || index < 0 || index >= table->Count()) return text;
  Print(*table, text, info, field, index);
  text[sizeof text - 1] = 0;
  return text;
}

void WListBase::OnClick(int index) {
  if (index < 0 || index >= GetCount()) return;
  // Stored before IDOK is sent, because the parent may end the dialog during that call.
  if (chosen) *chosen = index;
  SendMessageA(GetParent(hWnd), WM_COMMAND, IDOK, 0);
}

bool WListBase::WmUser0(WPARAM wParam, LPARAM lParam) {
  info = reinterpret_cast<PBInfo*>(wParam);
  table = reinterpret_cast<PBTable*>(lParam);
  first = 0;
  Invalidate(true);
  SetResult(TRUE);
  return true;
}

bool WListBase::WmUser1(WPARAM wParam, LPARAM lParam) {
  field = static_cast<int>(wParam);
  chosen = reinterpret_cast<int*>(lParam);
  Invalidate(true);
  SetResult(TRUE);
  return true;
}

WDListBase::WDListBase(PBTable* table, PBInfo* info, int field, int* result)
    : NDialog(resourceId), table(table), info(info), field(field), result(result) {
  // Registered here because the dialog's controls are created before InitDialog runs.
  static NWindowClass<WListBase> listClass("WinBaseList", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0,
                                           currentProgram, currentErrorHandler);
}

void WDListBase::InitDialog() {
  NDialog::InitDialog();
  HWND list = GetDlgItem(hWnd, listId);
  SendMessageA(list, WM_USER, reinterpret_cast<WPARAM>(info), reinterpret_cast<LPARAM>(table));
  SendMessageA(list, WM_USER + 1, field, reinterpret_cast<LPARAM>(result));
}
