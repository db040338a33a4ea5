// NPathControl: an edit for a folder path whose companion button opens the
// folder picker; the chosen folder replaces the edit's text.
#ifndef KOVREL_NPATHCONTROL_H
#define KOVREL_NPATHCONTROL_H

#include "NControl.h"

class NPathControl : public NEditControl {
 public:
  NPathControl(int id, NDialog* dialog, char* buffer, int size, int pickerDialogId, int pickerTreeId,
               int browseButtonId, NControl* link = nullptr);

  // Its own id and the browse button's, so that the button's command comes here.
  bool IsId(int id) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Runs the folder picker; true when a folder was chosen.
  bool Browse();

  int pickerDialogId;
  int pickerTreeId;
  int browseButtonId;
};

#endif
