// WDMask: which objects the selection leaves alone (components, nets,
// graphics), the three mask flags of the profile's environment block.
#ifndef KOVREL_VIEWS_WIN_WDMASK_H
#define KOVREL_VIEWS_WIN_WDMASK_H

#include "NControl.h"
#include "NDialog.h"
#include "kovdef.h"

struct DEnvir;

class KOV_EXPORT WDMask : public NDialog {
 public:
  enum { resourceId = 35, componentsId = 403, netsId = 431, graphicsId = 457 };
  explicit WDMask(DEnvir* envir);
  const char* GetHelpTopic() override { return "WDMask"; }

  NCheckControl components, nets, graphics;
};

#endif
