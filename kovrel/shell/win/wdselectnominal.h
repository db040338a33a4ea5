// WDSelectNominal: the modal dialog around a WNominalTable; the chosen record is
// the table's current record when it ends. FSelectNominal runs it for plug-ins.
#ifndef KOVREL_WDSELECTNOMINAL_H
#define KOVREL_WDSELECTNOMINAL_H

#include "ExpKovrel.h"
#include "NDialog.h"
#include "dninfo.h"

class KOV_EXPORT WDSelectNominal : public NDialog {
 public:
  enum { resourceId = 87, tableId = 101, sortId = 102, frameId = 103, previewId = 496, errArguments = 256 };

  // Registers the table class "WNominalTable" the first time; null arguments throw.
  WDSelectNominal(DNInfo* info, const char* caption, DSelectResultEx* result);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDSelectNominal"; }

  DNInfo* info;
  const char* caption;
  DSelectResultEx* result;
};

// IDOK when the user confirmed the current record.
KOV_EXPORT int FSelectNominal(NWindow* parent, DNInfo* info, const char* caption, DSelectResultEx* result);

#endif
