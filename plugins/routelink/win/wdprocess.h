// WDProcess: the modeless progress window of an autorouter command; each step
// adds one line at the end of its list.
#ifndef KOVREL_ROUTELINK_WDPROCESS_H
#define KOVREL_ROUTELINK_WDPROCESS_H

#include "NDialog.h"

class WDProcess : public NDialog {
 public:
  enum { resource = 10, listId = 101 };
  WDProcess() : NDialog(resource) {}
  void Add(const char* line);
  // The command closes the window when it ends: Enter and Esc do not.
  void CmOk() override {}
  void Cancel() override {}
};

#endif
