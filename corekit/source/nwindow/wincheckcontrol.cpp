// Check boxes and radio groups.
#include "NDialog.h"

// Moves values between bound variables and buttons: Load sets the buttons, Store reads them back,
// and a null value pointer turns both into no-ops. Clicks are reported to the dialog. A radio
// group is one control object over count buttons with consecutive ids starting at id.
void NCheckControl::Load() {
  if (value) Send(BM_SETCHECK, *value ? BST_CHECKED : BST_UNCHECKED);
}

void NCheckControl::Store() {
  if (value) *value = Send(BM_GETCHECK) == BST_CHECKED;
}

bool NCheckControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    dialog->ControlCommand(this, 0, 0);
    dialog->Changed();
  }
  return false;
}

void NRadioControl::SetCur(int i) {
  if (i < 0 || i >= count) throw NCommon::NError(0, "NRadioControl.SetCur:Ошибка аргумента");
  HWND d = dialog->GetHWND();
  for (int k = 0; k < count; ++k) SendDlgItemMessageA(d, id + k, BM_SETCHECK, k == i ? BST_CHECKED : 0, 0);
}

int NRadioControl::GetCur() {
  HWND d = dialog->GetHWND();
  for (int k = 0; k < count; ++k)
    if (SendDlgItemMessageA(d, id + k, BM_GETCHECK, 0, 0) == BST_CHECKED) return k;
  // With no button checked the result is count, one past the last index.
  return count;
}

void NRadioControl::Load() {
  if (value) SetCur(*value);
}

void NRadioControl::Store() {
  if (value) *value = GetCur();
}

void NRadioControl::Next() {
  if (count > 0) SetCur((GetCur() + 1) % count);
}

void NRadioControl::Prev() {
  // Adding count - 1 steps back without a negative remainder: from 0 of 3, (0 + 2) % 3 = 2, the
  // last button.
  if (count > 0) SetCur((GetCur() + count - 1) % count);
}

bool NRadioControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    dialog->Changed();
    dialog->ControlCommand(this, 0, 0);
  }
  return false;
}
