// WinSelectMode: the select mode of the graphic windows, bound to its window:
// the copy iterator with the net question, the clipboard, the popup menu and
// the window's dialogs.
#ifndef KOVREL_VIEWS_WIN_MWSELECT_H
#define KOVREL_VIEWS_WIN_MWSELECT_H

#include "mselect.h"

class NProcedWindow;

class KOV_EXPORT WinSelectMode : public DSelectMode {
 public:
  // owner: the window the mode belongs to (its menus and dialogs).
  WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner);

  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override;
  // The private block, then a picture (mwselectclip.cpp); failures show a box.
  void CopyClipboard() override;
  bool PasteClipboard() override;
  void PopupMenu() override;
  void Duplicate() override;
  // Dialogs 68 and 48 on the placed symbol the selection begins with.
  void EditParameters() override;
  void Numerate() override;

  NProcedWindow* owner;
};

#endif
