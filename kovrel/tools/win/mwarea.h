// WinAreaMode: the board area mode of a sheet window, which asks for the
// area's board by name (dialog 70) and offers to create a missing one.
#ifndef KOVREL_TOOLS_WIN_MWAREA_H
#define KOVREL_TOOLS_WIN_MWAREA_H

#include "dareamode.h"

class NWindow;

class KOV_EXPORT WinAreaMode : public DAreaMode {
 public:
  // window: the parent of the dialog and the question.
  WinAreaMode(DViewer* viewer, DOwnerPic* sheet, NWindow* window);

  DPlatePic* GetPlate() override;

  NWindow* window;

  static const char* const createQuestion;
};

#endif
