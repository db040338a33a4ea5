// WDCreateElement: dialog 51, a new top-level document of a project, made empty,
// as a copy of a prototype picked in the object browser, or by a wizard master.
// The class "Текстовые документы" makes an element-list report instead.
#ifndef KOVREL_WDCREATEELEMENT_H
#define KOVREL_WDCREATEELEMENT_H

#include "KovObj.h"
#include "NDialog.h"

struct DSelectResultEx;

class KOV_EXPORT WDCreateElement : public NDialog {
 public:
  enum { resourceId = 51, nameId = 405, classId = 426, prototypeId = 505, wizardId = 506, classCount = 6 };

  struct ElementClass {
    const char* name;
    const char* prototypeTitle;  // null: no prototype for the class
    int type;
    const char* wizardPath;
  };
  static const ElementClass classes[classCount];

  // Proposes the next free default name of the project.
  WDCreateElement(DProjectPic* project, DContainerPic** result);

  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDCreateElement"; }

  // Program-wide: the class chosen last and the default-name counter.
  static int lastClass;
  static int nameCounter;

  NCommon::NString name;
  NEditControl nameEdit;
  NListBoxControl classList;
  NButtonControl prototypeButton;
  DProjectPic* project;
  DContainerPic** result;

 private:
  bool Validate();
  void CreateFromPrototype();
  void CreateByWizard();
  // Names, pins and inserts the element; *result becomes it.
  void Adopt(DContainerPic* element);
  int Selected();
};

#endif
