/*
 * Reads and works windows of another process by messages, mostly sent with a time limit so that a
 * hung program cannot block the test. Searches run through enumeration callbacks that fill a
 * struct or string passed in the LPARAM. Actions that may open a modal window are posted instead
 * of sent. Texts go in and out as Windows-1251 bytes, and Utf8Of1251 converts them for reports.
 */
#include "kovremote.h"

namespace kovtest {

namespace {

// A result of 0 can be a real answer or a timeout; only *ok tells them apart.
LRESULT Send(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* ok = nullptr) {
  DWORD_PTR result = 0;
  LRESULT sent = SendMessageTimeoutA(w, msg, wp, lp, SMTO_ABORTIFHUNG, remoteMessageMs, &result);
  if (ok) *ok = sent != 0;
  return static_cast<LRESULT>(result);
}

// Searches by class when cls is set, otherwise by id. The index counts the matches still to pass
// over, so 2 finds the third one.
struct ChildSearch {
  int id;
  const char* cls;
  int index;
  HWND found;
};

BOOL CALLBACK ChildProc(HWND w, LPARAM lp) {
  ChildSearch& s = *reinterpret_cast<ChildSearch*>(lp);
  bool match = s.cls ? RemoteClass(w) == s.cls : GetDlgCtrlID(w) == s.id;
  if (match && s.index-- == 0) {
    s.found = w;
    return FALSE;
  }
  return TRUE;
}

// Joins the texts with line breaks and leaves out empty ones, such as those of icon controls.
BOOL CALLBACK StaticProc(HWND w, LPARAM lp) {
  if (lstrcmpiA(RemoteClass(w).c_str(), "Static") == 0) {
    std::string t = RemoteText(w);
    std::string& out = *reinterpret_cast<std::string*>(lp);
    if (!t.empty()) out += (out.empty() ? "" : "\n") + t;
  }
  return TRUE;
}

struct TopSearch {
  DWORD pid;
  std::vector<HWND> all;
};

BOOL CALLBACK TopProc(HWND w, LPARAM lp) {
  TopSearch& s = *reinterpret_cast<TopSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == s.pid) s.all.push_back(w);
  return TRUE;
}

std::vector<HWND> AllTopWindows(DWORD pid) {
  TopSearch s{pid, {}};
  EnumWindows(TopProc, reinterpret_cast<LPARAM>(&s));
  return s.all;
}

// Steps through direct children and recurses, since EnumChildWindows would hand over all levels
// without their depth. A grandchild is indented by 4 spaces.
void AddTree(std::string& out, HWND w, int depth) {
  out.append(2 * depth, ' ');
  out += RemoteClass(w) + '\t' + std::to_string(GetDlgCtrlID(w)) + '\t' + RemoteText(w) + '\n';
  for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) AddTree(out, c, depth + 1);
}

bool IsCombo(HWND w) { return lstrcmpiA(RemoteClass(w).c_str(), "ComboBox") == 0; }

}  // namespace

// Sends WM_GETTEXT itself because GetWindowTextA does not fetch the text of a control in another
// process.
std::string RemoteText(HWND w) {
  if (!w || !IsWindow(w)) return std::string();
  int n = static_cast<int>(Send(w, WM_GETTEXTLENGTH, 0, 0));
  if (n <= 0) return std::string();
  std::string buf(n + 1, '\0');
  int got = static_cast<int>(Send(w, WM_GETTEXT, n + 1, reinterpret_cast<LPARAM>(&buf[0])));
  // The text may change between the two messages, so the length actually copied decides; a count
  // outside 1 to n gives an empty string.
  buf.resize(got > 0 && got <= n ? got : 0);
  return buf;
}

std::string RemoteClass(HWND w) {
  char cls[128];
  int n = w ? GetClassNameA(w, cls, sizeof cls) : 0;
  return std::string(cls, n > 0 ? n : 0);
}

// Each step searches all descendants, not just direct children, so an id path may leave out levels
// in between. An empty path gives root itself.
HWND ChildByIds(HWND root, std::initializer_list<int> ids) {
  HWND at = root;
  for (int id : ids) {
    if (!at) return nullptr;
    ChildSearch s{id, nullptr, 0, nullptr};
    EnumChildWindows(at, ChildProc, reinterpret_cast<LPARAM>(&s));
    at = s.found;
  }
  return at;
}

