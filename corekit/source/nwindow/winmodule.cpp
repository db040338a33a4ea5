// Modules, libraries, the help-system interface and the current-program switch.
#include <cstring>

#include "NModule.h"
#include "NWindow.h"

// Gives a module its folder, its optional help system and the building of paths beside it, and
// lets a library be loaded for as long as an object lives. The switch of the current program
// creates an error handler along with it, which DeleteCurrentErrorHandler removes.
void NHelpSystem::SetHelpFile(const char* path) {
  if (!path) path = "";
  lstrcpynA(helpFile, path, sizeof helpFile);
}

NModule::NModule(HINSTANCE h) : hinstance(h), helpSystem(nullptr) {
  char name[MAX_PATH + 1] = {0};
  DWORD n = GetModuleFileNameA(h, name, MAX_PATH);
  if (n > MAX_PATH) n = MAX_PATH;
  name[n] = 0;
  char* slash = std::strrchr(name, '\\');
  if (slash) slash[1] = 0;
  lstrcpynA(folder, name, sizeof folder);
}

void NModule::ShowContext(int context) {
  if (helpSystem) helpSystem->ShowContext(context);
}

void NModule::ShowTopic(const char* topic) {
  if (helpSystem) helpSystem->ShowTopic(topic);
}

void NModule::MakePath(char* dst, const char* name) const {
  // No size is passed, so dst must have room for the folder, the name and the terminating zero.
  std::strcpy(dst, folder);
  if (name) std::strcat(dst, name);
}

void NModule::MakePathString(NCommon::NString& dst, const char* name) const {
  dst.Assign(folder);
  if (name) dst.Append(name);
}

// When there is no name or the load fails, the base gets a null handle, for which the system
// reports the path of the running program.
NLibrary::NLibrary(const char* fileName) : NModule(fileName ? LoadLibraryA(fileName) : nullptr) {}

NLibrary::~NLibrary() {
  if (hinstance) FreeLibrary(hinstance);
}

void SetCurrentProgram(NProgram* p) {
  currentProgram = p;
  currentErrorHandler = new NErrorHandler;
}

void DeleteCurrentErrorHandler() {
  delete currentErrorHandler;
  currentErrorHandler = nullptr;
}
