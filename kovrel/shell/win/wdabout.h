// The About dialog (52): the program's icon, name and version.
#ifndef KOVREL_WDABOUT_H
#define KOVREL_WDABOUT_H

#include "NDialog.h"

class WDAbout : public NDialog {
 public:
  enum { resourceId = 52 };
  WDAbout() : NDialog(resourceId) {}
};

#endif
