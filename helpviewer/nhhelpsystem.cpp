// NHHelpSystem: the help window's pages by topic and by number.
#include <cstdio>
#include <cstring>

#include "NHHelpSystem.h"
#include "nhhelpwindow.h"

// Turns a topic into a page path and hands it to a help window that is created on first use and
// reused while it is open. The window reports back: PageShown records the page and whether it was
// there, WindowGone clears the pointer, so window has to be tested again after a page is shown.
NHHelpSystem::NHHelpSystem(const char* t, const char* f, NHelpViewerResponse* r, NWindow* o)
    : found(false), response(r), owner(o), window(nullptr) {
  lstrcpynA(title, t ? t : "", sizeof title);
  lstrcpynA(folder, f ? f : "", sizeof folder);
  page[0] = 0;
}

NHHelpSystem::~NHHelpSystem() {
  if (window) {
    NHHelpWindow* w = window;
    // Both links are cut before DestroyWindow, so the dying window does not call WindowGone on
    // this object.
    window = nullptr;
    w->system = nullptr;
    if (IsWindow(w->GetHWND())) DestroyWindow(w->GetHWND());
  }
  delete response;
}

HWND NHHelpSystem::GetWindow() const { return window ? window->hWnd : nullptr; }

NHHelpWindow* NHHelpSystem::OpenWindow() {
  if (!window) window = NHHelpWindow::Open(this, title, owner);
  return window;
}

void NHHelpSystem::ShowContext(int) { ShowTopic("Contens.htm"); }

void NHHelpSystem::ShowTopic(const char* topic) {
  if (!topic || !topic[0]) return;
  char path[260];
  bool full = topic[1] == ':' || (topic[0] == '\\' && topic[1] == '\\');
  // With folder "C:\Help\", "Pins" becomes "C:\Help\Pins.htm", while "Pins.htm#a" already holds
  // ".htm" and gains only the folder.
  if (full)
    lstrcpynA(path, topic, sizeof path);
  else
    std::snprintf(path, sizeof path, "%s%s%s", folder, topic, std::strstr(topic, ".htm") ? "" : ".htm");
  NHHelpWindow* w = OpenWindow();
  if (!w) throw NCommon::NError(0, "NHHelpSystem: не создано окно помощи");
  w->ShowPage(path);
  if (!window) return;  // a page's error may have closed it
  ShowWindow(window->GetHWND(), IsIconic(window->GetHWND()) ? SW_RESTORE : SW_SHOW);
  BringWindowToTop(window->GetHWND());
}

void NHHelpSystem::PageShown(const char* path, bool there) {
  lstrcpynA(page, path ? path : "", sizeof page);
  found = there;
}
