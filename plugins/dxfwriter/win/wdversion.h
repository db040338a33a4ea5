// WDVersion: the form of the file to write, R12 or R2000 (dialog 10).
#ifndef KOVREL_PLUGINS_DXFWRITER_WDVERSION_H
#define KOVREL_PLUGINS_DXFWRITER_WDVERSION_H

#include "NControl.h"
#include "NDialog.h"

class WDVersion : public NDialog {
 public:
  enum { resourceId = 10, r12Id = 101 };
  // version: 0 R12, 1 R2000; stored by OK only.
  explicit WDVersion(int* version) : NDialog(resourceId), choice(r12Id, this, 2, version) {}

  NRadioControl choice;
};

#endif
