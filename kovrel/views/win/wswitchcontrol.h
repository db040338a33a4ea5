// The switch-button group of the property boxes.
#ifndef KOVREL_WSWITCHCONTROL_H
#define KOVREL_WSWITCHCONTROL_H

#include "NToolButton.h"

class WSwitchControl : public NToolButtonWindow {
 public:
  explicit WSwitchControl(HWND h) : NToolButtonWindow(h) {}
};

#endif
