// List boxes, combo boxes and the scroll arrows that step another control.
#include "NDialog.h"

namespace {
// An entry's text whatever its length (the item text may exceed 260 characters).
void ItemText(NControl* c, UINT lenMsg, UINT textMsg, NCommon::NString& s, int index) {
  LRESULT len = c->Send(lenMsg, index);
  if (len < 0) {
    s.Assign("");
    return;
  }
  char small[260];
  if (len < static_cast<LRESULT>(sizeof small)) {
    small[0] = 0;
    if (c->Send(textMsg, index, reinterpret_cast<LPARAM>(small)) < 0) small[0] = 0;
    small[sizeof small - 1] = 0;
    s.Assign(small);
    return;
  }
  NCommon::NString big(static_cast<int>(len) + 1);
  big.data[0] = 0;
  c->Send(textMsg, index, reinterpret_cast<LPARAM>(big.data));
  big.data[len] = 0;
  s.Assign(big.data);
}

int Step(int cur, int count, int by) {
  if (cur < 0) cur = by > 0 ? -1 : 0;
  return (cur + count + by) % count;
}
}  // namespace

int NListBoxControl::SetCurSel(int i) { return static_cast<int>(Send(LB_SETCURSEL, i)); }

void NListBoxControl::Load() {
  if (value) SetCurSel(*value);
}

void NListBoxControl::Store() {
  if (value) *value = static_cast<int>(Send(LB_GETCURSEL));
}

void NListBoxControl::Next() {
  int count = static_cast<int>(Send(LB_GETCOUNT));
  if (count > 0) Send(LB_SETCURSEL, Step(static_cast<int>(Send(LB_GETCURSEL)), count, 1));
}

void NListBoxControl::Prev() {
  int count = static_cast<int>(Send(LB_GETCOUNT));
  if (count > 0) Send(LB_SETCURSEL, Step(static_cast<int>(Send(LB_GETCURSEL)), count, -1));
}

int NListBoxControl::SelectString(const char* text) {
  int i = static_cast<int>(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text ? text : "")));
  if (i < 0) return -1;
  return SetCurSel(i);
}

void NListBoxControl::GetItemText(NCommon::NString& s, int index) {
  ItemText(this, LB_GETTEXTLEN, LB_GETTEXT, s, index);
}

void NListBoxControl::DoubleClicked() { dialog->CmOk(); }

void NListBoxControl::SelectionChanged(int index) {
  if (!link) return;
  NCommon::NString s;
  GetItemText(s, index);
  link->SetText(s.Text());
}

bool NListBoxControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == LBN_SELCHANGE) {
    SelectionChanged(static_cast<int>(Send(LB_GETCURSEL)));
    dialog->Changed();
    dialog->ControlCommand(this, 1, 0);
    return true;
  }
  if (HIWORD(wParam) == LBN_DBLCLK) {
    DoubleClicked();
    return true;
  }
  return false;
}

void NComboBoxControl::Load() {
  if (value) Send(CB_SETCURSEL, *value);
}

void NComboBoxControl::Store() {
  if (value) *value = static_cast<int>(Send(CB_GETCURSEL));
}

void NComboBoxControl::Next() {
  int count = static_cast<int>(Send(CB_GETCOUNT));
  if (count > 0) Send(CB_SETCURSEL, Step(static_cast<int>(Send(CB_GETCURSEL)), count, 1));
}

void NComboBoxControl::Prev() {
  int count = static_cast<int>(Send(CB_GETCOUNT));
  if (count > 0) Send(CB_SETCURSEL, Step(static_cast<int>(Send(CB_GETCURSEL)), count, -1));
}

int NComboBoxControl::SelectString(const char* text) {
  int i = static_cast<int>(Send(CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text ? text : "")));
  return i < 0 ? -1 : i;
}

void NComboBoxControl::GetItemText(NCommon::NString& s, int index) {
  ItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, s, index);
}

void NComboBoxControl::DoubleClicked() { dialog->CmOk(); }

void NComboBoxControl::SelectionChanged(int index) {
  if (!link) return;
  NCommon::NString s;
  GetItemText(s, index);
  link->SetText(s.Text());
}

bool NComboBoxControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == CBN_SELCHANGE) {
    SelectionChanged(static_cast<int>(Send(CB_GETCURSEL)));
    dialog->Changed();
    dialog->ControlCommand(this, 1, 0);
    return true;
  }
  if (HIWORD(wParam) == CBN_DBLCLK) {
    DoubleClicked();
    return true;
  }
  return false;
}

bool NScrollControl::OnVScroll(WPARAM wParam) {
  if (target) {
    if (LOWORD(wParam) == SB_LINEUP)
      target->Next();
    else if (LOWORD(wParam) == SB_LINEDOWN)
      target->Prev();
  }
  return true;
}
