// NDialog: a dialog box on a template of the current program, with its list of
// bound controls, and DlgFun, the one dialog procedure of every dialog.
#ifndef KOVREL_NDIALOG_H
#define KOVREL_NDIALOG_H

#include "NControl.h"
#include "NWindow.h"

NKIT_PLUGIN_EXPORT INT_PTR CALLBACK DlgFun(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

class NDialog : public NProcedWindow {
 public:
  explicit NDialog(int resourceId);
  // The controls are members of the derived dialog: nothing is deleted here.
  ~NDialog() override {}

  bool PreTranslateMessage(MSG* msg) override;
  void SetResult(int value) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmHScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmNotify(WPARAM wParam, LPARAM lParam) override;
  bool WmHelp(WPARAM wParam, LPARAM lParam) override;

  virtual bool NotifyControl(NControl* control, NMHDR* nm);
  // A hook for every item command, notification and scroll.
  virtual void ControlCommand(NControl* control, int code, long lParam) {}
  virtual void InitDialog() { LoadControls(); }
  virtual void Changed() {}
  virtual void CmOk();
  virtual void Cancel();
  virtual void Help();
  virtual bool DialogProc(UINT msg, WPARAM wParam, LPARAM lParam);
  virtual int GetHelpId() { return resourceId; }
  virtual const char* GetHelpTopic() { return nullptr; }

  // Modal: 1 after OK, 0 after Cancel or an error.
  int Execute(NWindow* parent, NProgram* program);
  // Modeless: the object lives on the heap and is deleted with its window.
  void Create(NWindow* parent, NProgram* program);
  void Insert(NControl* control);
  void LoadControls();
  void StoreControls();
  void End(int result);

  bool IsModeless() const { return modeless; }
  NControl* FindControl(int id);
  int GetResourceId() const { return resourceId; }

  int resourceId;
  NControl* controls;  // the last constructed control first
  bool modeless;
};

// The guarded dialog call shared by DlgFun and the property pages: errors end a
// modal dialog and are shown; a modeless one shows them and stays usable.
INT_PTR GuardedDialogCall(NDialog* dialog, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool init);

#endif
