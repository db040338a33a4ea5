// Windows of another process, reached as a user (or a screen reader) would: texts
// by WM_GETTEXT, controls by id path or class, buttons, edits and lists by their
// messages. Texts are Windows-1251 bytes. Messages are sent with a time limit, so
// a hung program never hangs the test; actions that may open a modal window are
// posted, not sent.
#ifndef KOVREL_TEST_KOVREMOTE_H
#define KOVREL_TEST_KOVREMOTE_H

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kovtest {

// The limit for one sent message.
constexpr int remoteMessageMs = 5000;

// The window's text through WM_GETTEXT (empty for a null or dead window).
std::string RemoteText(HWND w);
std::string RemoteClass(HWND w);

// Follows a path of control ids from root: each step takes the first
// descendant (at any depth) with that id, so {21, 565} is static 565 inside
// the child dialog 21. Null when a step finds nothing.
HWND ChildByIds(HWND root, std::initializer_list<int> ids);
// The index-th descendant of root (depth first) of the window class.
HWND ChildByClass(HWND root, const char* className, int index = 0);

// The texts of the statics of a dialog or box that have one, joined by '\n'.
std::string StaticTexts(HWND dlg);
// WM_SETTEXT (an edit, a combo box's edit, a caption).
bool SetRemoteText(HWND w, const std::string& text);
bool SetEditText(HWND dlg, int id, const std::string& text);
// Posts the click of button id (WM_COMMAND BN_CLICKED, as a mouse click would).
bool PressButton(HWND dlg, int id);
// The items of list box or combo box id.
std::vector<std::string> ListItems(HWND dlg, int id);
// Selects the item with this text in list box or combo box id and tells the
// dialog (LBN_SELCHANGE / CBN_SELCHANGE); false when there is no such item.
bool SelectListItem(HWND dlg, int id, const std::string& text);

// The bytes of the clipboard format registered under name ("CF_TEXT" names the
// plain text); false when the format is not on the clipboard.
bool ReadClipboard(const char* formatName, std::string* bytes);

// Class, control id and text of every window of the process: one window a
// line, "class<TAB>id<TAB>text", children indented by two spaces under their
// parent (the same form as the probe's "windows" reply).
std::string WindowList(DWORD pid);
// The visible top-level windows of the process, in z-order.
std::vector<HWND> TopWindows(DWORD pid);

// Windows-1251 bytes as UTF-8 (for messages of the test's own output).
std::string Utf8Of1251(const std::string& text);

// Asks done every 50 ms until it holds or ms have passed; its last answer.
template <class F>
bool WaitFor(F done, int ms = 5000) {
  for (DWORD until = GetTickCount() + ms; static_cast<int>(until - GetTickCount()) > 0; Sleep(50))
    if (done()) return true;
  return done();
}

}  // namespace kovtest

#endif
