// kovprobe: a plug-in that lets a test look inside the running host. Its entry
// point makes a hidden window on the host's GUI thread; a driver hands it
// requests with WM_COPYDATA and gets each reply back the same way.
//
// Transport (kept in step with tests/support/win/kovprobelink.cpp):
//  - request: WM_COPYDATA to the window of class probeClass; wParam = the
//    driver's reply window, dwData = the request's id, data = its text (no NUL).
//    It is only queued, so the driver's SendMessage returns at once.
//  - the request runs from a message the window posts to itself, so it may open
//    a modal dialog or box; requests arriving meanwhile run inside that modal loop.
//  - reply: WM_COPYDATA to the reply window; wParam = the probe window,
//    dwData = the request's id, data = the reply text (Windows-1251, no NUL).
#include <windows.h>

#include <deque>
#include <string>

#include "NDef.h"
#include "NModule.h"
#include "NVector.h"
#include "proberequests.h"
#ifdef KOV_PROBE_HOST
#include "pluginframe.h"
#endif

class DBMaster;

namespace {

constexpr const char* probeClass = "KovProbeWindow";
constexpr UINT runMessage = WM_APP + 1;

struct Pending {
  HWND replyTo;
  ULONG_PTR id;
  std::string text;
};

HINSTANCE instance;
HWND window;
std::deque<Pending> queue;

std::string Guarded(const std::string& request) {
  try {
    return kovprobe::RunRequest(request);
  } catch (const NCommon::NError& e) {
    return kovprobe::errorPrefix + std::string(e.text ? e.text : "") + " : " + std::to_string(e.code);
  } catch (...) {
    return kovprobe::errorPrefix + std::string("exception");
  }
}

void RunNext() {
  if (queue.empty()) return;
  Pending p = std::move(queue.front());
  queue.pop_front();
  std::string reply = Guarded(p.text);
  COPYDATASTRUCT cds = {p.id, static_cast<DWORD>(reply.size()), const_cast<char*>(reply.data())};
  DWORD_PTR ignored;
  // A driver that has gone away must not hold the host.
  SendMessageTimeoutA(p.replyTo, WM_COPYDATA, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(&cds),
                      SMTO_ABORTIFHUNG, 5000, &ignored);
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    if (msg == WM_COPYDATA) {
      const COPYDATASTRUCT* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      if (!cds) return FALSE;
      queue.push_back({reinterpret_cast<HWND>(wParam), cds->dwData,
                       std::string(static_cast<const char*>(cds->lpData), cds->lpData ? cds->cbData : 0)});
      PostMessageA(hwnd, runMessage, 0, 0);
      return TRUE;
    }
    if (msg == runMessage) {
      RunNext();
      return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

}  // namespace

extern "C" __declspec(dllexport) void DGetLibraryInfo(NModule* module, NCommon::NPointerVector<DBMaster>& masters) {
  try {
#ifdef KOV_PROBE_HOST
    // The master first: the probe window below is made only once.
    kovprobe::HostEntry(module, masters);
#endif
    if (window) return;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.lpszClassName = probeClass;
    RegisterClassA(&wc);
    window = CreateWindowExA(0, probeClass, "kovprobe", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  } catch (...) {
  }
}

extern "C" BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) instance = h;
#ifdef KOV_PROBE_HOST
  kovtest::PluginAttach(h, reason);
#endif
  // Freed by the host (not at process end): the window must not outlive its procedure.
  if (reason == DLL_PROCESS_DETACH && !reserved && window &&
      GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    DestroyWindow(window);
    window = nullptr;
    UnregisterClassA(probeClass, instance);
  }
  return TRUE;
}
