// WDHandRenum: the designator of a placed symbol typed by hand (dialog 48):
// prefix, number and section, edited in the values the caller applies.
#ifndef KOVREL_VIEWS_WIN_WDHANDRENUM_H
#define KOVREL_VIEWS_WIN_WDHANDRENUM_H

#include "NControl.h"
#include "NDialog.h"
#include "dduplicate.h"

class KOV_EXPORT WDHandRenum : public NDialog {
 public:
  enum { resourceId = 48, prefixId = 529, numberId = 407, sectionId = 429, prefixLength = 2 };

  explicit WDHandRenum(DIdentValues& values);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDHandRenum"; }

  DIdentValues& values;
  char prefix[prefixLength + 1];
  NEditControl prefixEdit;
  NNumberControl numberEdit;
  NNumberControl sectionEdit;
};

#endif
