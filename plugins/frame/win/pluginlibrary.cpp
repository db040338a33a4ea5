#include "pluginlibrary.h"

#include <new>

#include "winhtmlbrowser.h"
#include "wframe.h"

namespace kovplugin {
namespace {

// The module's help system until the first request, which builds the help
// object owned by the main frame; no frame then is the object's own error (125).
class DeferredHelp : public NHelpSystem {
 public:
  void ShowContext(int context) override {
    if (NHtmlHelp* h = Help()) h->ShowContext(context);
  }
  void ShowTopic(const char* topic) override {
    if (NHtmlHelp* h = Help()) h->ShowTopic(topic);
  }
  void SetHelpFile(const char* path) override {
    NHelpSystem::SetHelpFile(path);
    if (help) help->SetHelpFile(path);
  }
  // Null when it could not be allocated: help then reaches nothing.
  NHtmlHelp* Help() {
    if (!help) help = new (std::nothrow) NHtmlHelp(GetKovrelWindow(), caption, helpFile);
    return help;
  }
  void Free() {
    delete help;
    help = nullptr;
  }

  NHtmlHelp* help = nullptr;
  const char* caption = nullptr;
};

DeferredHelp deferredHelp;

}  // namespace

NProgram* LibraryProgram(HINSTANCE h) {
  static NProgram program(h, SW_SHOW, "");
  return &program;
}

BOOL LibraryEntry(HINSTANCE h, DWORD reason, const char* page) {
  NProgram* program = LibraryProgram(h);
  if (reason == DLL_PROCESS_ATTACH) {
    // The program object brings a handler of its own; the fresh one replaces it.
    DeleteCurrentErrorHandler();
    SetCurrentProgram(program);
    NCommon::NString path(program->GetFolder());
    path.Append("..\\help\\");
    path.Append(page);
    deferredHelp.NHelpSystem::SetHelpFile(path.Text());
    deferredHelp.caption = page;
    program->SetHelpSystem(&deferredHelp);
  } else if (reason == DLL_PROCESS_DETACH) {
    program->SetHelpSystem(nullptr);
    deferredHelp.Free();
    DeleteCurrentErrorHandler();
  }
  return TRUE;
}

}  // namespace kovplugin
