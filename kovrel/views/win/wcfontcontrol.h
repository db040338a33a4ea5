// WCFontControl: the font list of the text bars: "Не определен", then the
// fonts of the global table; entry i + 1 is font i.
#ifndef KOVREL_WCFONTCONTROL_H
#define KOVREL_WCFONTCONTROL_H

#include "wccombocontrol.h"

class WCFontControl : public WCComboControl {
 public:
  WCFontControl(int id, NDialog* dialog) : WCComboControl(id, dialog) {}
  void Load() override;
  void Select(int font);
  // The selected entry number, -1 when none.
  int GetSelected() { return GetCurSel(); }
};

#endif
