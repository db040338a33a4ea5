// A text document whose body is RTF, edited in the system's rich-edit control.
// Typed text lives in the control until it is written back into the body: on save,
// on the commit before any save of the project, and when the tab is left.
#ifndef KOVREL_WRTFWINDOW_H
#define KOVREL_WRTFWINDOW_H

#include "wobjectwindow.h"

class DTextDocPic;

class WRTFWindow : public WObjectWindow {
 public:
  enum { menuId = 5, popupId = 7, controlId = 1 };

  explicit WRTFWindow(HWND h);

  NControlBar* GetControlBar() override { return bar; }
  NOwnedMenu* GetMenu() override;
  NOwnedMenu* GetPopupMenu() override;
  DBasePic* GetObject() override;
  void SetObject(DBasePic* object) override;
  DBHistory* GetExportList() override { return nullptr; }
  DBHistory* GetImportList() override { return nullptr; }
  void Deactivate() override;

  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmNotify(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;

  // The control's text into the document's body, as RTF.
  void WriteBack();
  HWND GetControl() { return control.GetHWND(); }

  DTextDocPic* document;
  NWindow control;
  bool loading;  // the control's change notes while a body streams in are no edits

  static NControlBar* bar;
};

#endif
