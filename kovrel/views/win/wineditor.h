// WinEditor: the in-place text editor of a graphic window, with copy and
// paste through the Windows clipboard as plain text (CF_TEXT).
#ifndef KOVREL_VIEWS_WIN_WINEDITOR_H
#define KOVREL_VIEWS_WIN_WINEDITOR_H

#include <windows.h>

#include "deditor.h"

class KOV_EXPORT WinEditor : public DEditor {
 public:
  // The window owns the clipboard calls; it is not owned here.
  WinEditor(HWND window, const DTextProp& prop, int step, int capacity, const char* text);

  // The selection alone becomes the clipboard's content: a stale block of
  // copied objects must not stay beside it.
  void Copy() override;
  // The first line of CF_TEXT replaces the selection.
  void Paste() override;

  HWND window;
};

#endif
