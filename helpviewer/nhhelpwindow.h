// The help window of NHHelpSystem: a top-level window whose client is one
// hypertext viewer; pages come from the help folder, links go through the
// program's response object.
#ifndef KOVREL_NHHELPWINDOW_H
#define KOVREL_NHHELPWINDOW_H

#include "NHHelpSystem.h"
#include "NHTextViewer.h"
#include "NString.h"

class NHHelpWindow;

class NHHelpPage : public NHTextViewer {
 public:
  explicit NHHelpPage(HWND h) : NHTextViewer(h), help(nullptr) {}
  // The response translates the link, then follows it or takes it over.
  void OnLink(const char* link) override;
  // Pages go to the help window (caption, notice); anything else as the viewer does.
  void Go(const char* link) override;

  NHHelpWindow* help;
};

class NHHelpWindow : public NProcedWindow {
 public:
  explicit NHHelpWindow(HWND h) : NProcedWindow(h), system(nullptr), viewer(nullptr) {}
  ~NHHelpWindow() override;

  // Creates the window of the system (owned by owner); null when it cannot be made.
  static NHHelpWindow* Open(NHHelpSystem* system, const char* title, NWindow* owner);
  // A full path or a name in the help folder, with or without an anchor.
  void ShowPage(const char* link);

  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmDestroy() override;

  NHHelpSystem* system;
  NHHelpPage* viewer;
  NHFileServer server;
  NCommon::NString notice;
};

// The library's own program object: its window classes and resources.
NProgram& HelpModule();

#endif
