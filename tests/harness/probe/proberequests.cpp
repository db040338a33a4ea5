// The request table of the probe. A new request is one function and one row.
#include "proberequests.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NHHelpSystem.h"
#include "wframe.h"
#include "dprop.h"
#include "wguider.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dprojectpic.h"
#include "dplatepic.h"
#include "dundo.h"

#include <type_traits>

class NWindow;
#include "wpropbox.h"

namespace kovprobe {
namespace {

// ---- The host's frame, reached through kovrel.exe's exports: looked up by
// name, so that the probe still loads into hosts without them.

template <class T>
T HostExport(const char* name) {
  FARPROC p = GetProcAddress(GetModuleHandleA(nullptr), name);
  if (!p) throw NCommon::NError(0, name);
  return reinterpret_cast<T>(reinterpret_cast<void*>(p));
}

WFrame* Frame() {
  WFrame* frame = HostExport<WFrame* (*)()>("_Z15GetKovrelWindowv")();
  if (!frame) throw NCommon::NError(0, "no frame");
  return frame;
}

NHHelpSystem* Help() {
  NHHelpSystem* help = Frame()->GetHelpSystem();
  if (!help) throw NCommon::NError(0, "no help system");
  return help;
}

// "(null)" stands for a null text both ways.
const char* Arg(const std::string& a) { return a == "(null)" ? nullptr : a.c_str(); }
std::string Text(const char* t) { return t ? t : "(null)"; }

struct Found {
  const char* title;
  HWND window;
};

BOOL CALLBACK HelpWindowProc(HWND w, LPARAM lp) {
  Found* f = reinterpret_cast<Found*>(lp);
  char caption[600] = "";
  GetWindowTextA(w, caption, sizeof caption);
  if (f->title[0] && std::strncmp(caption, f->title, std::strlen(f->title)) == 0) {
    f->window = w;
    return FALSE;
  }
  return TRUE;
}

// The help window's state: caption, page path, page found (0/1), iconic (0/1),
// tab-separated; "none" without a help window.
std::string HelpWindow(const std::string&) {
  NHHelpSystem* help = Help();
  Found f{help->GetTitle(), nullptr};
  EnumThreadWindows(GetCurrentThreadId(), HelpWindowProc, reinterpret_cast<LPARAM>(&f));
  if (!f.window) return "none";
  char caption[600] = "";
  GetWindowTextA(f.window, caption, sizeof caption);
  return std::string(caption) + '\t' + help->GetPage() + '\t' + (help->PageFound() ? "1" : "0") + '\t' +
         (IsIconic(f.window) ? "1" : "0");
}

// Help by topic and by number of the frame's help system; reply as helpwindow.
std::string HelpTopic(const std::string& topic) {
  Help()->ShowTopic(topic.c_str());
  return HelpWindow("");
}

std::string HelpNumber(const std::string& number) {
  Help()->ShowContext(std::atoi(number.c_str()));
  return HelpWindow("");
}

// The link as the frame's response translates it, and as it follows it.
std::string TranslateLink(const std::string& link) { return Text(Help()->GetResponse()->TranslateLink(Arg(link))); }
std::string FollowLink(const std::string& link) { return Text(Help()->GetResponse()->FollowLink(Arg(link))); }

// "x y z": the frame's coordinate box shows them.
std::string Coordinates(const std::string& args) {
  double x = 0, y = 0, z = 0;
  if (std::sscanf(args.c_str(), "%lf %lf %lf", &x, &y, &z) != 3) throw NCommon::NError(0, "x y z");
  using SetCoordinates = void(__attribute__((thiscall))*)(WFrame*, double, double, double);
  HostExport<SetCoordinates>("_ZN6WFrame14SetCoordinatesEddd")(Frame(), x, y, z);
  return "ok";
}

// The path of the page the guide pane shows ("" for none).
std::string GuidePage(const std::string&) {
  WGuider* guider = Frame()->GetGuider();
  if (!guider) throw NCommon::NError(0, "no guide pane");
  return guider->object ? guider->object->name : "";
}

// "code a b": DAutomation with a zeroed property block; its answer and the
// block's first double (what code 6 writes).
std::string Automation(const std::string& args) {
  int code = 0, a = 0, b = 0;
  if (std::sscanf(args.c_str(), "%d %d %d", &code, &a, &b) != 3) throw NCommon::NError(0, "code a b");
  alignas(8) static unsigned char block[sizeof(DProp)];
  std::memset(block, 0, sizeof block);
  int answer = HostExport<int (*)(int, int, int, void*)>("_Z11DAutomationiiiPv")(code, a, b, block);
  double first = 0;
  std::memcpy(&first, block, sizeof first);
  char text[64];
  std::snprintf(text, sizeof text, "%d %g", answer, first);
  return text;
}

// The shown property box: "kind left top right bottom" in the frame's client, or "none".
std::string PropBox(const std::string&) {
  WPropBox* box = Frame()->GetPropBox();
  if (!box) return "none";
  RECT r = {};
  GetWindowRect(box->GetHWND(), &r);
  MapWindowPoints(nullptr, Frame()->GetHWND(), reinterpret_cast<POINT*>(&r), 2);
  char text[80];
  std::snprintf(text, sizeof text, "%d %ld %ld %ld %ld", box->GetKind(), r.left, r.top, r.right, r.bottom);
  return text;
}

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
  T* p = reinterpret_cast<T*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), name)));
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
  const char* name = which == "layers"  ? "_Z15RunLayersDialogP7NWindow"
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
    {"helpwindow", HelpWindow},
    {"helptopic", HelpTopic},
    {"helpnumber", HelpNumber},
    {"translatelink", TranslateLink},
    {"followlink", FollowLink},
    {"coordinates", Coordinates},
    {"guidepage", GuidePage},
    {"layers", Layers},
    {"fonts", Fonts},
    {"undo", Undo},
    {"open", Open},
    {"padsource", PadSource},
    {"automation", Automation},
    {"propbox", PropBox},
};

}  // namespace

std::string RunRequest(const std::string& request) {
  size_t space = request.find(' ');
  std::string name = request.substr(0, space);
  std::string args = space == std::string::npos ? std::string() : request.substr(space + 1);
  for (const Request& r : requests)
    if (name == r.name) return r.run(args);
#ifdef KOV_PROBE_HOST
  for (const HostRequest* r = hostRequests; r->name; ++r)
    if (name == r->name) return r->run(args);
  if (auto run = FindAddedRequest(name)) return run(args);
#endif
  return errorPrefix + std::string("unknown request ") + name;
}

}  // namespace kovprobe
