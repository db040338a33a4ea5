// WDSelectObject: picks one object of a type from an owner's children by name,
// with a preview of the selected document.
#ifndef KOVREL_WDSELECTOBJECT_H
#define KOVREL_WDSELECTOBJECT_H

#include "KovObj.h"
#include "NDialog.h"
#include "NString.h"

class KOV_EXPORT WDSelectObject : public NDialog {
 public:
  enum { resourceId = 70, labelId = 462, editId = 421, listId = 439, previewId = 539 };

  WDSelectObject(DOwnerPic* owner, int type, NCommon::NString* result, const char* label);

  void InitDialog() override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  const char* GetHelpTopic() override { return "WDSelectObject"; }

  DOwnerPic* owner;
  int type;
  NCommon::NString* result;
  const char* labelText;
  DBasePic* previewed;
  NStaticControl label;
  NEditControl edit;
  NListBoxControl list;
  NControl preview;
};

#endif
