// The program's error handler: the library's guard, and a box for whatever still
// gets through. A failed message never destroys its window: with the frame or the
// project window the open projects would go unasked.
#ifndef KOVREL_KOVERRORHANDLER_H
#define KOVREL_KOVERRORHANDLER_H

#include "NWindow.h"

class KovErrorHandler : public NErrorHandler {
 public:
  bool Process(HWND hwnd, NProcedWindow* window, UINT msg, WPARAM wParam, LPARAM lParam, int* result) override;
};

#endif
