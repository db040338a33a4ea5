// A splitter that keeps the profile's "pane shown" byte in step with its bar.
#ifndef KOVREL_WSPLITTERWINDOW_H
#define KOVREL_WSPLITTERWINDOW_H

#include <cstdint>

#include "NSplitterWindow.h"

class WSplitterWindow : public NSplitterWindow {
 public:
  explicit WSplitterWindow(HWND h) : NSplitterWindow(h), shown(nullptr) {}

  void AttachShownFlag(uint8_t* flag) { shown = flag; }
  void BarMoved() override;

  uint8_t* shown;  // in the profile; null for none
};

#endif
