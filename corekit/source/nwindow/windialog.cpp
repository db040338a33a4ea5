// NDialog and DlgFun, the one dialog procedure of every dialog.
#include <cstdio>

#include "NDialog.h"

using NCommon::NError;

namespace {
// Runs dialogs through a single procedure, DlgFun, which finds the NDialog object in the window's
// DWLP_USER slot. Execute and Create pass the object as the creation parameter, and WM_INITDIALOG
// stores it there. Messages then go through GuardedDialogCall, which turns exceptions into error
// boxes, to DialogProc and on to the handlers. These find the control concerned in a linked list
// that the controls join on construction. Modal objects stay with their caller, while modeless
// ones are deleted when their window is destroyed.
enum { errHelpNoProgram = 168, errWmHelpNoProgram = 202 };

void DialogFailed(NDialog* dialog, HWND hwnd, UINT msg, const char* text) {
  if (dialog->IsModeless()) {
    // A property box stays open and usable: the error is only shown.
    ShowErrorBoxFor(hwnd, hwnd, msg, text);
    return;
  }
  // Ends with 0, the same result as Cancel, so Execute's caller does not take the failure for an
  // OK.
  EndDialog(hwnd, 0);
  ShowErrorBoxFor(hwnd, nullptr, msg, text);
}
}  // namespace

INT_PTR GuardedDialogCall(NDialog* dialog, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool init) {
  try {
    if (init) {
      // Attach comes before InitDialog because controls reach their items through the dialog's
      // hWnd.
      dialog->Attach(hwnd);
      dialog->InitDialog();
      // Returning 0 tells Windows not to set the default keyboard focus itself.
      return 0;
    }
    if (msg == WM_DESTROY) {
      // Only Create adds to this list, so a dialog found here is modeless and must have been
      // allocated with new. A modal one is not found and goes on to DialogProc.
      int i = preTranslateList.IndexOf(dialog);
      if (i >= 0) {
        preTranslateList.Delete(i);
        // WM_DESTROY is not the last message. With the slot cleared, DlgFun answers later ones
        // with 0 and does not reach the deleted object.
        SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        delete dialog;
        return 1;
      }
    }
    return dialog->DialogProc(msg, wParam, lParam) ? TRUE : FALSE;
  } catch (const NError& e) {
    char buf[300];
    if (e.text)
      _snprintf(buf, sizeof buf - 1, "%s", e.text);
    else
      wsprintfA(buf, "Код ошибки: %d", e.code);
    buf[sizeof buf - 1] = 0;
    DialogFailed(dialog, hwnd, msg, buf);
  } catch (...) {
    DialogFailed(dialog, hwnd, msg, "DlgFun:неизвестная ошибка");
  }
  return 0;
}

INT_PTR CALLBACK DlgFun(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    if (msg == WM_INITDIALOG) {
      NDialog* d = reinterpret_cast<NDialog*>(lParam);
      if (!d) {
        EndDialog(hwnd, 0);
        return 0;
      }
      SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(d));
      return GuardedDialogCall(d, hwnd, msg, wParam, lParam, true);
    }
    NDialog* d = reinterpret_cast<NDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG has stored the object.
    if (!d) return 0;
    // One object serves one window at a time; a message for a different window means that the two
    // have come apart.
    if (d->hWnd != hwnd) {
      MessageBoxA(nullptr, "DlgFun:нарушение синхронизации", messageCaptions[0], MB_OK);
      EndDialog(hwnd, 0);
      return 0;
    }
    return GuardedDialogCall(d, hwnd, msg, wParam, lParam, false);
  } catch (...) {
    return 0;
  }
}

NDialog::NDialog(int resourceId) : NProcedWindow(nullptr), resourceId(resourceId), controls(nullptr), modeless(false) {}

// True means that IsDialogMessage has already processed the message, for example a Tab key, and
// the message loop must not dispatch it again.
bool NDialog::PreTranslateMessage(MSG* msg) { return hWnd && IsDialogMessageA(hWnd, msg) != 0; }

// Windows uses this value only when the dialog procedure returns TRUE for the message.
void NDialog::SetResult(int value) { SetWindowLongPtrA(GetHWND(), DWLP_MSGRESULT, value); }

