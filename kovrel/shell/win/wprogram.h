// The program object of kovrel.exe: installs its error handler and builds the frame.
#ifndef KOVREL_WPROGRAM_H
#define KOVREL_WPROGRAM_H

#include "NWindow.h"

class WFrame;

class WProgram : public NProgram {
 public:
  WProgram(HINSTANCE h, int nCmdShow, const char* cmdLine) : NProgram(h, nCmdShow, cmdLine) {}
  ~WProgram() override;

  void ShowContext(int context) override;
  bool InitInstance() override;

  // The frame's window class: registered once, lives with the program.
  NWindowClass<WFrame>* frameClass = nullptr;
};

// "Kovrel V10 B061".
extern const char* const kovrelTitle;

#endif
