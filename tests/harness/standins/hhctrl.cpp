// A stand-in for HTML Help, built as "hhctrl.ocx": HtmlHelpA writes each call as
// one line into the file KOV_HHCTRL_LOG names (else "hhctrl.log" beside the
// stand-in). A topic shown in an embedding window type (">NHtmlWindow_1") gets a
// child window of the caller as its pane.
#include <windows.h>

#include <htmlhelp.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Set once, at process attach. Log needs it to find this library's own path: with a null handle
// GetModuleFileNameA would return the path of the host's exe, and the default log would land
// beside that instead.
HINSTANCE self;

// Opens, appends and closes for each line, so a finished call is already in the file for another
// process to read. Where the file can't be opened, the line is dropped and the caller notices
// nothing.
void Log(const std::string& line) {
  char path[MAX_PATH] = "";
  if (!GetEnvironmentVariableA("KOV_HHCTRL_LOG", path, sizeof path)) {
    GetModuleFileNameA(self, path, sizeof path);
    if (char* slash = std::strrchr(path, '\\')) std::strcpy(slash + 1, "hhctrl.log");
  }
  if (FILE* f = std::fopen(path, "ab")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

// A std::string can't be built from a null pointer, so a null text is logged as "(null)" and stays
// distinct from an empty one.
std::string Text(const char* s) { return s ? s : "(null)"; }

std::string Hex(unsigned v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%x", v);
  return b;
}

std::string WinType(const HH_WINTYPE* t) {
  char rect[64];
  std::snprintf(rect, sizeof rect, "%ld,%ld,%ld,%ld", t->rcWindowPos.left, t->rcWindowPos.top, t->rcWindowPos.right,
                t->rcWindowPos.bottom);
  return "wintype " + std::to_string(t->cbStruct) + " " + Text(t->pszType) + " valid=" + Hex(t->fsValidMembers) +
         " props=" + Hex(t->fsWinProperties) + " styles=" + Hex(t->dwStyles) + " rect=" + rect +
         " toolbar=" + Hex(t->fsToolBarFlags) + " notify=" + std::to_string(t->idNotify) +
         " caller=" + std::to_string(reinterpret_cast<UINT_PTR>(t->hwndCaller)) + " caption=" + Text(t->pszCaption) +
         " jump1=" + Text(t->pszJump1) + " jump2=" + Text(t->pszJump2) + " url1=" + Text(t->pszUrlJump1);
}

}  // namespace

// Null is returned for every command except a topic shown in the embedding window type, where the
// new pane is the result.
extern "C" __declspec(dllexport) HWND WINAPI HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
  std::string who = " from=" + std::to_string(reinterpret_cast<UINT_PTR>(caller));
  switch (command) {
    case HH_INITIALIZE:
      // The cookie the host is to hand back: HH_UNINITIALIZE logs its data, so a host that kept it
      // produces "uninitialize 4711".
      if (data) *reinterpret_cast<DWORD*>(data) = 4711;
      Log("initialize" + who);
      return nullptr;
    case HH_SET_WIN_TYPE: Log(WinType(reinterpret_cast<const HH_WINTYPE*>(data)) + who); return nullptr;
    case HH_DISPLAY_TOPIC: {
      Log("display " + Text(file) + who);
      const char* suffix = ">NHtmlWindow_1";
      size_t n = file ? std::strlen(file) : 0, m = std::strlen(suffix);
      // Compares the tail only: "a.chm>NHtmlWindow_1" has n = 19 and m = 14, so the comparison
      // starts at offset 5. The length check comes first because a shorter name, or a null one
      // counted as 0, would put the start before the text.
      if (n >= m && std::strcmp(file + n - m, suffix) == 0)
        return CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, caller, nullptr, self, nullptr);
      return nullptr;
    }
    case HH_CLOSE_ALL: Log("closeall" + who); return nullptr;
    case HH_UNINITIALIZE: Log("uninitialize " + std::to_string(data) + who); return nullptr;
    default: Log("command " + std::to_string(command) + who); return nullptr;
  }
}

extern "C" BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) self = h;
  return TRUE;
}
