// Transport (kept in step with tests/harness/probe/kovprobe.cpp): WM_COPYDATA both
// ways; wParam names the sender's window, dwData the request's id, the data is
// the text without NUL.
#include "kovprobelink.h"

#include <gtest/gtest.h>

#include <chrono>

#include "kovremote.h"

namespace kovtest {

namespace {
constexpr const char* replyClass = "KovProbeReplyWindow";
}

// Waits until Loop has settled replyWindow, which Send reads without the lock. Loop sets ready
// even when no window could be made, so this wait ends either way.
ProbeLink::ProbeLink() {
  thread = std::thread([this] { Loop(); });
  std::unique_lock<std::mutex> lock(mutex);
  arrived.wait(lock, [this] { return ready; });
}

ProbeLink::~ProbeLink() {
  // Only the thread that made a window may destroy it, so the close is posted: WM_CLOSE leads to
  // WM_DESTROY, that to WM_QUIT, and Loop returns for the join.
  if (replyWindow) PostMessageA(replyWindow, WM_CLOSE, 0, 0);
  thread.join();
}

// The window is created here because its messages are delivered only to the thread that created
// it.
void ProbeLink::Loop() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ReplyProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = replyClass;
  RegisterClassA(&wc);  // fails harmlessly for the second link of a program
  HWND w = CreateWindowExA(0, replyClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  if (w) SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  {
    std::lock_guard<std::mutex> lock(mutex);
    replyWindow = w;
    ready = true;
  }
  arrived.notify_all();
  if (!w) return;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
}

// Runs on the link's thread. Exceptions are caught because they must not pass through the system's
// callback frames.
LRESULT CALLBACK ProbeLink::ReplyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    ProbeLink* self = reinterpret_cast<ProbeLink*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_COPYDATA && self) {
      const COPYDATASTRUCT* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      // The sender's data is valid only during this message, so it is copied; null data gives an
      // empty text.
      std::string text(static_cast<const char*>(cds->lpData), cds->lpData ? cds->cbData : 0);
      {
        std::lock_guard<std::mutex> lock(self->mutex);
        self->replies[static_cast<int>(cds->dwData)] = text;
      }
      self->arrived.notify_all();
      return TRUE;
    }
    if (msg == WM_CLOSE) {
      DestroyWindow(hwnd);
      return 0;
    }
    if (msg == WM_DESTROY) {
      PostQuitMessage(0);
      return 0;
    }
  } catch (...) {
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Looks through every window of the class, as other processes may have one too, and keeps the last
// that belongs to pid.
bool ProbeLink::Connect(DWORD pid, int ms) {
  DWORD until = GetTickCount() + ms;
  for (;;) {
    probe = nullptr;
    for (HWND w = FindWindowExA(nullptr, nullptr, probeWindowClass, nullptr); w;
         w = FindWindowExA(nullptr, w, probeWindowClass, nullptr)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner == pid) probe = w;
    }
    if (probe || static_cast<int>(until - GetTickCount()) <= 0) return probe != nullptr;
    Sleep(20);
  }
}

int ProbeLink::Send(const std::string& request) {
  if (!probe || !replyWindow) return 0;
  // Ids start at 1, which leaves 0 free to mean failure.
  int id = nextId++;
  COPYDATASTRUCT cds = {static_cast<ULONG_PTR>(id), static_cast<DWORD>(request.size()),
                        const_cast<char*>(request.data())};
  DWORD_PTR accepted = 0;
  if (!SendMessageTimeoutA(probe, WM_COPYDATA, reinterpret_cast<WPARAM>(replyWindow), reinterpret_cast<LPARAM>(&cds),
                           SMTO_ABORTIFHUNG, remoteMessageMs, &accepted) ||
      !accepted)
    return 0;
  return id;
}

bool ProbeLink::HasReply(int id) {
  std::lock_guard<std::mutex> lock(mutex);
  return replies.count(id) != 0;
}

// The wait releases the mutex, so ReplyProc can store the reply meanwhile. After a timeout a late
// reply stays in the map and can still be taken by its id.
bool ProbeLink::WaitReply(int id, int ms, std::string* reply) {
  std::unique_lock<std::mutex> lock(mutex);
  if (!arrived.wait_for(lock, std::chrono::milliseconds(ms), [&] { return replies.count(id) != 0; })) return false;
  *reply = replies[id];
  replies.erase(id);
  return true;
}

// Blocks the caller until the reply, so a request whose dialog the test itself must answer needs
// Send, then WaitReply.
std::string ProbeLink::Request(const std::string& request, int ms) {
  int id = Send(request);
  std::string reply;
  if (!id)
    ADD_FAILURE() << "the probe did not take the request \"" << Utf8Of1251(request) << "\"";
  else if (!WaitReply(id, ms, &reply))
    ADD_FAILURE() << "no reply to the probe request \"" << Utf8Of1251(request) << "\" within " << ms << " ms";
  return reply;
}

}  // namespace kovtest
