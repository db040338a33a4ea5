/*
 * Binds the controls to the entry; the opening character goes into X after the base set-up, which
 * could otherwise overwrite it.
 */
#include "wdentercoord.h"

WDEnterCoord::WDEnterCoord(DCoordEntry* entry, char first)
    : NDialog(resourceId), entry(entry), first(first), x(xId, this, &entry->x), y(yId, this, &entry->y),
      relative(relativeId, this, &entry->relative) {}

void WDEnterCoord::InitDialog() {
  NDialog::InitDialog();
  if (first) {
    char text[2] = {first, 0};
    x.SetText(text);
  }
}
