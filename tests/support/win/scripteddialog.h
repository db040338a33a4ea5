// A dialog of the program run modally under Wine with a script that runs once
// it shows (and ends it itself), and the message box a button raises.
#ifndef KOVREL_TEST_SCRIPTEDDIALOG_H
#define KOVREL_TEST_SCRIPTEDDIALOG_H

#include <windows.h>

#include <functional>
#include <string>

#include "kovwintest.h"

namespace kovtest {

template <class D>
class Scripted : public D {
 public:
  using D::D;
  void InitDialog() override {
    D::InitDialog();
    PostMessageA(this->GetHWND(), WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    // Shown before the script: a dialog still open is a visible one.
    ShowWindow(this->GetHWND(), SW_SHOW);
    UpdateWindow(this->GetHWND());
    ran = true;
    if (script) script(*this);
    return true;
  }
  std::string Text(int id) { return WindowText(GetDlgItem(this->GetHWND(), id)); }
  void Type(int id, const char* text) { SetDlgItemTextA(this->GetHWND(), id, text); }
  void Check(int id, bool on) { CheckDlgButton(this->GetHWND(), id, on ? BST_CHECKED : BST_UNCHECKED); }
  void Press(int id) { SendMessageA(this->GetHWND(), WM_COMMAND, id, 0); }
  bool Open() { return IsWindow(this->GetHWND()) && IsWindowVisible(this->GetHWND()); }

  std::function<void(Scripted&)> script;
  bool ran = false;
};

// Presses the button and returns the text of the "Ошибка!" box it showed (the
// box is closed by a helper thread), empty when none showed.
inline std::string PressForBox(HWND dialog, int id, int ms = 3000) {
  std::string text;
  {
    DialogDriver box(
        "Ошибка!",
        [&](HWND box) {
          text = DialogStaticText(box);
          PostMessageA(box, WM_COMMAND, IDOK, 0);
        },
        ms);
    SendMessageA(dialog, WM_COMMAND, id, 0);
  }
  return text;
}

}  // namespace kovtest

#endif
