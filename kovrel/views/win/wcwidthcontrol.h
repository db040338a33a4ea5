// WCWidthControl: an editable length box whose list is the program's width
// history; its spin steps by the profile's width or text-height step.
#ifndef KOVREL_WCWIDTHCONTROL_H
#define KOVREL_WCWIDTHCONTROL_H

#include "wccombocontrol.h"

class WCWidthControl : public WCComboControl {
 public:
  enum Step { widthStep, heightStep };
  WCWidthControl(int id, NDialog* dialog, Step step) : WCComboControl(id, dialog), step(step) {}
  void Load() override;
  void Next() override;
  void Prev() override;
  // A negative value shows "-".
  void ShowWidth(double v);
  void RememberWidth(double v);
  // Remembers the shown value unless the box shows "-" or no length above 0.
  void RememberShown();

  Step step;

 private:
  double StepValue();
};

#endif
