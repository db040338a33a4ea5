// WDRename: renames a document of a project (dialog 47); a name another object
// of the project holds is refused and the dialog stays.
#ifndef KOVREL_WDRENAME_H
#define KOVREL_WDRENAME_H

#include "KovObj.h"
#include "NDialog.h"
#include "NString.h"

class WDRename : public NDialog {
 public:
  enum { resourceId = 47, nameId = 415 };

  // Throws NError 15 "wdrename" without an object.
  explicit WDRename(DOwnerPic* object);

  void CmOk() override;
  const char* GetHelpTopic() override { return "WDRename"; }

  DOwnerPic* object;
  NCommon::NString name;
  NEditControl edit;
  static const char* const takenText;
  static const char* const emptyText;
};

#endif
