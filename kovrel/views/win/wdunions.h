// WDUnions: the unit factor of a graphic window (dialog 36), world units per
// user unit; a factor of 0 or less is refused.
#ifndef KOVREL_WDUNIONS_H
#define KOVREL_WDUNIONS_H

#include "NDialog.h"

class WDUnions : public NDialog {
 public:
  enum { resourceId = 36, factorId = 425 };

  explicit WDUnions(double* unitFactor);

  void CmOk() override;
  const char* GetHelpTopic() override { return "WDUnions"; }

  NFloatControl factor;
  static const char* const refusal;
};

#endif
