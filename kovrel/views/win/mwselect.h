// WinSelectMode: the select mode of the graphic windows. Until the clipboard
// and the window's dialogs exist its seven window slots do nothing and it
// gives no copy iterator, so a Ctrl-drag fails with the mode's own text.
#ifndef KOVREL_VIEWS_WIN_MWSELECT_H
#define KOVREL_VIEWS_WIN_MWSELECT_H

#include "mselect.h"

class NProcedWindow;

class KOV_EXPORT WinSelectMode : public DSelectMode {
 public:
  // owner: the window the mode belongs to (its menus and dialogs).
  WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner);

  // Dialogs 68 and 48 on the placed symbol the selection begins with.
  void EditParameters() override;
  void Numerate() override;

  NProcedWindow* owner;
};

#endif
