// WDPBase: the modal dialog in which the user maintains a parameter base
// (grid WControlBase); PBaseControl runs it for plug-ins.
#ifndef KOVREL_WDPBASE_H
#define KOVREL_WDPBASE_H

#include "NDialog.h"
#include "pbinfo.h"

class KOV_EXPORT WDPBase : public NDialog {
 public:
  enum { resourceId = 89, gridId = 602, errArguments = 41 };

  // Registers the grid class "WKovControlBase" the first time.
  explicit WDPBase(PBInfo* info);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDPBase"; }

  PBInfo* info;
};

// The dialog's end code; a null argument throws.
KOV_EXPORT int PBaseControl(NWindow* parent, PBInfo* info);

#endif
