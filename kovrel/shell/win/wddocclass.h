// WDDocClass: dialog 29, the kind of text document (element-list report) to make.
#ifndef KOVREL_WDDOCCLASS_H
#define KOVREL_WDDOCCLASS_H

#include "NDialog.h"
#include "kovdef.h"

class KOV_EXPORT WDDocClass : public NDialog {
 public:
  enum { resourceId = 29, listId = 509 };

  // kind: -1 for none chosen yet; after OK the chosen kind.
  explicit WDDocClass(int* kind);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDDocClass"; }

  NListBoxControl list;
  int* kind;
};

#endif
