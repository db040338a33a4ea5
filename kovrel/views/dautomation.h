// The two services of the main frame that the modes call: DAutomation sends a
// notification record to the frame (WM_USER+19) and returns its answer, 0 when
// there is no frame; ShowGuideHint hands a guide page name to the guide pane
// (nothing without a frame or for a null name). The shell defines both in the
// program; the views only declare them.
#ifndef KOVREL_VIEWS_DAUTOMATION_H
#define KOVREL_VIEWS_DAUTOMATION_H

#include "kovdef.h"

// The first argument of DAutomation.
enum DAutomationCode {
  ShowPropBox = 2,
  PropChanged = 3,
  GetProps = 4,
  SetProps = 5,
  GetUnitScale = 6,
  PlaceByName = 7,
  PlaceNext = 8,
  RefreshPropBox = 9
};

KOV_EXPORT int DAutomation(int code, int a, int b, void* p);
KOV_EXPORT void ShowGuideHint(const char* page);

#endif
