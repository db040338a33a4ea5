/*
 * Gives Windows tests their file, text, screenshot and dialog helpers. A modal box keeps the
 * calling thread inside its own message loop, so a helper thread has to find the box, read it and
 * answer it. WatchForBox does this with one shared watcher thread, and its results may be read
 * only after JoinBoxWatch; DialogDriver owns its thread and joins it on destruction. The waiting
 * functions poll with short sleeps until a window matches or the time runs out.
 */
#include "kovwintest.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "kovremote.h"

#ifndef KOV_SHOT_DIR
#define KOV_SHOT_DIR "."
#endif

namespace kovtest {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  // CREATE_ALWAYS has already emptied the file, so empty content needs no write; a short write
  // counts as failure.
  bool ok = bytes.empty() ||
            (WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size());
  return CloseHandle(h) && ok;
}

RECT ChildRect(HWND w) {
  RECT r = {};
  GetWindowRect(w, &r);
  // A RECT is laid out as two POINTs, hence the count of 2. Without a parent the result stays in
  // screen coordinates.
  MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  // getline gives no part after a final separator: "a,b," yields "a" and "b", and this adds the
  // empty third. Empty text yields no parts at all.
  if (!text.empty() && text.back() == by) out.push_back("");
  return out;
}

std::string UserName() {
  char name[290];
  DWORD size = 255;
  return GetUserNameA(name, &size) ? name : "Любой пользователь.profile";
}

void PumpMessages(int ms) {
  DWORD until = GetTickCount() + ms;
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // With ms 0 the queue is drained once, without sleeping.
    if (ms) Sleep(10);
  } while (ms && static_cast<int>(until - GetTickCount()) > 0);
}

std::string SaveScreenshot(HWND hwnd, const char* name) {
  // The pixels are copied from the screen, so the window must be raised and painted first, or
  // whatever covers it would be saved.
  ShowWindow(hwnd, SW_SHOW);
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  UpdateWindow(hwnd);
  PumpMessages(300);
  RECT r;
  GetWindowRect(hwnd, &r);
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return std::string();
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GDI may batch the BitBlt; flush it before the bits are read directly.
  GdiFlush();
  std::string path = std::string(KOV_SHOT_DIR) + "/" + name + ".bmp";
  // BMP rows are padded to four bytes: a width of 5 needs 15 bytes and takes 16.
  int stride = ((w * 3) + 3) & ~3;
  BITMAPFILEHEADER fh = {};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(bi.bmiHeader);
  fh.bfSize = fh.bfOffBits + stride * h;
  bi.bmiHeader.biSizeImage = stride * h;
  bool ok = false;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    ok = std::fwrite(&fh, sizeof fh, 1, f) == 1 && std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) == 1 &&
         std::fwrite(bits, stride * h, 1, f) == 1;
    std::fclose(f);
  }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok ? path : std::string();
}

namespace {
struct FindData {
  const char* cls;
  HWND found;
};
// Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK FindProc(HWND hwnd, LPARAM lp) {
  FindData* d = reinterpret_cast<FindData*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char cls[64];
  if (pid == GetCurrentProcessId() && IsWindowVisible(hwnd) && GetClassNameA(hwnd, cls, sizeof cls) &&
      lstrcmpiA(cls, d->cls) == 0) {
    d->found = hwnd;
    return FALSE;
  }
  return TRUE;
}
std::thread* watcher;
}  // namespace

HWND FindOwnWindow(const char* className, int ms) {
  DWORD until = GetTickCount() + ms;
  for (;;) {
    FindData d{className, nullptr};
    EnumWindows(FindProc, reinterpret_cast<LPARAM>(&d));
    // The signed difference stays right when the tick count wraps. The search comes before this
    // test, so even ms 0 looks once.
    if (d.found || static_cast<int>(until - GetTickCount()) <= 0) return d.found;
    Sleep(20);
  }
}

std::string WindowText(HWND hwnd) {
  char buf[1024];
  int n = GetWindowTextA(hwnd, buf, sizeof buf);
  return std::string(buf, n > 0 ? n : 0);
}

namespace {
BOOL CALLBACK StaticProc(HWND hwnd, LPARAM lp) {
  char cls[32];
  if (GetClassNameA(hwnd, cls, sizeof cls) && lstrcmpiA(cls, "Static") == 0) {
    std::string t = WindowText(hwnd);
    if (!t.empty()) {
      std::string* out = reinterpret_cast<std::string*>(lp);
      if (!out->empty()) *out += '\n';
      *out += t;
    }
  }
  return TRUE;
}
}  // namespace

std::string DialogStaticText(HWND dlg) {
  std::string out;
  EnumChildWindows(dlg, StaticProc, reinterpret_cast<LPARAM>(&out));
  return out;
}

// The thread writes through the watch pointer, so the BoxWatch must live until JoinBoxWatch
// returns. An earlier watcher is joined first, as only one can be held.
void WatchForBox(BoxWatch* watch, int ms, int command) {
  JoinBoxWatch();
  watcher = new std::thread([=] {
    HWND box = FindOwnWindow("#32770", ms);
    if (!box) return;
    watch->seen = true;
    watch->caption = WindowText(box);
    watch->text = DialogStaticText(box);
    PostMessageA(box, WM_COMMAND, command, 0);
  });
}

void JoinBoxWatch() {
  if (watcher) {
    watcher->join();
    delete watcher;
    watcher = nullptr;
  }
}

HWND WaitOwnDialog(const char* caption, int ms) {
  // Looks ms / 50 times: 5000 gives 100 looks, and anything below 50 gives none.
  for (int i = 0; i < ms / 50; ++i, Sleep(50))
    for (HWND w : TopWindows(GetCurrentProcessId()))
      if (IsWindowVisible(w) && RemoteClass(w) == "#32770" && RemoteText(w) == caption) return w;
  return nullptr;
}

bool WaitOwnGone(HWND w, int settle) {
  for (int i = 0; i < 100; ++i, Sleep(50))
    if (!IsWindow(w) || !IsWindowVisible(w)) {
      Sleep(settle);
      return true;
    }
  return false;
}

// fn runs at most once, on the helper thread, and not at all if no matching dialog shows in time.
DialogDriver::DialogDriver(const char* caption, std::function<void(HWND)> fn, int ms)
    : thread([=] {
        std::string wanted(caption);
        DWORD until = GetTickCount() + ms;
        while (static_cast<int>(until - GetTickCount()) > 0) {
          HWND h = FindWindowA("#32770", wanted.c_str());
          if (h && IsWindowVisible(h)) {
            fn(h);
            return;
          }
          Sleep(20);
        }
      }) {}

// Blocks until fn has returned or the wait has run out, so fn may use locals that outlive the
// driver, as PressForBox does.
DialogDriver::~DialogDriver() { thread.join(); }

}  // namespace kovtest
