// WDNominal: the modal dialog in which the user picks a record of a parameter
// base (grid WSelectBase) and applies it; PBaseSelect runs it for plug-ins.
#ifndef KOVREL_WDNOMINAL_H
#define KOVREL_WDNOMINAL_H

#include "ExpKovrel.h"
#include "NDialog.h"
#include "pbinfo.h"

class KOV_EXPORT WDNominal : public NDialog {
 public:
  enum {
    resourceId = 90,
    gridId = 602,
    cmHome = 573,
    cmBack = 574,
    cmClear = 610,
    endApplied = 2,
    endCancelled = 3,
    endBack = 4,
    endHome = 6,
    errArguments = 19
  };

  // Registers the grid class "WKovSelectBase" the first time.
  WDNominal(PBInfo* info, DSelectResultEx* result);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDNominal"; }

  PBInfo* info;
  DSelectResultEx* result;
};

// 2 applied, 3 cancelled, 4 back, 6 to the start; a null argument throws.
KOV_EXPORT int PBaseSelect(NWindow* parent, PBInfo* info, DSelectResultEx* result);

#endif
