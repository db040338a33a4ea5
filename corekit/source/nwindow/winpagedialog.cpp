// Property-sheet pages and ExecutePropertySheet.
#include "NPageDialog.h"

// Runs dialogs as pages of a property sheet or wizard. Pages form a chain through next;
// BuildPropertySheet turns the chain into the system's page records, each carrying its page
// object, and ExecutePropertySheet shows them. PageProc recovers the object from the record when
// the page's window is created and passes messages to it, and WmNotify turns the sheet's
// notifications into calls such as Apply and WizNext.
NPageDialog::NPageDialog(int resourceId, const char* title, NPageDialog* next)
    : NDialog(resourceId), title(title), next(next) {
  // A page lives inside the sheet: its errors are shown and the sheet goes on.
  modeless = true;
}

bool NPageDialog::Apply() {
  StoreControls();
  return true;
}

// Tells the sheet, the page's parent window, that there is something to apply.
void NPageDialog::Changed() { SendMessageA(GetParent(GetHWND()), PSM_CHANGED, reinterpret_cast<WPARAM>(hWnd), 0); }

bool NPageDialog::WmNotify(WPARAM wParam, LPARAM lParam) {
  NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
  if (!nm) return false;
  switch (nm->code) {
    case PSN_SETACTIVE: SetResult(SetActive()); return true;
    // The sheet reads a nonzero result as a refusal to leave the page, the reverse of what
    // KillActive returns; the finish case is inverted for the same reason.
    case PSN_KILLACTIVE: SetResult(KillActive() ? 0 : 1); return true;
    // A refused apply keeps the sheet open on the present page.
    case PSN_APPLY: SetResult(Apply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE); return true;
    case PSN_RESET: Reset(); return true;
    case PSN_HELP: Help(); return true;
    case PSN_WIZBACK: SetResult(WizBack()); return true;
    case PSN_WIZNEXT: SetResult(WizNext()); return true;
    case PSN_WIZFINISH: SetResult(WizFinish() ? 0 : 1); return true;
    default: return NDialog::WmNotify(wParam, lParam);
  }
}

INT_PTR CALLBACK NPageDialog::PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    if (msg == WM_INITDIALOG) {
      // For a page, lParam of the first message points to the page record, not to the dialog
      // object itself.
      const NPropPage* page = reinterpret_cast<const NPropPage*>(lParam);
      NPageDialog* d = page ? reinterpret_cast<NPageDialog*>(page->lParam) : nullptr;
      if (!d) return 0;
      // Stored before the call, so messages sent during initialisation already find the object.
      SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(d));
      return GuardedDialogCall(d, hwnd, msg, wParam, lParam, true);
    }
    NPageDialog* d = reinterpret_cast<NPageDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    // Messages can arrive before WM_INITDIALOG, when no object is stored; these are left to the
    // default handling.
    if (!d || d->hWnd != hwnd) return 0;
    return GuardedDialogCall(d, hwnd, msg, wParam, lParam, false);
  } catch (...) {
    // An exception must not pass through the system code that called this procedure.
    return 0;
  }
}

void BuildPropertySheet(NPropSheet& sheet, const char* caption, NPageDialog* first, NWindow* parent, bool wizard,
                        WORD iconId, NProgram* program) {
  if (!program) throw NCommon::NError(0, "NDialog.Execute: Не указан модуль для загрузки диалога");
  int count = 0;
  // The chain is counted first so that the record array gets its full size before it is filled.
  for (NPageDialog* p = first; p; p = p->next) ++count;
  sheet.pages.Resize(count);
  int i = 0;
  for (NPageDialog* p = first; p; p = p->next, ++i) {
    NPropPage& pg = sheet.pages.data[i];
    pg = NPropPage();
    pg.dwSize = sizeof(NPropPage);
    // The help button is offered only for pages that have a help topic.
    pg.dwFlags = PSP_USETITLE | (p->GetHelpTopic() ? PSP_HASHELP : 0);
    pg.hInstance = program->GetInstance();
    pg.pszTemplate = MAKEINTRESOURCEA(p->GetResourceId());
    pg.pszIcon = MAKEINTRESOURCEA(static_cast<WORD>(p->GetIconId()));
    pg.pszTitle = p->title;
    pg.pfnDlgProc = &NPageDialog::PageProc;
    pg.lParam = reinterpret_cast<LPARAM>(p);
  }
  PROPSHEETHEADERA& h = sheet.header;
  h = PROPSHEETHEADERA();
  h.dwSize = 40;
  h.dwFlags = PSH_PROPSHEETPAGE | PSH_USEICONID | (wizard ? PSH_WIZARD : 0);
  h.hwndParent = parent ? parent->GetHWND() : nullptr;
  h.hInstance = program->GetInstance();
  h.pszIcon = MAKEINTRESOURCEA(iconId);
  h.pszCaption = caption;
  h.nPages = count;
  h.nStartPage = 0;
  // The header points into the page array, so the sheet object must stay alive and its array must
  // not be resized until the sheet has closed.
  h.ppsp = reinterpret_cast<LPCPROPSHEETPAGEA>(sheet.pages.data);
}

void ExecutePropertySheet(const char* caption, NPageDialog* first, NWindow* parent, bool wizard, WORD iconId,
                          NProgram* program) {
  NPropSheet sheet;
  BuildPropertySheet(sheet, caption, first, parent, wizard, iconId, program);
  // The call returns when the sheet is closed, so the local sheet lives long enough; the page
  // objects must do so too.
  PropertySheetA(&sheet.header);
}
