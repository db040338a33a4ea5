// The request table of the probe. A new request is one function and one row.
#include "proberequests.h"

#include <windows.h>

#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dprojectpic.h"
#include "dplatepic.h"
#include "dundo.h"

#include <type_traits>

class NWindow;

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

// What the host program exports, looked up by name: the probe also runs in
// programs that have none of it.
template <class T>
T* HostSymbol(const char* name) {
  T* p = reinterpret_cast<T*>(GetProcAddress(GetModuleHandleA(nullptr), name));
  if (!p) throw NCommon::NError(0, name);
  return p;
}

// One line per layer: name, state byte, pair, colour.
std::string Layers(const std::string&) {
  auto& man = *HostSymbol<DLayerManager>("_ZN13DLayerManager3manE");
  std::string out;
  for (int i = 0; i < man.layers.Count(); ++i) {
    const DLayer& l = man.layers[i];
    out += std::string(l.name) + '\t' + std::to_string(l.state) + '\t' + std::to_string(l.pair) + '\t' +
           std::to_string(l.color) + '\n';
  }
  return out;
}

// One line per font: name and face.
std::string Fonts(const std::string&) {
  auto& man = *HostSymbol<DFontManager>("_ZN12DFontManager3manE");
  std::string out;
  for (int i = 0; i < man.fonts.Count(); ++i) out += std::string(man.fonts[i].name) + '\t' + man.fonts[i].face + '\n';
  return out;
}

// One character per open project: 1 when its journal holds something to undo.
std::string Undo(const std::string&) {
  using OpenList = NCommon::NPointerVector<DProjectPic>& (*)();
  auto* open = HostSymbol<std::remove_pointer_t<OpenList>>("_ZN11DProjectPic12OpenProjectsEv");
  NCommon::NPointerVector<DProjectPic>& list = open();
  std::string out;
  for (int i = 0; i < list.Count(); ++i) {
    DUndo* u = list[i]->GetUndo();
    out += u && !u->IsEmpty() ? '1' : '0';
  }
  return out;
}

// "1" when the pad set is the pad table of the board of that name in an open project.
std::string PadSource(const std::string& board) {
  using OpenList = NCommon::NPointerVector<DProjectPic>& (*)();
  auto* open = HostSymbol<std::remove_pointer_t<OpenList>>("_ZN11DProjectPic12OpenProjectsEv");
  DPadTable* source = *HostSymbol<DPadTable*>("_ZN9DPlatePic12altPadSourceE");
  NCommon::NPointerVector<DProjectPic>& list = open();
  for (int i = 0; i < list.Count(); ++i)
    for (int b = 0; b < list[i]->boards.Count(); ++b) {
      DPlatePic* plate = list[i]->boards[b];
      if (board == plate->GetName() && source == &plate->padTable) return "1";
    }
  return "0";
}

// "layers" or "fonts": runs that table dialog modally; replies its result.
std::string Open(const std::string& which) {
  using Run = int(NWindow*);
  const char* name = which == "layers" ? "_Z15RunLayersDialogP7NWindow"
                     : which == "fonts" ? "_Z14RunFontsDialogP7NWindow"
                                        : nullptr;
  if (!name) return errorPrefix + std::string("open what? ") + which;
  return std::to_string(HostSymbol<Run>(name)(nullptr));
}

struct Request {
  const char* name;
  std::string (*run)(const std::string& args);
};

const Request requests[] = {
    {"ping", Ping},
    {"windows", Windows},
    {"box", Box},
    {"layers", Layers},
    {"fonts", Fonts},
    {"undo", Undo},
    {"open", Open},
    {"padsource", PadSource},
};

}  // namespace

std::string RunRequest(const std::string& request) {
  size_t space = request.find(' ');
  std::string name = request.substr(0, space);
  std::string args = space == std::string::npos ? std::string() : request.substr(space + 1);
  for (const Request& r : requests)
    if (name == r.name) return r.run(args);
  return errorPrefix + std::string("unknown request ") + name;
}

}  // namespace kovprobe
