// The bottom bar's boxes: WDCoord shows the cursor's coordinates (X, Y, Z) and
// its button asks the active window for coordinates (command 103); WDMessage is
// the message line.
#ifndef KOVREL_WDCOORD_H
#define KOVREL_WDCOORD_H

#include "NDialog.h"

class WDCoord : public NDialog {
 public:
  enum { resourceId = 20, xId = 567, yId = 568, zId = 569, askId = 570, askCommand = 103 };
  explicit WDCoord(NWindow* frame);
  // Enter and Escape in the bar close nothing.
  void CmOk() override {}
  void Cancel() override {}
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void Show(double x, double y, double z);

  NWindow* frame;
  NStaticControl x, y, z;
};

class WDMessage : public NDialog {
 public:
  enum { resourceId = 21, textId = 565, margin = 4 };
  WDMessage();
  void CmOk() override {}
  void Cancel() override {}
  // The line keeps the client less the margin on each side.
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  void Show(const char* text);

  NStaticControl text;
};

#endif
