// WinSymImpMode: the symbol placement mode of a sheet window, which chooses a
// component or a sheet in the object browser and copies fragments with the
// windows' copy iterator.
#ifndef KOVREL_TOOLS_WIN_MWSYMIMP_H
#define KOVREL_TOOLS_WIN_MWSYMIMP_H

#include "dsymimpmode.h"

class NWindow;

class WinSymImpMode : public DSymImpMode {
 public:
  // window: the parent of the browser and the boxes.
  WinSymImpMode(DViewer* viewer, DOwnerPic* document, NWindow* window);

  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override;
  // A component without a symbol or any object but a component or a sheet
  // brings the browser back; a component without a package is warned of.
  bool BrowseObject() override;

  NWindow* window;
};

#endif
