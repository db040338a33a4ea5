// The driver's side of the probe plug-in (kovprobe.dll) inside a running program.
//
// A request is a Windows-1251 text "<name> <argument text>"; the probe takes it at
// once (Send never waits for it to run) and runs it on the host's GUI thread,
// where it may open a modal dialog or box that the test then answers; the reply
// arrives when the request has ended. Requests of the probe:
//   "ping"        the id of the thread it ran on (decimal)
//   "windows"     class, id and text of the process's windows (the form of WindowList)
//   "box <text>"  a MessageBoxA with the text (caption "kovprobe") owned by the
//                 host's frame; replies the id of the button that closed it
// In kovrel.exe (through its exports; elsewhere they reply an error):
//   "helpwindow"          the help window: caption, page path, page found (0/1),
//                         iconic (0/1), tab-separated; "none" without one
//   "helptopic <topic>", "helpnumber <n>"
//                         help by topic or number, then the reply of helpwindow
//   "translatelink <l>", "followlink <l>"
//                         the frame's response to link l ("(null)" for null)
//   "coordinates <x> <y> <z>"  the frame's SetCoordinates
//   "guidepage"           the path of the page the guide pane shows
//   "layers"      one line per layer of the host's table: name, state, pair, colour (tabs)
//   "fonts"       one line per font: name and face (tab)
//   "undo"        one character per open project: 1 when it has something to undo
//   "open layers" / "open fonts"  runs that table dialog; replies its result when it closes
//   "padsource <board>"  1 when the pad set is the pad table of that open board
// (the table requests need kovrel.exe, whose exports they look up by name).
// As the plug-in of kovrel.exe (bin/plugins/kovprobe.dll, with the master
// "kovprobe") it also answers:
//   "entry"            what its entry point saw: "window=<0|1> module=<0|1>"
//   "log"              its master's calls, one a line ("ShortEnter <command> ...",
//                      "LoadConfig <version>", "DefaultConfig", "SaveConfig")
//   "code <n>"         what its ShortEnter answers from now on
//   "masters"          the titles of the frame's masters, one a line
//   "listing <path>"   every master's Listing of the path: "<title>\t<code>\t<names|...>"
//   "ask <title> <c>"  ShortEnter of that master with command c: "<code>\t<result name>"
//   "font"             the vector font's glyph table in hex; "librarypath"
//   "finder"           "items=<n> done=<0|1>", then "<pattern>: <path> ..." per item
//   "dump"             the open projects' documents (type, name, use count, pinned),
//                      the layer and font tables
//   "loaded <file>"    "1" while a module of that name is loaded
//   "projects", "tree", "choose <text>", "leavetree", "state <id>", "modified <0|1>",
//   "idle", "popup <n>", "menuhelp <id>"  the project window and the frame's commands
//                      (probe/host/*.cpp say what each replies)
// A failed or unknown request replies "error: ...".
//
// Replies come to a hidden window on a thread of the link's own, so they arrive
// while the test's thread is busy or blocked.
#ifndef KOVREL_TEST_KOVPROBELINK_H
#define KOVREL_TEST_KOVPROBELINK_H

#include <windows.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace kovtest {

// The window class of the probe's request window.
constexpr const char* probeWindowClass = "KovProbeWindow";

class ProbeLink {
 public:
  ProbeLink();
  ~ProbeLink();
  ProbeLink(const ProbeLink&) = delete;
  ProbeLink& operator=(const ProbeLink&) = delete;

  // Waits up to ms for the probe window of process pid; false when none shows.
  bool Connect(DWORD pid, int ms = 10000);
  bool Connected() const { return probe != nullptr; }
  HWND ProbeWindow() const { return probe; }

  // Hands a request over and returns its id; 0 when it could not be handed over.
  int Send(const std::string& request);
  // True once the reply of request id has arrived (it is kept until taken).
  bool HasReply(int id);
  // Waits up to ms for the reply of request id and takes it; false on timeout.
  bool WaitReply(int id, int ms, std::string* reply);
  // Send and WaitReply; on failure a test failure is added and "" returned.
  std::string Request(const std::string& request, int ms = 10000);

 private:
  static LRESULT CALLBACK ReplyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void Loop();

  HWND probe = nullptr;
  HWND replyWindow = nullptr;
  int nextId = 1;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable arrived;
  std::map<int, std::string> replies;
  bool ready = false;
};

}  // namespace kovtest

#endif
