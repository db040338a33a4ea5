// Loaded modules: the help-system interface, NModule (instance, folder, help),
// NLibrary (a module loaded by name) and NResursString (a string resource).
#ifndef KOVREL_NMODULE_H
#define KOVREL_NMODULE_H

#include <windows.h>

#include <utility>

#include "NDef.h"
#include "NString.h"

class NProgram;

class NHelpSystem {
 public:
  NHelpSystem() { helpFile[0] = 0; }
  virtual ~NHelpSystem() {}
  virtual void ShowContext(int context) = 0;
  virtual void ShowTopic(const char* topic) = 0;
  virtual void SetHelpFile(const char* path);
  const char* GetHelpFile() const { return helpFile; }

 protected:
  char helpFile[260];
};

class NModule {
 public:
  explicit NModule(HINSTANCE h);
  virtual ~NModule() {}
  virtual void ShowContext(int context);
  virtual void ShowTopic(const char* topic);

  HINSTANCE GetInstance() const { return hinstance; }
  const char* GetFolder() const { return folder; }
  NHelpSystem* GetHelpSystem() const { return helpSystem; }
  void SetHelpSystem(NHelpSystem* h) { helpSystem = h; }

  // dst = folder + name; the caller's buffer must hold both.
  void MakePath(char* dst, const char* name) const;
  static void MakePath(const NModule* module, char* dst, const char* name) { module->MakePath(dst, name); }
  void MakePathString(NCommon::NString& dst, const char* name) const;

  HINSTANCE hinstance;
  char folder[260];
  NHelpSystem* helpSystem;
};

class NLibrary : public NModule {
 public:
  explicit NLibrary(const char* fileName);
  ~NLibrary() override;
  NLibrary(const NLibrary&) = delete;
  NLibrary& operator=(const NLibrary&) = delete;
};

struct NResursString {
  NResursString(int id, NProgram* program);
  const char* Text() const { return text; }
  char text[260];
};

// Makes p the current program (resources, dialogs, window classes) and installs
// a fresh default error handler; the previous handler is not deleted.
void SetCurrentProgram(NProgram* p);
void DeleteCurrentErrorHandler();

#endif
