// List boxes, combo boxes and the scroll arrows that step another control.
#include "NDialog.h"

namespace {
// An entry's text whatever its length (the item text may exceed 260 characters).
void ItemText(NControl* c, UINT lenMsg, UINT textMsg, NCommon::NString& s, int index) {
  LRESULT len = c->Send(lenMsg, index);
  // The list answers a negative length for an index it does not have, and the caller then gets an
  // empty string.
  if (len < 0) {
    s.Assign("");
    return;
  }
  char small[260];
  // The length leaves out the terminating zero, so 259 characters still fit the 260 bytes here,
  // while 260 take the heap path below.
  if (len < static_cast<LRESULT>(sizeof small)) {
    small[0] = 0;
    // A failed read may leave the buffer in any state, so it is emptied again before the text is
    // assigned.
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

// Moves a selection by one with wraparound. Adding count keeps the dividend from going negative:
// with 5 entries, 4 forward gives 10 % 5 = 0 and 0 back gives 4 % 5 = 4. With no selection (-1),
// forward lands on 0 and back is counted from 0, so it lands on the last entry. count must be
// above zero.
int Step(int cur, int count, int by) {
  if (cur < 0) cur = by > 0 ? -1 : 0;
  return (cur + count + by) % count;
}

// The messages and notifications of a list box or a combo box.
struct ListKind {
  // Message numbers that differ between the two control kinds; the shared helpers send these
  // instead of naming LB_ or CB_ messages.
  UINT getCount, getCurSel, setCurSel, findString, textLen, text;
  WORD selChange, doubleClick;
};
const ListKind listBox = {LB_GETCOUNT,   LB_GETCURSEL, LB_SETCURSEL,  LB_FINDSTRING,
                          LB_GETTEXTLEN, LB_GETTEXT,   LBN_SELCHANGE, LBN_DBLCLK};
const ListKind comboBox = {CB_GETCOUNT,     CB_GETCURSEL, CB_SETCURSEL,  CB_FINDSTRING,
                           CB_GETLBTEXTLEN, CB_GETLBTEXT, CBN_SELCHANGE, CBN_DBLCLK};

void StoreSel(NControl* c, const ListKind& k, int* value) {
  // With nothing selected the control answers -1, and that is what gets stored.
  if (value) *value = static_cast<int>(c->Send(k.getCurSel));
}

void StepSel(NControl* c, const ListKind& k, int by) {
  int count = static_cast<int>(c->Send(k.getCount));
  // An empty list is left alone, since Step divides by count.
  if (count > 0) c->Send(k.setCurSel, Step(static_cast<int>(c->Send(k.getCurSel)), count, by));
}

int Find(NControl* c, const ListKind& k, const char* text) {
  // A start index of -1 makes the control search from its first entry; the match is on the
  // beginning of an entry and ignores case.
  int i = static_cast<int>(c->Send(k.findString, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text ? text : "")));
  // Every negative answer is folded into -1, so callers test for one failure value.
  return i < 0 ? -1 : i;
}

// C is NListBoxControl or NComboBoxControl.
template <class C>
void ShowInLink(C& c, int index) {
  // The link is optional; without one a selection change shows its text nowhere.
  if (!c.link) return;
  NCommon::NString s;
  c.GetItemText(s, index);
  c.link->SetText(s.Text());
}

template <class C>
bool ListCommand(C& c, const ListKind& k, WPARAM wParam) {
  // The high word of wParam carries the notification code, the low word the control's identifier.
  if (HIWORD(wParam) == k.selChange) {
    // The linked control is updated first, so the dialog already sees the new text when it is told
    // of the change and receives the control command.
    c.SelectionChanged(static_cast<int>(c.Send(k.getCurSel)));
    c.dialog->Changed();
    c.dialog->ControlCommand(&c, 1, 0);
    return true;
  }
  if (HIWORD(wParam) == k.doubleClick) {
    c.DoubleClicked();
    return true;
  }
  // Other notifications are reported as not handled.
  return false;
}
}  // namespace

int NListBoxControl::SetCurSel(int i) { return static_cast<int>(Send(LB_SETCURSEL, i)); }

void NListBoxControl::Load() {
  // value is optional here as in Store; without it the control keeps its own selection.
  if (value) SetCurSel(*value);
}

void NListBoxControl::Store() { StoreSel(this, listBox, value); }

void NListBoxControl::Next() { StepSel(this, listBox, 1); }

void NListBoxControl::Prev() { StepSel(this, listBox, -1); }

int NListBoxControl::SelectString(const char* text) {
  int i = Find(this, listBox, text);
  // A failed search must not reach SetCurSel, because -1 there would clear the present selection.
  return i < 0 ? -1 : SetCurSel(i);
}

void NListBoxControl::GetItemText(NCommon::NString& s, int index) {
  ItemText(this, listBox.textLen, listBox.text, s, index);
}

void NListBoxControl::DoubleClicked() { dialog->CmOk(); }

void NListBoxControl::SelectionChanged(int index) { ShowInLink(*this, index); }

bool NListBoxControl::OnCommand(WPARAM wParam, LPARAM) { return ListCommand(*this, listBox, wParam); }

void NComboBoxControl::Load() {
  if (value) Send(CB_SETCURSEL, *value);
}

void NComboBoxControl::Store() { StoreSel(this, comboBox, value); }

void NComboBoxControl::Next() { StepSel(this, comboBox, 1); }

void NComboBoxControl::Prev() { StepSel(this, comboBox, -1); }

int NComboBoxControl::SelectString(const char* text) { return Find(this, comboBox, text); }

void NComboBoxControl::GetItemText(NCommon::NString& s, int index) {
  ItemText(this, comboBox.textLen, comboBox.text, s, index);
}

void NComboBoxControl::DoubleClicked() { dialog->CmOk(); }

void NComboBoxControl::SelectionChanged(int index) { ShowInLink(*this, index); }

bool NComboBoxControl::OnCommand(WPARAM wParam, LPARAM) { return ListCommand(*this, comboBox, wParam); }

bool NScrollControl::OnVScroll(WPARAM wParam) {
  // The up arrow steps the target to the next entry and the down arrow to the previous one. Other
  // scroll codes, and a missing target, do nothing but still count as handled.
  if (target) {
    if (LOWORD(wParam) == SB_LINEUP)
      target->Next();
    else if (LOWORD(wParam) == SB_LINEDOWN)
      target->Prev();
  }
  return true;
}
