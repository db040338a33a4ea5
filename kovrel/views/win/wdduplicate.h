// WDDuplicate: the array copy's rows, columns and distances (dialog 23). It
// edits a copy of the values: only OK writes them back, clamped to their range.
#ifndef KOVREL_VIEWS_WIN_WDDUPLICATE_H
#define KOVREL_VIEWS_WIN_WDDUPLICATE_H

#include "NControl.h"
#include "NDialog.h"
#include "dduplicate.h"

class KOV_EXPORT WDDuplicate : public NDialog {
 public:
  enum { resourceId = 23, rowsId = 555, rowsSpinId = 556, columnsId = 557, columnsSpinId = 558, xId = 420, yId = 438 };

  explicit WDDuplicate(DDuplicate& values);
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDDuplicate"; }

  DDuplicate* values;
  DDuplicate edited;
  NNumberControl rows;
  NScrollControl rowsSpin;
  NNumberControl columns;
  NScrollControl columnsSpin;
  NFloatControl x;
  NFloatControl y;
};

#endif
