/*
 * Shows HTML Help topics in two ways: NHtmlHelp in a separate help window, NHtmlWindow in a pane
 * inside its own window. Finding HtmlHelpA, initialising it and registering the window type wait
 * for the first DisplayTopic; a set entry marks them as begun. Each request then names the
 * registered type after the topic, which directs it to that window. The cookie received at
 * initialisation goes back through CloseHelp on destruction.
 */
#include "winhtmlbrowser.h"

#include <htmlhelp.h>

#include <cstdio>
#include <cstring>

#include "NString.h"

using NCommon::NError;

namespace {

const char kModule[] = "winhtmlbrowser";
const char helpLibrary[] = "hhctrl.ocx";
const char helpType[] = "NHtmlHelp_2";
const char windowType[] = "NHtmlWindow_1";

static_assert(sizeof(HH_WINTYPE) == 196, "the window type record HTML Help expects");

// The window type records and the topic texts: one of each per plug-in.
HH_WINTYPE helpRecord;
HH_WINTYPE windowRecord;
NCommon::NString helpText;
NCommon::NString windowText;

// Runs within the base class initialiser, so a null owner throws before the library is loaded.
const char* CheckedOwner(NWindow* owner) {
  if (!owner) throw NError(NHtmlHelp::errNoOwner, kModule);
  return helpLibrary;
}

// A number or a bare name such as "Contens": an anchor of the page, since HTML
// Help alone would look for a file of that name.
bool IsAnchorName(const char* topic) { return *topic && !std::strpbrk(topic, ".\\/:#"); }

void FillHelpRecord(const char* caption) {
  std::memset(&helpRecord, 0, sizeof helpRecord);
  helpRecord.cbStruct = sizeof helpRecord;
  helpRecord.pszType = helpType;
  // HTML Help heeds an optional member only when its flag is here, so a newly filled field may
  // need one too.
  helpRecord.fsValidMembers = HHWIN_PARAM_PROPERTIES | HHWIN_PARAM_STYLES | HHWIN_PARAM_TB_FLAGS;
  helpRecord.fsWinProperties = HHWIN_PROP_TRI_PANE | HHWIN_PROP_TRACKING;
  helpRecord.pszCaption = caption;
  helpRecord.rcWindowPos = {-1, -1, -1, -1};
  helpRecord.fsToolBarFlags =
      HHWIN_BUTTON_EXPAND | HHWIN_BUTTON_BACK | HHWIN_BUTTON_OPTIONS | HHWIN_BUTTON_PRINT | HHWIN_BUTTON_JUMP1;
  helpRecord.idNotify = NHtmlWindow::notifyId;
  helpRecord.pszJump1 = "Путеводитель";
  helpRecord.pszJump2 = "Путеводитель";
  helpRecord.pszUrlJump1 = "";
}

void FillWindowRecord(HWND caller) {
  std::memset(&windowRecord, 0, sizeof windowRecord);
  windowRecord.cbStruct = sizeof windowRecord;
  windowRecord.pszType = windowType;
  windowRecord.fsValidMembers = HHWIN_PARAM_PROPERTIES | HHWIN_PARAM_STYLES | HHWIN_PARAM_RECT;
  // Tracking makes HTML Help send the HHN_TRACK notifications that WmNotify handles, marked with
  // idNotify.
  windowRecord.fsWinProperties =
      HHWIN_PROP_TRACKING | HHWIN_PROP_NODEF_STYLES | HHWIN_PROP_NODEF_EXSTYLES | HHWIN_PROP_NOTITLEBAR;
  windowRecord.pszCaption = "Primer";
  windowRecord.dwStyles = WS_CHILD | WS_VISIBLE | WS_BORDER;
  windowRecord.rcWindowPos = {0, 0, 600, 400};
  windowRecord.hwndCaller = caller;
  windowRecord.idNotify = NHtmlWindow::notifyId;
}

// A null library gives a null entry, which both DisplayTopic methods turn into errNoHtmlHelp.
HtmlHelpEntry FindEntry(HINSTANCE library) {
  if (!library) return nullptr;
  return reinterpret_cast<HtmlHelpEntry>(reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA")));
}

// A null entry means HTML Help was never initialised, so there is nothing to undo. HH_UNINITIALIZE
// has to be the last call, after the windows are closed.
void CloseHelp(HtmlHelpEntry entry, HWND caller, DWORD_PTR cookie) {
  if (!entry) return;
  entry(caller, nullptr, HH_CLOSE_ALL, 0);
  entry(caller, nullptr, HH_UNINITIALIZE, cookie);
}

}  // namespace

NHtmlHelp::NHtmlHelp(NWindow* owner, const char* caption, const char* helpFile)
    : NLibrary(CheckedOwner(owner)), entry(nullptr), cookie(0), owner(owner), caption(caption) {
  SetHelpFile(helpFile);
  if (hinstance) DisableThreadLibraryCalls(hinstance);
}

// The owner may be in its destructor by now (the frame frees its plug-ins last):
// its handle field is still there.
NHtmlHelp::~NHtmlHelp() { CloseHelp(entry, owner->hWnd, cookie); }

// A context number is shown as an anchor of the help page: 125 becomes "#125" after helpFile.
void NHtmlHelp::ShowContext(int context) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", context);
  ShowTopic(number);
}

