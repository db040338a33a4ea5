// WDSelect: dialog 40 "Выбор шаблона", the template chooser. Its list's
// selection is the chosen template, kept for the next opening.
#ifndef KOVREL_PLUGIN_WDSELECT_H
#define KOVREL_PLUGIN_WDSELECT_H

#include "NDialog.h"

class WDSelect : public NDialog {
 public:
  enum { dialogId = 40, listId = 101, pictureId = 102 };

  WDSelect();

  void ControlCommand(NControl* control, int code, long lParam) override;
  void InitDialog() override;
  const char* GetHelpTopic() override { return "WDSelect"; }
  bool WmDestroy() override;

 private:
  void ShowPicture();

  NListBoxControl list;
};

// The picture of template index (a bitmap of the plug-in) shown in control id
// of the dialog; the one shown before is freed. Freed with the dialog by
// ShowTemplatePicture(dialog, id, -1).
void ShowTemplatePicture(HWND dialog, int id, int index);

#endif
