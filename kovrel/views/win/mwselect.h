// WinSelectMode: the home mode of the graphic windows. For now it selects
// nothing: it names itself, shows its prompt and cursor, and its right click
// leaves for the last tool.
#ifndef KOVREL_VIEWS_WIN_MWSELECT_H
#define KOVREL_VIEWS_WIN_MWSELECT_H

#include "dmode.h"

class NProcedWindow;

class KOV_EXPORT WinSelectMode : public DMode {
 public:
  enum { command = 106, cursor = 80 };
  // owner: the window the mode belongs to (its menus and dialogs).
  WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner);

  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  NProcedWindow* owner;
};

#endif
