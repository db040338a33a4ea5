// WDPBase: caption, base handed to the grid, record buttons forwarded to it.
#include "wdpbase.h"

#include <string>

#include "wcontrolbase.h"

namespace {

void RegisterGridClass() {
  // Kept for the run; the class must exist before the dialog creates control gridId.
  static NWindowClass<WControlBase> gridClass("WKovControlBase", LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr,
                                              0, currentProgram, currentErrorHandler);
}

}  // namespace

WDPBase::WDPBase(PBInfo* info) : NDialog(resourceId), info(info) {
  if (!info) throw NCommon::NError(errArguments, "wdpbase");
  RegisterGridClass();
}

void WDPBase::InitDialog() {
  // A base without a title gets empty brackets, since a null pointer must not reach std::string.
  std::string caption = std::string("Обслуживание базы [") + (info->title ? info->title : "") + "]";
  SetWindowTextA(hWnd, caption.c_str());
  NDialog::InitDialog();
  SendDlgItemMessageA(hWnd, gridId, WM_USER, 0, reinterpret_cast<LPARAM>(info));
}

bool WDPBase::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // cmCreate itself lies outside the range and goes to the base class; the numbers after it up to
  // cmDelete go to the grid.
  if (id >= WControlBase::cmCreate + 1 && id <= WControlBase::cmDelete) {
    SendDlgItemMessageA(hWnd, gridId, WM_COMMAND, id, 0);
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

int PBaseControl(NWindow* parent, PBInfo* info) {
  // Checked before the dialog is built, because the constructor tests info but knows nothing of
  // the parent.
  if (!parent || !info) throw NCommon::NError(WDPBase::errArguments, "wdpbase");
  WDPBase dialog(info);
  return dialog.Execute(parent, currentProgram);
}
