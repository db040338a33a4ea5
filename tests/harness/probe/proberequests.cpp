// The request table of the probe. A new request is one function and one row.
#include "proberequests.h"

#include <windows.h>

namespace kovprobe {
namespace {

// The id of the thread the request ran on (the host's GUI thread).
std::string Ping(const std::string&) { return std::to_string(GetCurrentThreadId()); }

struct Listing {
  std::string out;
  int depth;
};

void AddWindow(Listing& l, HWND w) {
  char cls[128] = "", text[512] = "";
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, text, sizeof text);
  l.out.append(2 * l.depth, ' ');
  l.out += std::string(cls) + '\t' + std::to_string(GetDlgCtrlID(w)) + '\t' + text + '\n';
}

void AddTree(Listing& l, HWND w) {
  AddWindow(l, w);
  ++l.depth;
  for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) AddTree(l, c);
  --l.depth;
}

BOOL CALLBACK TopProc(HWND w, LPARAM lp) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == GetCurrentProcessId()) AddTree(*reinterpret_cast<Listing*>(lp), w);
  return TRUE;
}

// Class, control id and text of every window of the process, one a line
// ("class<TAB>id<TAB>text"), children indented by two spaces under their parent.
std::string Windows(const std::string&) {
  Listing l{std::string(), 0};
  EnumWindows(TopProc, reinterpret_cast<LPARAM>(&l));
  return l.out;
}

// The host's frame: a visible top-level window of this thread without owner.
BOOL CALLBACK FrameProc(HWND w, LPARAM lp) {
  if (IsWindowVisible(w) && !GetWindow(w, GW_OWNER)) {
    *reinterpret_cast<HWND*>(lp) = w;
    return FALSE;
  }
  return TRUE;
}

// A message box owned by the host's frame; the reply is the id of the button that closed it.
std::string Box(const std::string& text) {
  HWND frame = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FrameProc, reinterpret_cast<LPARAM>(&frame));
  return std::to_string(MessageBoxA(frame, text.c_str(), "kovprobe", MB_OK));
}

struct Request {
  const char* name;
  std::string (*run)(const std::string& args);
};

const Request requests[] = {
    {"ping", Ping},
    {"windows", Windows},
    {"box", Box},
};

}  // namespace

std::string RunRequest(const std::string& request) {
  size_t space = request.find(' ');
  std::string name = request.substr(0, space);
  std::string args = space == std::string::npos ? std::string() : request.substr(space + 1);
  for (const Request& r : requests)
    if (name == r.name) return r.run(args);
#ifdef KOV_PLUGIN
  for (const HostRequest* r = hostRequests; r->name; ++r)
    if (name == r->name) return r->run(args);
#endif
  return errorPrefix + std::string("unknown request ") + name;
}

}  // namespace kovprobe
