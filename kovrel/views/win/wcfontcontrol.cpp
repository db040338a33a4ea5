/*
 * Refills the font list and puts the earlier choice back.
 */
#include "wcfontcontrol.h"

#include "dfontmanager.h"
#include "dpropvalue.h"

void WCFontControl::Load() {
  int kept = GetSelected();
  Send(CB_RESETCONTENT);
  AddEntry("Не определен", -1);
  DFontManager& man = DFontManager::man;
  for (int i = 0; i < man.Count(); ++i) AddEntry(man.GetFont(i)->name, i);
  // From entry number back to font: entry 3 was font 2, entry 0 gives -1.
  Select(kept - 1);
}

void WCFontControl::Select(int font) { Send(CB_SETCURSEL, DPropValue::FontEntry(font, GetCount())); }
