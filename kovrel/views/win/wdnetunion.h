// WDNetUnion: how the nets of inserted copies are named (keep, rename the
// default XN names only, rename all), and whether to ask again.
#ifndef KOVREL_VIEWS_WIN_WDNETUNION_H
#define KOVREL_VIEWS_WIN_WDNETUNION_H

#include "NControl.h"
#include "NDialog.h"
#include "kovdef.h"

struct DEnvir;

class KOV_EXPORT WDNetUnion : public NDialog {
 public:
  enum { resourceId = 39, keepId = 499, noAskId = 460 };
  explicit WDNetUnion(DEnvir* envir);
  const char* GetHelpTopic() override { return "WDNetUnion"; }

  NRadioControl mode;
  NCheckControl noAsk;
};

#endif
