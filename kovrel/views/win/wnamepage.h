// The page of a document whose own window is not there yet: it shows the name.
#ifndef KOVREL_WNAMEPAGE_H
#define KOVREL_WNAMEPAGE_H

#include "wobjectwindow.h"

class WNamePage : public WObjectWindow {
 public:
  explicit WNamePage(HWND h) : WObjectWindow(h), object(nullptr) {}

  NOwnedMenu* GetPopupMenu() override { return nullptr; }
  DBasePic* GetObject() override { return object; }
  void SetObject(DBasePic* o) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;

  DBasePic* object;
};

#endif
