// WDEditRemark: a project's remark in the parameter dialog's edit.
#ifndef KOVREL_WDEDITREMARK_H
#define KOVREL_WDEDITREMARK_H

#include "KovObj.h"
#include "NDialog.h"
#include "NControl.h"

class KOV_EXPORT WDEditRemark : public NDialog {
 public:
  enum { resourceId = 37, editId = 449, programsId = 444 };

  // The pointer is kept and written through in CmOk, so the string has to outlive the dialog; null
  // throws NError(0, "WDEditRemark") from the constructor.
  explicit WDEditRemark(NCommon::NString* remark);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDEditRemark"; }

  NControl edit;
  NControl programs;
  NCommon::NString* remark;
};

#endif
