/*
 * Brings the application up: InitInstance installs the error handler first, because the frame's
 * window class is built with it, then creates the frame and runs its Setup. Start-up counts as
 * successful only if the frame still exists after Setup.
 */
#include "wprogram.h"

#include "koverrorhandler.h"
#include "wframe.h"

const char* const kovrelTitle = "Kovrel V10 B061";

WProgram::~WProgram() { delete frameClass; }

void WProgram::ShowContext(int context) {
  if (GetHelpSystem()) GetHelpSystem()->ShowContext(context);
}

bool WProgram::InitInstance() {
  delete currentErrorHandler;
  currentErrorHandler = new KovErrorHandler;
  // The class is kept, so another call reuses it.
  if (!frameClass)
    frameClass = new NWindowClass<WFrame>(nullptr, LoadCursorA(nullptr, IDC_ARROW),
                                          LoadIconA(GetInstance(), MAKEINTRESOURCEA(20)), 0, nullptr, 0, this,
                                          currentErrorHandler);
  WFrame* frame = frameClass->Create(kovrelTitle, nullptr, WS_OVERLAPPEDWINDOW, 0, 0, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, this);
  SetMainWnd(frame);
  if (!frame) return false;
  frame->Setup();
  // A start-up that gave up destroyed the frame.
  if (!GetKovrelWindow()) SetMainWnd(nullptr);
  return GetKovrelWindow() != nullptr;
}
