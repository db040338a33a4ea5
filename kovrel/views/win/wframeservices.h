// What the views ask of the main frame. The frame (kovrel/shell/win) answers it in
// wframeservices.cpp; the views reach the frame only through here, so the frame
// depends on the views and never the other way. Without a frame (window tests)
// each service does nothing and answers null, zero or false.
#ifndef KOVREL_VIEWS_WIN_WFRAMESERVICES_H
#define KOVREL_VIEWS_WIN_WFRAMESERVICES_H

#include <windows.h>

#include <cstdint>

class DBasePic;
class DBHistory;
class DBMaster;
class DContainerPic;
class DProjectPic;
class DStream;
class DSymbolPic;
struct DSelectResultEx;
class NButtonControlWindow;
class NControlBar;
class NPrinter;
class NWindow;
class WMasterWindow;
class WProjectWindow;
class WSwitchControl;
template <class T>
class NWindowClass;
namespace VectorFont {
class Font;
}

// The modes' notification to the frame (lParam of WM_AUTOMATION), on the caller's stack.
enum { WM_AUTOMATION = WM_USER + 19 };
struct WAutomation {
  int32_t code;  // DAutomationCode
  int32_t a;
  int32_t b;
  void* p;
};

namespace FrameServices {
// The frame's window (null without one).
HWND Window();
void SetStatusText(const char* text);
void SetCoordinates(double x, double y);
void ShowHelpPage(const char* page);
// Hides a shown guide pane (true) or shows a hidden one (false).
void ToggleGuidePane(bool shown);
// Whether the frame's command state of the command is enabled (false without a frame).
bool CommandEnabled(int command);
// Makes the bar the frame's top bar.
void SetControlBar(NControlBar* bar);
// A new control bar of the frame, and a new row of buttons on a bar (null without a frame).
NControlBar* CreateControlBar();
NButtonControlWindow* CreateButtonRow(NControlBar* bar);
// The frame's document tabs (null without a frame).
WMasterWindow* MasterWindow();
// The masters of the loaded plug-ins, in list order.
int MasterCount();
DBMaster* Master(int i);
// The program's private clipboard format (0 without a frame).
UINT ClipboardFormat();
NPrinter* Printer();
NWindowClass<WSwitchControl>* SwitchClass();
VectorFont::Font* Font();
// Opens the project file in the project window; false without one.
bool HasProjectWindow();
void OpenProject(const char* path);
// The file name under which the project window lists the project ("" when it does not).
const char* ListedName(WProjectWindow* projects, DBasePic* project);
void SetCurrentProject(WProjectWindow* projects, DProjectPic* project);

// The frame's dialogs.
int BrowseObjects(NWindow* owner, DSelectResultEx* result, DBHistory* history);
DBHistory* BrowserHistory();
int LayersDialog(NWindow* owner);
int FontsDialog(NWindow* owner);
// The parameter text of a document; true when confirmed.
bool EditParams(NWindow* owner, DContainerPic* container);
int PackPinDialog(NWindow* owner, DSymbolPic* symbol);
// The component editor as a child page of parent (null when it cannot be made).
NWindow* OpenAliasPage(NWindow* parent);
// Reads a project from a stream (see LoadProjectFile in the frame's project functions).
bool LoadProject(NWindow* owner, DProjectPic* project, DStream& stream, const char* path);
}  // namespace FrameServices

#endif
