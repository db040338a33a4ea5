/*
 * Edits a symbol's prefix, number and section. The number fields are bound straight to the
 * caller's values, while the prefix goes through a local buffer that CmOk copies back.
 */
#include "wdhandrenum.h"

#include <algorithm>
#include <cstdio>

WDHandRenum::WDHandRenum(DIdentValues& values)
    : NDialog(resourceId), values(values), prefixEdit(prefixId, this, prefix, sizeof prefix),
      numberEdit(numberId, this, &values.number, 0, DIdentValues::maxNumber),
      sectionEdit(sectionId, this, &values.section, 0, DIdentValues::maxNumber) {
  // Keeps at most two characters plus the terminator: "ABC" becomes "AB".
  std::snprintf(prefix, sizeof prefix, "%s", values.prefix.Text());
}

void WDHandRenum::InitDialog() {
  prefixEdit.Send(EM_LIMITTEXT, prefixLength);
  NDialog::InitDialog();
}

// Typed numbers outside the range are taken as its nearest end.
void WDHandRenum::CmOk() {
  StoreControls();
  values.prefix = prefix;
  values.number = std::clamp(values.number, 0, static_cast<int>(DIdentValues::maxNumber));
  values.section = std::clamp(values.section, 0, static_cast<int>(DIdentValues::maxNumber));
  End(IDOK);
}
