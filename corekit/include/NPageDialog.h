// Property sheets and wizards built from a linked list of page dialogs.
#ifndef KOVREL_NPAGEDIALOG_H
#define KOVREL_NPAGEDIALOG_H

#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include "NBuffer.h"
#include "NDialog.h"

class NPageDialog : public NDialog {
 public:
  NPageDialog(int resourceId, const char* title, NPageDialog* next = nullptr);

  virtual int GetIconId() { return 0; }
  virtual void Reset() { LoadControls(); }
  virtual bool PageReserved() { return true; }  // nothing calls it
  virtual bool Apply();
  virtual int WizNext() { return 0; }
  virtual int WizBack() { return 0; }
  virtual bool WizFinish() { return true; }
  // True when the page may be left.
  virtual bool KillActive() { return true; }
  virtual int SetActive() { return 0; }
  void Changed() override;
  bool WmNotify(WPARAM wParam, LPARAM lParam) override;

  static INT_PTR CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  const char* title;
  NPageDialog* next;
};

// The first-version page record (40 bytes): the sheet steps through the page
// array by each record's own size.
struct NPropPage {
  DWORD dwSize;
  DWORD dwFlags;
  HINSTANCE hInstance;
  LPCSTR pszTemplate;
  LPCSTR pszIcon;
  LPCSTR pszTitle;
  DLGPROC pfnDlgProc;
  LPARAM lParam;
  LPFNPSPCALLBACKA pfnCallback;
  UINT* pcRefParent;
};
static_assert(sizeof(NPropPage) == 40, "first-version PROPSHEETPAGE");

// The header and the pages of one sheet, as ExecutePropertySheet hands them on.
struct NPropSheet {
  PROPSHEETHEADERA header;
  NCommon::NBuffer<NPropPage> pages;
};
void BuildPropertySheet(NPropSheet& sheet, const char* caption, NPageDialog* first, NWindow* parent, bool wizard,
                        WORD iconId, NProgram* program);
void ExecutePropertySheet(const char* caption, NPageDialog* first, NWindow* parent, bool wizard, WORD iconId,
                          NProgram* program);

#endif
