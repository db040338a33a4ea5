// NPathControl: the folder field with its browse button.
#include "NPathControl.h"

#include "NDirList.h"

// An edit field paired with a browse button: IsId answers to both ids, and OnCommand opens a
// folder picker for the button and leaves other commands to the edit control.
NPathControl::NPathControl(int id, NDialog* dialog, char* buffer, int size, int pickerDialogId, int pickerTreeId,
                           int browseButtonId, NControl* link)
    : NEditControl(id, dialog, buffer, size, link), pickerDialogId(pickerDialogId), pickerTreeId(pickerTreeId),
      browseButtonId(browseButtonId) {}

bool NPathControl::IsId(int id) { return id == this->id || id == browseButtonId; }

bool NPathControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == browseButtonId) return Browse();
  return NEditControl::OnCommand(wParam, lParam);
}

bool NPathControl::Browse() {
  NDirList picker(pickerDialogId, pickerTreeId);
  // Any result but 1 leaves the text in the field untouched.
  if (picker.Execute(this, currentProgram) != 1) return false;
  SetText(picker.GetPath());
  return true;
}