// "Contens" and "#Contens" both lead to that anchor of helpFile, "a.htm" replaces the page
// altogether, and null shows helpFile itself.
void NHtmlHelp::ShowTopic(const char* topic) {
  NCommon::NString text(helpFile);
  if (topic && (*topic == '#' || IsAnchorName(topic))) {
    if (*topic != '#') text.Append("#");
    text.Append(topic);
  } else if (topic) {
    text.Assign(topic);
  }
  DisplayTopic(text.Text());
}

HWND NHtmlHelp::DisplayTopic(const char* topic) {
  HWND caller = owner->GetHWND();
  if (!entry) {
    HtmlHelpEntry found = FindEntry(hinstance);
    if (!found) throw NError(errNoHtmlHelp, kModule);
    entry = found;
    entry(caller, nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&cookie));
    FillHelpRecord(caption);
    entry(caller, nullptr, HH_SET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(&helpRecord));
  }
  helpText.Assign(topic ? topic : "");
  // The text after ">" selects the window type: "a.htm" becomes "a.htm>NHtmlHelp_2".
  helpText.Append(">");
  helpText.Append(helpType);
  return entry(caller, helpText.Text(), HH_DISPLAY_TOPIC, 0);
}

NHtmlWindow::NHtmlWindow(HWND h) : NProcedWindow(h), pane(nullptr), library(helpLibrary), entry(nullptr), cookie(0) {}

NHtmlWindow::~NHtmlWindow() { CloseHelp(entry, hWnd, cookie); }

void NHtmlWindow::DisplayTopic(const char* topic) {
  if (!entry) {
    HtmlHelpEntry found = FindEntry(library.hinstance);
    if (!found) throw NError(errNoHtmlHelp, kModule);
    entry = found;
    entry(hWnd, nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&cookie));
    FillWindowRecord(hWnd);
    entry(hWnd, nullptr, HH_SET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(&windowRecord));
  }
  windowText.Assign(topic ? topic : "");
  windowText.Append(">");
  windowText.Append(windowType);
  HWND shown = entry(hWnd, windowText.Text(), HH_DISPLAY_TOPIC, 0);
  // Only the first window shown is taken as the pane. It is fitted at once, since WmSize calls
  // made before this did nothing.
  if (!pane && shown) {
    pane = shown;
    WmSize(0, 0);
  }
}

// The arguments are unused: the size comes from the client area, which is why DisplayTopic can
// pass zeros.
bool NHtmlWindow::WmSize(WPARAM, LPARAM) {
  if (!pane) return false;
  RECT r;
  GetClientRect(hWnd, &r);
  SetWindowPos(pane, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  return true;
}

// Both notification records begin with an NMHDR, so the sender and code are checked before lParam
// is cast to either.
bool NHtmlWindow::WmNotify(WPARAM, LPARAM lParam) {
  NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
  if (!nm || nm->idFrom != notifyId) return false;
  if (nm->code == static_cast<UINT>(HHN_TRACK)) {
    HHNTRACK* track = reinterpret_cast<HHNTRACK*>(lParam);
    OnTrack(track->pszCurUrl, track->idAction);
  } else if (nm->code == static_cast<UINT>(HHN_NAVCOMPLETE)) {
    OnNavComplete(reinterpret_cast<HHN_NOTIFY*>(lParam)->pszUrl);
  }
  return false;
}
