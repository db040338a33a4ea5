// The help library's help system: one top-level help window on the hypertext
// viewer that shows the pages of a help folder. The program's response object
// translates every link before it is followed and may take a link over.
#ifndef KOVREL_NHHELPSYSTEM_H
#define KOVREL_NHHELPSYSTEM_H

#include <windows.h>

#include "NModule.h"

class NWindow;

#ifdef HELPVIEWER_BUILD
#define HELPVIEWER_API __declspec(dllexport)
#else
#define HELPVIEWER_API __declspec(dllimport)
#endif

class NHelpViewerResponse {
 public:
  virtual ~NHelpViewerResponse() {}
  // The link to go on with (the link itself when there is nothing to change).
  virtual const char* TranslateLink(const char* link) = 0;
  // The link the help window follows; null when the program took it over.
  virtual const char* FollowLink(const char* link) = 0;
};

class NHHelpWindow;

class NHHelpSystem : public NHelpSystem {
 public:
  // title: the help window's caption; folder: the help pages' folder with its
  // final "\"; response: owned, may be null; owner: of the help window, may be null.
  HELPVIEWER_API NHHelpSystem(const char* title, const char* folder, NHelpViewerResponse* response, NWindow* owner);
  // Destroys the help window and the response.
  HELPVIEWER_API ~NHHelpSystem() override;

  // Every number shows the contents page "Contens.htm".
  HELPVIEWER_API void ShowContext(int context) override;
  // A full path as it is; a bare name is a page of the help folder (".htm" added
  // when the name has none). A page that is not there shows a notice naming it.
  HELPVIEWER_API void ShowTopic(const char* topic) override;

  // The help window, null before the first page and after it was closed.
  HELPVIEWER_API HWND GetWindow() const;
  // The path of the page shown last ("" before the first) and whether it was there.
  const char* GetPage() const { return page; }
  bool PageFound() const { return found; }
  const char* GetTitle() const { return title; }
  const char* GetFolder() const { return folder; }
  NHelpViewerResponse* GetResponse() const { return response; }
  NWindow* GetOwner() const { return owner; }

  // Called by the help window.
  void PageShown(const char* path, bool there);
  void WindowGone() { window = nullptr; }

 private:
  NHHelpSystem(const NHHelpSystem&) = delete;
  NHHelpSystem& operator=(const NHHelpSystem&) = delete;
  NHHelpWindow* OpenWindow();

  char title[260];
  char folder[260];
  char page[260];
  bool found;
  NHelpViewerResponse* response;
  NWindow* owner;
  NHHelpWindow* window;
};

#endif
