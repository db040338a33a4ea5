// WDEditParam: the parameter text of a document in one multiline edit.
#ifndef KOVREL_WDEDITPARAM_H
#define KOVREL_WDEDITPARAM_H

#include "KovObj.h"
#include "NDialog.h"
#include "NControl.h"

class KOV_EXPORT WDEditParam : public NDialog {
 public:
  enum { resourceId = 37, editId = 449, programsId = 444 };

  // A null container throws {17, "wdeditparam.cpp"}.
  explicit WDEditParam(DContainerPic* container);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDEditParam"; }

  NControl edit;
  NControl programs;
  DContainerPic* container;
};

// The button 444 of dialog 37 is not offered.
void HideProgramsButton(NControl& button);

#endif
