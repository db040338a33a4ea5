// NControl: a dialog item (or a window of its own) and its text conversions.
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "NDialog.h"
#include "NParse.h"

using NCommon::NError;

// Gives one interface to a control that is either an item of a dialog, addressed by the dialog's
// window and id, or a window of its own. InDialog makes that choice anew on each call, so the same
// object works through the dialog once the dialog has a window. Send, SetText and ReadText carry
// the two paths, and the conversions for strings and numbers are built on them.
NControl::NControl(HWND h) : NWindow(h), next(nullptr), nextOnPage(nullptr), dialog(nullptr), id(0), link(nullptr) {}

NControl::NControl(int id, NDialog* dialog, NControl* link)
    : NWindow(nullptr), next(nullptr), nextOnPage(nullptr), dialog(dialog), id(id), link(link) {
  if (!dialog) throw NError(0, "NControl.NControl:не указан родительский диалог");
  // Enters the control in the dialog's list, through which it is later loaded, stored and sent its
  // messages.
  dialog->Insert(this);
}

bool NControl::InDialog() const { return dialog && dialog->hWnd; }

HWND NControl::GetHWND() {
  if (InDialog()) return GetDlgItem(dialog->hWnd, id);
  return NWindow::GetHWND();
}

// Differs from GetHWND in returning the bare hWnd member when there is no dialog window.
HWND NControl::ItemWindow() {
  if (InDialog()) return GetDlgItem(dialog->hWnd, id);
  return hWnd;
}

LRESULT NControl::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (InDialog()) return SendDlgItemMessageA(dialog->hWnd, id, msg, wParam, lParam);
  return SendMessageA(NWindow::GetHWND(), msg, wParam, lParam);
}

void NControl::SetText(const char* text) {
  if (InDialog())
    SetDlgItemTextA(dialog->hWnd, id, text);
  else
    SetWindowTextA(NWindow::GetHWND(), text);
}

// The buffer is made empty first, so a failed read gives an empty string. n must be at least 1,
// since the last byte is written in any case.
void NControl::ReadText(char* buf, int n) {
  buf[0] = 0;
  if (InDialog())
    GetDlgItemTextA(dialog->hWnd, id, buf, n);
  else
    GetWindowTextA(NWindow::GetHWND(), buf, n);
  buf[n - 1] = 0;
}

void NControl::GetText(NCommon::NString& s) {
  int len = static_cast<int>(Send(WM_GETTEXTLENGTH));
  if (len < 0) len = 0;
  // Room for the terminator is required, and growth adds slack for later reads: a length of 300 in
  // a smaller string resizes it to 428.
  if (s.size < len + 1) s.Resize(len + 128);
  ReadText(s.data, s.size);
}

void NControl::SetInt(int value, bool isSigned) {
  if (InDialog()) {
    SetDlgItemInt(dialog->hWnd, id, static_cast<UINT>(value), isSigned);
    return;
  }
  char buf[16];
  wsprintfA(buf, isSigned ? "%d" : "%u", value);
  SetText(buf);
}

int NControl::GetInt(bool isSigned) {
  // Text that is not a number gives 0, the same as a real zero, because the success flag is not
  // requested.
  if (InDialog()) return static_cast<int>(GetDlgItemInt(dialog->hWnd, id, nullptr, isSigned));
  char buf[100];
  ReadText(buf, sizeof buf);
  return static_cast<int>(std::atol(buf));
}

void NControl::SetFloat(double value) {
  char buf[64];
  // Six significant digits: 1234567 is shown as 1.23457e+06. _snprintf may leave a full buffer
  // without a terminator, so the last byte is set separately.
  _snprintf(buf, sizeof buf - 1, "%-g", value);
  buf[sizeof buf - 1] = 0;
  // Always a decimal point, whatever the locale says.
  for (char* p = buf; *p; ++p)
    if (*p == ',') *p = '.';
  SetText(buf);
}

double NControl::GetFloat() {
  char buf[256];
  ReadText(buf, sizeof buf);
  // Only the first comma becomes a point. The text 12,5 mm reads as 12.5, since reading stops at
  // the space, and empty text gives 0.
  for (char* p = buf; *p; ++p)
    if (*p == ',') {
      *p = '.';
      break;
    }
  // atof's prefix rule, but with the decimal point of the classic locale.
  std::istringstream in(buf);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  return in.fail() ? 0.0 : v;
}

void NControl::SetSIValue(double value, const char* unit) {
  char buf[256];
  NCommon::PrintSIValue(buf, sizeof buf, unit ? unit : "", value);
  SetText(buf);
}

double NControl::GetSIValue(const char* unit) {
  char buf[256];
  ReadText(buf, sizeof buf);
  return NCommon::ScanSIValue(buf, unit ? unit : "");
}
