// WCComboControl: the combo boxes of the property bars. The dialog already
// reports each selection change to its bar (code 1), so the list does not
// report it a second time.
#ifndef KOVREL_WCCOMBOCONTROL_H
#define KOVREL_WCCOMBOCONTROL_H

#include <string>

#include "NControl.h"

class WCComboControl : public NComboBoxControl {
 public:
  WCComboControl(int id, NDialog* dialog) : NComboBoxControl(id, dialog, nullptr) {}
  bool OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == CBN_SELCHANGE) return true;
    return NComboBoxControl::OnCommand(wParam, lParam);
  }
  int GetCurSel() { return static_cast<int>(Send(CB_GETCURSEL)); }
  int GetCount() { return static_cast<int>(Send(CB_GETCOUNT)); }
  int AddEntry(const char* text, int data) {
    int i = static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    if (i >= 0) Send(CB_SETITEMDATA, i, data);
    return i;
  }
  // Selects the entry once more, so that an editable box's text holds it.
  void Reselect() {
    int i = GetCurSel();
    if (i >= 0) Send(CB_SETCURSEL, i);
  }
  // The edit text of an editable box (or the selected entry's).
  std::string Text() {
    NCommon::NString s;
    GetText(s);
    return s.Text() ? s.Text() : "";
  }
};

#endif
