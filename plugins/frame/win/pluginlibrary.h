// The frame of a plug-in library: its own program object (its dialogs, bitmaps
// and strings load from the plug-in file), its help page and its one master.
//
// A plug-in's entry file in short:
//   KOV_PLUGIN_LIBRARY("routehelp.htm")            // DllEntryPoint and DllMain
//   KOV_PLUGIN_ENTRY { AddMaster<RouteMaster>(module, masters, __LINE__, "routelink"); }
// The help page is "<plug-in folder>..\help\<page>", the program's help folder.
#ifndef KOVREL_PLUGIN_PLUGINLIBRARY_H
#define KOVREL_PLUGIN_PLUGINLIBRARY_H

#include <windows.h>

#include "ExpKovrel.h"
#include "NModule.h"
#include "NWindow.h"

namespace kovplugin {

// The library's program object, built from the instance on the first call.
NProgram* LibraryProgram(HINSTANCE h);
// The work of DllEntryPoint; 1 for every call. Attach makes the program current
// with a fresh error handler and gives it the page's help, whose help object is
// built at the first request: nothing is loaded or thrown under the loader lock.
// Detach deletes the help object and the error handler.
BOOL LibraryEntry(HINSTANCE h, DWORD reason, const char* page);

}  // namespace kovplugin

// The work of DGetLibraryInfo: a null module is refused with the entry's source
// line and the plug-in's name; the one master is built on the first call and
// added at every call (the list does not own it).
template <class Master>
void AddMaster(NModule* module, NCommon::NPointerVector<DBMaster>& masters, int line, const char* name) {
  if (!module) throw NCommon::NError(line, name);
  static Master master;
  masters.Add(&master);
}

// DllEntryPoint, exported, and DllMain, through which the C runtime calls it
// after its own set-up.
#define KOV_PLUGIN_LIBRARY(page)                                                                  \
  extern "C" __declspec(dllexport) BOOL WINAPI DllEntryPoint(HINSTANCE h, DWORD reason, LPVOID) { \
    return kovplugin::LibraryEntry(h, reason, page);                                              \
  }                                                                                               \
  extern "C" BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID reserved) {                    \
    return DllEntryPoint(h, reason, reserved);                                                    \
  }

#endif
