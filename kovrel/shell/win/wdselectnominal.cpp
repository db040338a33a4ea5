// WDSelectNominal: caption and table set at start; the table's own commands
// are left alone while the result holds a project.
#include "wdselectnominal.h"

#include "wnominaltable.h"

namespace {

void RegisterTableClass() {
  // The table paints its whole client area: no brush, no cursor.
  static NWindowClass<WNominalTable> tableClass("WNominalTable", nullptr, nullptr, 0, nullptr, 0, currentProgram,
                                                currentErrorHandler);
}

}  // namespace

WDSelectNominal::WDSelectNominal(DNInfo* info, const char* caption, DSelectResultEx* result)
    : NDialog(resourceId), info(info), caption(caption), result(result) {
  if (!info || !caption || !result) throw NCommon::NError(errArguments, "wobjectbrowser.cpp");
  RegisterTableClass();
}

void WDSelectNominal::InitDialog() {
  SetWindowTextA(hWnd, caption);
  NDialog::InitDialog();
  SendDlgItemMessageA(hWnd, tableId, WM_USER, 0, reinterpret_cast<LPARAM>(info));
}

bool WDSelectNominal::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == tableId && result->project) return true;
  return NDialog::WmCommand(wParam, lParam);
}

int FSelectNominal(NWindow* parent, DNInfo* info, const char* caption, DSelectResultEx* result) {
  WDSelectNominal dialog(info, caption, result);
  return dialog.Execute(parent, currentProgram);
}
