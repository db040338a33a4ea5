// WDNominal: the buttons end the dialog with their codes; "Применить" only
// when the grid could apply the pattern.
#include "wdnominal.h"

#include "wselectbase.h"

WDNominal::WDNominal(PBInfo* info, DSelectResultEx* result) : NDialog(resourceId), info(info), result(result) {
  static NWindowClass<WSelectBase> gridClass("WKovSelectBase", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0,
                                             currentProgram, currentErrorHandler);
}

void WDNominal::InitDialog() {
  SetWindowTextA(hWnd, info && info->title ? info->title : "");
  NDialog::InitDialog();
  // The grid gets its data by message once the base call is done: result travels in wParam and
  // info in lParam, both as plain pointers.
  SendDlgItemMessageA(hWnd, gridId, WM_USER, reinterpret_cast<WPARAM>(result), reinterpret_cast<LPARAM>(info));
}

bool WDNominal::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDOK:
      // Zero from the grid skips End, yet the command still counts as handled, so the base class
      // does not get to close the dialog on IDOK.
      if (SendDlgItemMessageA(hWnd, gridId, WM_USER + 1, 0, 0) != 0) End(endApplied);
      return true;
    case IDCANCEL: End(endCancelled); return true;
    case cmBack: End(endBack); return true;
    case cmHome: End(endHome); return true;
    case cmClear: SendDlgItemMessageA(hWnd, gridId, WM_USER + 2, 0, 0); return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}

int PBaseSelect(NWindow* parent, PBInfo* info, DSelectResultEx* result) {
  // Checked here because the grid receives both pointers in InitDialog; the value returned is the
  // code passed to End, such as 2 for applied.
  if (!parent || !info || !result) throw NCommon::NError(WDNominal::errArguments, "wdnominal");
  WDNominal dialog(info, result);
  return dialog.Execute(parent, currentProgram);
}
