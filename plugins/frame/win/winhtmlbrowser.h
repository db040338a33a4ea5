// The HTML Help pieces every plug-in carries: NHtmlHelp, the help system of the
// plug-in's dialogs (its page in the help window type "NHtmlHelp_2"), and
// NHtmlWindow, a child window that embeds an HTML Help pane.
#ifndef KOVREL_PLUGIN_WINHTMLBROWSER_H
#define KOVREL_PLUGIN_WINHTMLBROWSER_H

#include <windows.h>

#include "NModule.h"
#include "NWindow.h"

typedef HWND(WINAPI* HtmlHelpEntry)(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

// "hhctrl.ocx" is loaded at construction and HTML Help initialised at the first
// display; a missing library or entry throws then (144), and the next request
// tries again.
class NHtmlHelp : public NLibrary, public NHelpSystem {
 public:
  enum { errNoOwner = 125, errNoHtmlHelp = 144 };

  // owner's window calls HTML Help; caption names the help window. A null owner throws.
  NHtmlHelp(NWindow* owner, const char* caption, const char* helpFile);
  ~NHtmlHelp() override;

  // Numbers and bare names are anchors of the page; null is the page itself,
  // "#x" its anchor x; a page name of its own (".htm") goes as it is.
  void ShowContext(int context) override;
  void ShowTopic(const char* topic) override;
  HWND DisplayTopic(const char* topic);

  HtmlHelpEntry entry;
  DWORD_PTR cookie;
  NWindow* owner;
  const char* caption;
};

class NHtmlWindow : public NProcedWindow {
 public:
  enum { errNoHtmlHelp = 37, notifyId = 1010 };

  explicit NHtmlWindow(HWND h);
  ~NHtmlWindow() override;

  void DisplayTopic(const char* topic);
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmNotify(WPARAM wParam, LPARAM lParam) override;
  virtual void OnNavComplete(const char* url) {}
  virtual void OnTrack(const char* url, int action) {}

  HWND pane;
  NLibrary library;
  HtmlHelpEntry entry;
  DWORD_PTR cookie;
};

#endif
