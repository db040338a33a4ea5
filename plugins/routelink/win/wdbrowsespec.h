// WDBrowseSpec: where the autorouter lives, typed or browsed (dialog 12).
#ifndef KOVREL_ROUTELINK_WDBROWSESPEC_H
#define KOVREL_ROUTELINK_WDBROWSESPEC_H

#include "NControl.h"
#include "NDialog.h"

class WDBrowseSpec : public NDialog {
 public:
  enum { resource = 12, pathId = 103, browseId = 104 };
  // path (260 characters) is shown and written back by OK only.
  explicit WDBrowseSpec(char* path) : NDialog(resource), edit(pathId, this, path, 260), browse(browseId, this) {}
  void ControlCommand(NControl* control, int code, long lParam) override;

  NEditControl edit;
  NButtonControl browse;
};

#endif
