// The device pin numbers of a fitter's pin list given to a symbol's pins of the
// same names, the supply pins' numbers kept in the symbol's parameter "ЦЕПИ".
#ifndef KOVREL_PLUGIN_PINCORRECTION_H
#define KOVREL_PLUGIN_PINCORRECTION_H

#include "fitterpins.h"

class DSymbolPic;

// The message boxes of the wizard: a text with its caption and an OK button.
class WizardBoxes {
 public:
  virtual void Show(const char* text, const char* caption) = 0;

 protected:
  ~WizardBoxes() = default;
};

// The numbers and "ЦЕПИ" written as one undo action named by command, then the
// report of the signals no pin takes ("Внимание!"); 0, with an error box, when
// there is no symbol.
int ACorrSymPin(const APinList& pins, DSymbolPic* symbol, WizardBoxes& boxes, const char* command);

#endif
