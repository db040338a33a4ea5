// The help window and its page viewer.
#include "nhhelpwindow.h"

#include <cstdio>
#include <cstring>

namespace {

// Shows help pages in a frame window whose client area is filled by one child viewer. A link goes
// through the response object in OnLink, then Go passes .htm pages to ShowPage and leaves the rest
// to the base viewer. ShowPage sets the caption, reports the page to the system and loads it, or a
// notice when the file is absent. Open has to connect window, viewer and server before a page is
// shown.
HINSTANCE ThisLibrary() {
  HMODULE h = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisLibrary), &h);
  return h;
}

template <class T>
NWindowClass<T>& HelpClass() {
  // Calling HelpModule first constructs the program object before cls, so it is destroyed after
  // the class that was given its address.
  NProgram& module = HelpModule();
  static NWindowClass<T> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0, &module,
                             currentErrorHandler);
  return cls;
}

bool IsFullPath(const char* p) { return p[0] && (p[1] == ':' || (p[0] == '\\' && p[1] == '\\')); }

bool FileThere(const char* path) {
  DWORD a = GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

const char* FileNamePart(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  return name;
}

// The path as page text: the layout reads "&", "<" and ">" as markup.
void AppendEscaped(NCommon::NString& out, const char* text) {
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case '&': out.Append("&amp;"); break;
      case '<': out.Append("&lt;"); break;
      case '>': out.Append("&gt;"); break;
      default: out.Append(p, 1); break;
    }
  }
}

}  // namespace

NProgram& HelpModule() {
  // Our copy of the class library makes its windows and reads its resources here.
  static NProgram module(ThisLibrary(), SW_SHOW, "");
  return module;
}

// ---------------------------------------------------------------- NHHelpPage

void NHHelpPage::OnLink(const char* link) {
  NHelpViewerResponse* response = help && help->system ? help->system->GetResponse() : nullptr;
  const char* to = link;
  if (response) {
    to = response->TranslateLink(to);
    // A null from TranslateLink skips FollowLink and ends the same way as a link taken over.
    if (to) to = response->FollowLink(to);
  }
  if (!to) return;  // taken over by the program
  char copy[260];
  lstrcpynA(copy, to, sizeof copy);
  Go(copy);
}

void NHHelpPage::Go(const char* link) {
  if (!link) return;
  // "#top" stays with the viewer and leaves the caption alone; "pins.htm#top" goes on to ShowPage.
  if (!help || link[0] == '#' || std::strstr(link, ".kvpl") || std::strstr(link, "www.") ||
      !std::strstr(link, ".htm")) {
    NHTextViewer::Go(link);
    return;
  }
  help->ShowPage(link);
}

// ---------------------------------------------------------------- NHHelpWindow

NHHelpWindow::~NHHelpWindow() {
  if (system) system->WindowGone();
}

NHHelpWindow* NHHelpWindow::Open(NHHelpSystem* system, const char* title, NWindow* owner) {
  NProgram& module = HelpModule();
  NHHelpWindow* w = HelpClass<NHHelpWindow>().Create(title, owner, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 80, 60,
                                                     640, 520, &module);
  if (!w) return nullptr;
  w->system = system;
  w->server.SetBase(system->GetFolder());
  w->viewer = HelpClass<NHHelpPage>().Create("", w, WS_CHILD | WS_VISIBLE | WS_VSCROLL, 1, 0, 0, 0, 0, 0, &module);
  if (!w->viewer) {
    // Cleared so that the destructor does not report to the system, whose window pointer is not
    // set until Open returns.
    w->system = nullptr;
    w->Destroy();
    return nullptr;
  }
  w->viewer->help = w;
  w->viewer->SetServer(&w->server);
  // WmSize does nothing while viewer is null, and the viewer was created with zero size, so it is
  // fitted here.
  w->WmSize(0, 0);
  return w;
}

void NHHelpWindow::ShowPage(const char* link) {
  if (!link || !viewer) return;
  char path[260];
  if (IsFullPath(link))
    lstrcpynA(path, link, sizeof path);
  else
    std::snprintf(path, sizeof path, "%s%s", system ? system->GetFolder() : "", link);
  char anchor[260] = "";
  // The file test and the caption need the bare path: "a.htm#b" is split into "a.htm" and "#b".
  if (char* hash = std::strchr(path, '#')) {
    lstrcpynA(anchor, hash, sizeof anchor);
    *hash = 0;
  }
  char caption[600];
  std::snprintf(caption, sizeof caption, "%s - %s", system ? system->GetTitle() : "", FileNamePart(path));
  SetWindowTextA(hWnd, caption);
  bool there = FileThere(path);
  if (system) system->PageShown(path, there);
  if (there) {
    // The qualified call bypasses NHHelpPage::Go, which would send an .htm path straight back here
    // without end.
    viewer->NHTextViewer::Go(path);
    if (anchor[0]) viewer->NHTextViewer::Go(anchor);
    return;
  }
  notice.Assign("<html><body><h3>Страница не найдена</h3><p>Нет страницы справки \"");
  AppendEscaped(notice, path);
  notice.Append("\".</p></body></html>");
  viewer->Show(nullptr);
  viewer->SetText(notice.Text());
}

bool NHHelpWindow::WmSize(WPARAM, LPARAM) {
  if (!viewer) return false;
  int w = 0, h = 0;
  GetClientSize(w, h);
  SetWindowPos(viewer->GetHWND(), nullptr, 0, 0, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

bool NHHelpWindow::WmDestroy() {
  // The viewer holds pages of our server: it goes first.
  if (viewer && IsWindow(viewer->GetHWND())) DestroyWindow(viewer->GetHWND());
  // With viewer null, later WmSize and ShowPage calls return at once.
  viewer = nullptr;
  return false;
}
