// WDMaster: dialog 1 of the pad wizard, the kind and shape of the pad and up to
// five values; OK builds the pad stack into the part. Its choices are the
// library's, so every opening shows the last one's.
#ifndef KOVREL_PLUGIN_WDMASTER_H
#define KOVREL_PLUGIN_WDMASTER_H

#include "NDialog.h"
#include "padstack.h"

class DPrtPic;

class WDMaster : public NDialog {
 public:
  enum { dialogId = 1, kindButtons = 101, shapeButtons = 104, labels = 107, fields = 112 };

  // command names the undo action of the build.
  WDMaster(DPrtPic& part, const char* command);

  void ControlCommand(NControl* control, int code, long lParam) override;
  void InitDialog() override;
  void CmOk() override;

  // Each label with its field shown under its caption, or both hidden.
  void ShowFields();

 private:
  NRadioControl kind;
  NRadioControl shape;
  NStaticControl captions[padValueCount];
  NFloatControl values[padValueCount];
  DPrtPic& part;
  const char* command;
};

#endif
