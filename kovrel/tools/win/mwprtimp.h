// WinPrtImpMode: the part insertion mode of a board window, which chooses a
// part or a board in the object browser and copies fragments with the
// windows' copy iterator.
#ifndef KOVREL_TOOLS_WIN_MWPRTIMP_H
#define KOVREL_TOOLS_WIN_MWPRTIMP_H

#include "dprtimpmode.h"

class NWindow;

class WinPrtImpMode : public DPrtImpMode {
 public:
  // window: the parent of the browser and the boxes.
  WinPrtImpMode(DViewer* viewer, DOwnerPic* document, NWindow* window);

  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override;
  // Any object but a part or a board brings the browser back.
  bool BrowseObject() override;

  NWindow* window;
};

#endif