int NDialog::Execute(NWindow* parent, NProgram* program) {
  if (!program) throw NError(0, "NDialog.Execute: Не указан модуль для загрузки диалога");
  HWND owner = parent ? parent->GetHWND() : GetActiveWindow();
  // Set before the window exists, since an error in InitDialog already depends on it.
  // DialogBoxParam returns only when the dialog has ended.
  modeless = false;
  return static_cast<int>(DialogBoxParamA(program->GetInstance(), MAKEINTRESOURCEA(resourceId), owner, DlgFun,
                                          reinterpret_cast<LPARAM>(this)));
}

void NDialog::Create(NWindow* parent, NProgram* program) {
  if (!program) throw NError(0, "Не указан модуль для загрузки диалога");
  modeless = true;
  HWND h = CreateDialogParamA(program->GetInstance(), MAKEINTRESOURCEA(resourceId),
                              parent ? parent->GetHWND() : nullptr, DlgFun, reinterpret_cast<LPARAM>(this));
  // Listed only after successful creation. From here on the window's WM_DESTROY deletes the
  // object.
  if (h) preTranslateList.Add(this);
}

void NDialog::Insert(NControl* control) {
  if (!control) throw NError(0, "NDialog.Insert: не указан элемент для вставки");
  // New controls go to the front, so the lists are walked from the last inserted to the first, and
  // FindControl prefers the later of two that accept an id.
  control->next = controls;
  controls = control;
}

void NDialog::LoadControls() {
  for (NControl* c = controls; c; c = c->next) c->Load();
}

void NDialog::StoreControls() {
  for (NControl* c = controls; c; c = c->next) c->Store();
}

void NDialog::End(int result) { EndDialog(GetHWND(), result); }

NControl* NDialog::FindControl(int id) {
  for (NControl* c = controls; c; c = c->next)
    if (c->IsId(id)) return c;
  return nullptr;
}

bool NDialog::NotifyControl(NControl* control, NMHDR* nm) {
  bool r = control->OnNotify(nm);
  ControlCommand(control, nm->code, reinterpret_cast<long>(nm));
  return r;
}

void NDialog::CmOk() {
  // The values are read while the item windows still exist. If a Store throws, EndDialog with IDOK
  // is not reached.
  StoreControls();
  EndDialog(GetHWND(), IDOK);
}

void NDialog::Cancel() { EndDialog(GetHWND(), 0); }

void NDialog::Help() {
  if (!currentProgram) throw NError(errHelpNoProgram, "windialog");
  const char* topic = GetHelpTopic();
  if (topic)
    currentProgram->ShowTopic(topic);
  else
    currentProgram->ShowContext(GetHelpId());
}

bool NDialog::DialogProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  result = nullptr;
  return Dispatch(msg, wParam, lParam);
}

bool NDialog::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // These three ids are used up here, so a control with one of them does not get its OnCommand.
  switch (id) {
    case IDOK: CmOk(); return true;
    case IDCANCEL: Cancel(); return true;
    case IDHELP: Help(); return true;
    default: break;
  }
  if (NControl* c = FindControl(id)) {
    ControlCommand(c, HIWORD(wParam), lParam);
    return c->OnCommand(wParam, lParam);
  }
  // An id without a control, such as a menu command, is passed in the place of the notification
  // code, with a null control.
  ControlCommand(nullptr, id, lParam);
  return false;
}

bool NDialog::WmVScroll(WPARAM wParam, LPARAM lParam) {
  for (NControl* c = controls; c; c = c->next)
    if (c->ItemWindow() == reinterpret_cast<HWND>(lParam)) {
      ControlCommand(c, WM_VSCROLL, 0);
      return c->OnVScroll(wParam);
    }
  return false;
}

bool NDialog::WmHScroll(WPARAM wParam, LPARAM lParam) {
  for (NControl* c = controls; c; c = c->next)
    if (c->ItemWindow() == reinterpret_cast<HWND>(lParam)) {
      ControlCommand(c, WM_HSCROLL, 0);
      return c->OnHScroll(wParam);
    }
  return false;
}

bool NDialog::WmNotify(WPARAM wParam, LPARAM lParam) {
  NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
  if (!nm) return false;
  if (NControl* c = FindControl(LOWORD(wParam))) return NotifyControl(c, nm);
  return false;
}

bool NDialog::WmHelp(WPARAM wParam, LPARAM lParam) {
  // Without help information there is nothing to look up, and the message counts as handled.
  if (!lParam) return true;
  if (!currentProgram) throw NError(errWmHelpNoProgram, "windialog");
  currentProgram->ShowContext(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId);
  return true;
}
