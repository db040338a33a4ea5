// WDEnterCoord: the coordinate entry of the graphic windows (dialog 46), on the
// values shared by all of them; the digit that opened it starts the X field.
#ifndef KOVREL_WDENTERCOORD_H
#define KOVREL_WDENTERCOORD_H

#include "NDialog.h"
#include "dcoordentry.h"

class WDEnterCoord : public NDialog {
 public:
  enum { resourceId = 46, xId = 420, yId = 438, relativeId = 447 };

  // first: the character typed, 0 for none.
  explicit WDEnterCoord(DCoordEntry* entry, char first = 0);

  void InitDialog() override;
  const char* GetHelpTopic() override { return "WDEnterCoord"; }

  DCoordEntry* entry;
  char first;
  NFloatControl x, y;
  NCheckControl relative;
};

#endif