HWND ChildByClass(HWND root, const char* className, int index) {
  ChildSearch s{0, className, index, nullptr};
  if (root) EnumChildWindows(root, ChildProc, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

std::string StaticTexts(HWND dlg) {
  std::string out;
  if (dlg) EnumChildWindows(dlg, StaticProc, reinterpret_cast<LPARAM>(&out));
  return out;
}

// True needs both a message that got through and a window that accepted the text; a null window
// gives false.
bool SetRemoteText(HWND w, const std::string& text) {
  bool ok = false;
  LRESULT r = w ? Send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), &ok) : 0;
  return ok && r;
}

bool SetEditText(HWND dlg, int id, const std::string& text) { return SetRemoteText(GetDlgItem(dlg, id), text); }

// Posted, so a handler that opens a modal box does not hold the test. True means only that the
// message was queued.
bool PressButton(HWND dlg, int id) {
  HWND button = GetDlgItem(dlg, id);
  return dlg && PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

std::vector<std::string> ListItems(HWND dlg, int id) {
  std::vector<std::string> items;
  HWND list = GetDlgItem(dlg, id);
  if (!list) return items;
  bool combo = IsCombo(list);
  // An error count is -1, so the loop does not run and the list comes back empty.
  int count = static_cast<int>(Send(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // Wine hands item texts of another process over unconverted (UTF-16): ask
    // for them as such and convert here.
    DWORD_PTR n = 0, got = 0;
    SendMessageTimeoutW(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, remoteMessageMs, &n);
    // One more than the length for the terminating NUL: an item of 5 characters gets a buffer of
    // 6. An error length is negative as an int and counts as empty.
    std::wstring buf(static_cast<int>(n) > 0 ? n + 1 : 1, L'\0');
    if (static_cast<int>(n) > 0)
      SendMessageTimeoutW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(&buf[0]),
                          SMTO_ABORTIFHUNG, remoteMessageMs, &got);
    buf.resize(static_cast<int>(got) > 0 && got <= n ? got : 0);
    std::string text(buf.size() * 2, '\0');
    int m = buf.empty() ? 0
                        : WideCharToMultiByte(1251, 0, buf.data(), static_cast<int>(buf.size()), &text[0],
                                              static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(m > 0 ? m : 0);
    // Unreadable items are added as empty strings too, so that positions here stay equal to the
    // list's own indexes, which SelectListItem relies on.
    items.push_back(text);
  }
  return items;
}

// Takes the first item with exactly this text, case included.
bool SelectListItem(HWND dlg, int id, const std::string& text) {
  HWND list = GetDlgItem(dlg, id);
  std::vector<std::string> items = ListItems(dlg, id);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] != text) continue;
    bool combo = IsCombo(list);
    Send(list, combo ? CB_SETCURSEL : LB_SETCURSEL, i, 0);
    // Setting the selection by message sends no notification: send it as a click would.
    return PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list));
  }
  return false;
}

bool ReadClipboard(const char* formatName, std::string* bytes) {
  // CF_TEXT is a predefined format number and not a registered name. For other names, registering
  // again returns the number the program already got.
  UINT format = lstrcmpA(formatName, "CF_TEXT") == 0 ? CF_TEXT : RegisterClipboardFormatA(formatName);
  bytes->clear();
  // Polling must not hold the clipboard open while the program tries to fill it.
  if (!format || !IsClipboardFormatAvailable(format) || !OpenClipboard(nullptr)) return false;
  bool ok = false;
  if (HGLOBAL h = GetClipboardData(format)) {
    if (const char* p = static_cast<const char*>(GlobalLock(h))) {
      // GlobalSize is the size of the memory block, so the bytes can include a final NUL and
      // padding after the real data.
      bytes->assign(p, GlobalSize(h));
      GlobalUnlock(h);
      ok = true;
    }
  }
  CloseClipboard();
  return ok;
}

// Hidden windows are listed too, unlike in TopWindows, which helps when a window exists but never
// showed.
std::string WindowList(DWORD pid) {
  std::string out;
  for (HWND w : AllTopWindows(pid)) AddTree(out, w, 0);
  return out;
}

std::vector<HWND> TopWindows(DWORD pid) {
  std::vector<HWND> visible;
  for (HWND w : AllTopWindows(pid))
    if (IsWindowVisible(w)) visible.push_back(w);
  return visible;
}

std::string Utf8Of1251(const std::string& text) {
  // MultiByteToWideChar treats a length of 0 as an error, so an empty text is returned before the
  // calls.
  if (text.empty()) return text;
  // Each conversion runs twice, first for the size and then for the data. Two Cyrillic letters are
  // 2 bytes here, 2 wide characters, then 4 bytes of UTF-8.
  int n = MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
  int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(m, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, &out[0], m, nullptr, nullptr);
  return out;
}

}  // namespace kovtest
