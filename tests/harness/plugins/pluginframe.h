// The library frame shared by the test plug-ins and the probe: the library's own
// program object, made the current program of its class-library copy at attach.
#ifndef KOVREL_TEST_PLUGINFRAME_H
#define KOVREL_TEST_PLUGINFRAME_H

#include <windows.h>

#include "NModule.h"
#include "NWindow.h"

namespace kovtest {

inline NProgram* PluginProgram(HINSTANCE h = nullptr) {
  static NProgram program(h, SW_SHOW, "");
  return &program;
}

inline void PluginAttach(HINSTANCE h, DWORD reason) {
  if (reason == DLL_PROCESS_ATTACH) {
    // The program object brings a handler of its own; the fresh one replaces it.
    NProgram* program = PluginProgram(h);
    DeleteCurrentErrorHandler();
    SetCurrentProgram(program);
  }
  if (reason == DLL_PROCESS_DETACH) DeleteCurrentErrorHandler();
}

}  // namespace kovtest

#endif
