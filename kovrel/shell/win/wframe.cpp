/*
 * Builds the main window, shares the profile with the rest of the program and sends commands to
 * the right pane. The constructor publishes the profile and the frame through global pointers;
 * Setup then loads masters, plug-ins and settings, creates the nested panes and bars, and shows
 * them as the profile says. Commands and their states take the same path: edit commands to the
 * pane in use, others past the panes in turn and then to the frame. Closing stores the layout, and
 * the destructor releases what was built and withdraws the global pointers.
 */
#include "wframe.h"

#include <cstring>
#include <fstream>
#include <string>

#include "NControlBar.h"
#include "NHHelpSystem.h"
#include "NToolButton.h"
#include "NWFile.h"
#include "builtinmasters.h"
#include "dfilefinderthread.h"
#include "kovcmd.h"
#include "koverrorhandler.h"
#include "userconfig.h"
#include "wdapplet.h"
#include "wdabout.h"
#include "wdcoord.h"
#include "wdoptions.h"
#include "wguider.h"
#include "wmasterwindow.h"
#include "wprogram.h"
#include "wpadset.h"
#include "wprojectwindow.h"
#include "wpropbox.h"
#include "wresponse.h"
#include "wsplitterwindow.h"
#include "wswitchcontrol.h"
#include "wuserconfig.h"
#include "wviewwindow.h"

namespace {
// Set by the constructor and cleared by the destructor; GetVectorFont gives null while there is no
// frame.
WFrame* theFrame = nullptr;

HCURSOR Arrow() { return LoadCursorA(nullptr, IDC_ARROW); }
HBRUSH WhiteBrush() { return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)); }

// Window classes of the panes: registered with the first frame, kept for the run.
template <class T>
NWindowClass<T>& PaneClass(const char* name = nullptr, HBRUSH brush = nullptr) {
  // There is one static for each T, so the first call fixes the name and brush, and arguments of
  // later calls have no effect. Both splitters share one class this way.
  static NWindowClass<T> cls(name, Arrow(), nullptr, 0, brush, 0, currentProgram, currentErrorHandler);
  return cls;
}

// Stands in for the user name when Windows gives none or ChangeUser gets null.
const char* const anyUser = "Любой пользователь.profile";
int barIds = 0;
// Made once for the run of a frame; the windows end with the frame.
WPropBox* propBoxes[propBoxKinds] = {};
}  // namespace

// Counts up before returning, so the first number is 1 and numbers do not repeat when a second
// frame is made.
int NextControlBarId() { return ++barIds; }

WFrame* GetKovrelWindow() { return theFrame; }
VectorFont::Font* GetVectorFont() { return theFrame ? &theFrame->font : nullptr; }
UserConfig* GetUserConfig() { return UserConfig::current; }

// Makes what Setup and the panes rely on, without creating a pane. The profile is published and
// given its defaults here, and the user's own settings are read in Setup, once the masters are
// known.
WFrame::WFrame(HWND h)
    : NFrameWindow(h), helpSystem(nullptr), menu(nullptr), coordBox(nullptr),
      messageLine(nullptr), clipboardFormats{0, 0, 0}, propBox(nullptr), outerSplitter(nullptr), innerSplitter(nullptr),
      projectWindow(nullptr), masterWindow(nullptr), guider(nullptr), libraries(20, 20, true), masters(40, 40, false),
      switchClass(nullptr), profile(nullptr), modelEnvir(nullptr) {
  switchClass = &PaneClass<WSwitchControl>(nullptr, WhiteBrush());
  profile = new UserConfig(currentProgram ? currentProgram->GetFolder() : "");
  profile->masters = &masters;
  UserConfig::current = profile;
  currentConfig = profile;
  // The environment in force before is remembered, because the global pointer now leads into the
  // profile and must lead elsewhere again before the profile is deleted.
  modelEnvir = DEnvir::envir;
  DEnvir::envir = &profile->envir;
  profile->SetDefaults();
  theFrame = this;
  // 5. The help system, reached also through the program's help by number and topic.
  NCommon::NString title("Система помощи ");
  title.Append(kovrelTitle);
  NCommon::NString folder;
  if (currentProgram) currentProgram->MakePathString(folder, "help\\");
  helpSystem = new NHHelpSystem(title.Text(), folder.Text(), new WResponse, nullptr);
  if (currentProgram) currentProgram->SetHelpSystem(helpSystem);
}

// Clears up in dependency order: first the scan, then the help and the windows, then masters and
// libraries, and last the profile. The try block keeps exceptions inside the destructor, and the
// global pointers below it are reset even after one.
WFrame::~WFrame() {
  try {
    StopFileScan();
    FreePadSetLibrary();
    // The program's pointer is withdrawn only if it is still this help system, and before the
    // object is deleted.
    if (currentProgram && currentProgram->GetHelpSystem() == helpSystem) currentProgram->SetHelpSystem(nullptr);
    NHHelpSystem* help = helpSystem;
    // Cleared before the deletion, so that a call to MinimizeHelp during it finds null and not a
    // half-destroyed object.
    helpSystem = nullptr;
    delete help;
    // Windows destroys a menu that is still attached to a window; it is detached because the menu
    // object is deleted further down.
    SetMenu(hWnd, nullptr);
    // The panes are children of the client window and end with it. The pointers to them are then
    // cleared, so that later calls skip them.
    if (client && IsWindow(client->GetHWND())) client->Destroy();
    client = nullptr;
    outerSplitter = innerSplitter = nullptr;
    projectWindow = nullptr;
    masterWindow = nullptr;
    guider = nullptr;
    topBar = bottomBar = nullptr;
    coordBox = nullptr;  // the bar's dialogs go with their windows
    messageLine = nullptr;
    // Plug-ins add their masters to this list, so it is emptied before the list of the modules
    // that hold their code.
    masters.Flush();
    libraries.Flush();
    delete menu;
    menu = nullptr;
  } catch (...) {
  }
  // Reset only while they still point to this profile, which is deleted below; a pointer set
  // elsewhere in the meantime is kept.
  if (currentConfig == profile) currentConfig = nullptr;
  if (UserConfig::current == profile) UserConfig::current = nullptr;
  DEnvir::envir = modelEnvir;
  delete profile;
  profile = nullptr;
  if (theFrame == this) {
    theFrame = nullptr;
    // The boxes were windows of this frame. A pointer left here would be taken by FaSetPropBox of
    // the next frame for a box ready to show.
    for (WPropBox*& box : propBoxes) box = nullptr;
  }
}

// Runs once after construction, and the order of the steps matters: a splitter must exist before
// its panes, and the profile must be read before the layout is taken from it. A window that cannot
// be created throws; a missing font destroys the frame.
void WFrame::Setup() {
  // 1. The user name.
  char name[290];
  DWORD size = 255;
  if (GetUserNameA(name, &size))
    userName.Assign(name);
  else
    userName.Assign(anyUser);
  // 2-4. The masters, then the profile that hands them their settings.
  AddBuiltInMasters(masters);
  // Plug-ins come before the profile is read, so that their masters are in the list when the
  // settings are handed out.
  LoadPlugins();
  ReadUserConfig();
  // 5. Which panes the profile shows.
  bool guideShown = profile->shell.guideShown != 0;
  bool projectShown = profile->shell.projectShown != 0;
  // 6. The main menu.
  menu = new NLoadedMenu(2, currentProgram);
  SetMenu(hWnd, menu->GetHMenu());
  // 7. The document previews of the dialogs.
  PaneClass<WViewWindow>("ViewWindowKovrel");
  // 8. Outer splitter: guide pane | inner splitter.
  outerSplitter = PaneClass<WSplitterWindow>().Create("", this, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER, 1,
                                                      0, 0, 0, 0, 0, currentProgram);
  if (!outerSplitter) throw NCommon::NError(0, "WFrame::Setup: не создано окно");
  outerSplitter->AttachShownFlag(&profile->shell.guideShown);
  // A provisional position in thousandths of the width; step 17 sets the one from the profile.
  outerSplitter->SetProportions(400, 0);
  SetClient(outerSplitter);
  // 9-10. The guide pane with its start page.
  guider = PaneClass<WGuider>().Create("", outerSplitter, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_DLGFRAME, 2, 0,
                                       0, 0, 0, 0, currentProgram);
  if (!guider) throw NCommon::NError(0, "WFrame::Setup: не создано окно");
  outerSplitter->SetFirstPane(guider);
  guider->SetServer(&guideServer);
  NCommon::NString start;
  currentProgram->MakePathString(start, "help\\guider\\Guider.htm");
  // The server needs the start page as its base before the guide opens that page.
  guideServer.SetBase(start.Text());
  guider->Go(start.Text());
  NHTextViewer::linkCursor = LoadCursorA(currentProgram->GetInstance(), MAKEINTRESOURCEA(54));
  // 11. Inner splitter: project window | master window.
  innerSplitter =
      PaneClass<WSplitterWindow>().Create("", outerSplitter, WS_CHILD | WS_VISIBLE, 3, 0, 0, 0, 0, 0, currentProgram);
  if (!innerSplitter) throw NCommon::NError(0, "WFrame::Setup: не создано окно");
  innerSplitter->AttachShownFlag(&profile->shell.projectShown);
  outerSplitter->SetSecondPane(innerSplitter);
  innerSplitter->SetProportions(400, 0);
  // 12. The project window opens the start project while it is built.
  projectWindow = PaneClass<WProjectWindow>().Create("", innerSplitter, WS_CHILD | WS_VISIBLE | WS_DLGFRAME, 4, 0, 0, 0,
                                                     0, 0, currentProgram);
  if (!projectWindow) throw NCommon::NError(0, "WFrame::Setup: не создано окно проектов");
  innerSplitter->SetFirstPane(projectWindow);
  // 13. The master window, linked with the project window both ways.
  masterWindow = PaneClass<WMasterWindow>(nullptr, WhiteBrush())
                     .Create("", innerSplitter, WS_CHILD | WS_VISIBLE, 5, 0, 0, 0, 0, 0, currentProgram);
  if (!masterWindow) throw NCommon::NError(0, "WFrame::Setup: не создано окно");
  innerSplitter->SetSecondPane(masterWindow);
  // Neither window can get the other at creation, so the links are set once both exist.
  projectWindow->SetMasterWindow(masterWindow);
  masterWindow->SetProjectWindow(projectWindow);
  // 14. The bottom bar.
  CreateBottomBar();
  // 15. Without the vector font there is no program.
  if (!ReadVectorFont()) {
    MessageBoxA(nullptr, "Не могу прочитать векторный шрифт.", messageCaptions[0], MB_OK);
    Destroy();  // deletes this frame
    return;
  }
  // 16. Show the frame.
  ShowWindow(hWnd, profile->shell.maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
  UpdateWindow(hWnd);
  // 17. The panes as the profile left them; a first start shows the welcome page.
  if (guideShown) {
    int at = profile->shell.guidePosition;
    // A position of -1 marks a profile in which no layout has been stored: the guide takes 990
    // thousandths and opens the welcome page.
    if (at == -1) {
      outerSplitter->SetProportions(990, 0);
      guider->Go("GuidFirst");
    } else {
      outerSplitter->SetProportions(at, 0);
    }
  } else {
    // Position 0 gives the first pane no width, which is how a pane is hidden throughout this
    // class.
    outerSplitter->SetProportions(0, 0);
  }
  innerSplitter->SetProportions(projectShown ? profile->shell.projectPosition : 0, 0);
  // 18. The drive scan for the plug-ins' programs.
  StartFileScan();
  // 19-21.
  printer.LoadDefault();
  // Windows returns the same number to every program that registers the same name, which is what
  // lets data pass between programs under it.
  clipboardFormats[0] = RegisterClipboardFormatA("KOVREL_Clipboard");
  clipboardFormats[1] = RegisterClipboardFormatA("QTR_ClipBoard");
  clipboardFormats[2] = RegisterClipboardFormatA("Rich Text Format");
  LoadPadSetLibrary(this);
  // 22. The empty property box.
  FaSetPropBox(2, nullptr);
  // 23. Let the bars take their places.
  PostMessageA(hWnd, WM_SIZE, SIZE_RESTORED, 0);
}

// Fills the bar from left to right with the buttons, the coordinates and the message line, which
// takes the rest of the width. A dialog is stored in its member only after its window exists.
void WFrame::CreateBottomBar() {
  NControlBar* bar = CreateControlBar(NextControlBarId());
  if (!bar) throw NCommon::NError(0, "WFrame::Setup: не создана панель");
  NButtonControlWindow* buttons = CreateButtonControlWindow(bar, NextControlBarId());
  if (!buttons) throw NCommon::NError(0, "WFrame::Setup: не создана панель");
  const NToolButtonInfo rows[2] = {{211, 0x500}, {212, 0x500}};
  buttons->SetButtons(rows, 2);
  bar->Add(0, buttons);
  // Modeless dialogs are deleted with their windows; one that was never made is ours.
  WDCoord* coord = new WDCoord(this);
  coord->Create(bar, currentProgram);
  if (!coord->IsAttached()) {
    delete coord;
    throw NCommon::NError(0, "WFrame::Setup: не создано окно координат");
  }
  coordBox = coord;
  // Found by their numbers, like any child window.
  SetWindowLongPtrA(coord->GetHWND(), GWLP_ID, WDCoord::resourceId);
  bar->Add(0, coordBox);
  WDMessage* line = new WDMessage;
  line->Create(bar, currentProgram);
  if (!line->IsAttached()) {
    delete line;
    throw NCommon::NError(0, "WFrame::Setup: не создана строка сообщений");
  }
  messageLine = line;
  SetWindowLongPtrA(line->GetHWND(), GWLP_ID, WDMessage::resourceId);
  // Shows the last text set before the line existed, such as the loading message of a plug-in.
  if (earlyStatus.Text() && *earlyStatus.Text()) messageLine->Show(earlyStatus.Text());
  bar->Add(NBarItem::stretch, messageLine);
  SetBottomBar(bar, false);
}

// Can be called before the bottom bar is made: the text waits in earlyStatus, where a later one
// replaces it, and CreateBottomBar shows it.
void WFrame::SetStatusText(const char* text) {
  if (messageLine)
    messageLine->Show(text);
  else
    earlyStatus.Assign(text ? text : "");
}

void WFrame::SetCoordinates(double x, double y, double z) {
  if (coordBox) coordBox->Show(x, y, z);
}

// Takes a page name with or without its extension: "CFind.htm" stays as it is, while "NMenu5"
// becomes "NMenu5.htm". The search for the extension covers the whole path.
void WFrame::ShowHelpPage(const char* page) {
  if (!page || !currentProgram) return;
  NCommon::NString path;
  currentProgram->MakePathString(path, "help\\");
  path.Append(page);
  if (!std::strstr(path.Text(), ".htm")) path.Append(".htm");
  currentProgram->ShowTopic(path.Text());
}

void WFrame::MinimizeHelp() {
  if (helpSystem && helpSystem->GetWindow()) ShowWindow(helpSystem->GetWindow(), SW_MINIMIZE);
}

// A file error gives false, on which Setup ends the program's start; an exception of another kind
// passes through to the caller.
bool WFrame::ReadVectorFont() {
  NCommon::NString path;
  currentProgram->MakePathString(path, "Kovrel.fnt");
  try {
    NWFileRead file(path.Text());
    font.Read(file);
  } catch (const NCommon::FileError&) {
    return false;
  }
  return true;
}

void WFrame::ChangeUser(const char* user) {
  // The settings must be written while userName is still the old user, since the name decides
  // which profile is written and read.
  WriteUserConfig();
  userName.Assign(user ? user : anyUser);
  ReadUserConfig();
  UserShellConfig& shell = profile->shell;
  // A user without a profile yet starts as on the first start.
  int guide = shell.guidePosition < 0 ? 990 : shell.guidePosition;
  if (outerSplitter) outerSplitter->SetProportions(shell.guideShown ? guide : 0, 0);
  if (innerSplitter) innerSplitter->SetProportions(shell.projectShown ? shell.projectPosition : 0, 0);
}

void WFrame::ShowGuidePage(const char* page) {
  if (page && guider) guider->Go(page);
}

// IsWindow is asked because a bar's window can end before its pointer is cleared.
void WFrame::RefreshBars() {
  if (topBar && IsWindow(topBar->GetHWND())) topBar->InvalidateItems();
  if (bottomBar && IsWindow(bottomBar->GetHWND())) bottomBar->InvalidateItems();
}

void WFrame::SetControlBar(NControlBar* bar) {
  if (!bar) throw NCommon::NError(0, "WFrame::SetControlBar");
  SetTopBar(bar, false);
}

// Hides a pane by moving the bar to 0 and shows it by moving the bar back. The shown flag is not
// written here: the splitter got its address from AttachShownFlag.
void WFrame::TogglePane(bool guide) {
  WSplitterWindow* splitter = guide ? outerSplitter : innerSplitter;
  if (!splitter) return;
  UserShellConfig& shell = profile->shell;
  bool shown = (guide ? shell.guideShown : shell.projectShown) != 0;
  if (shown) {
    // Saved before the bar moves, or the position would be lost. A bar at 300 is stored as 300 and
    // moved to 0, and the next call brings it back to 300.
    int at = splitter->GetBarPerMille();
    if (guide)
      shell.guidePosition = at;
    else
      shell.projectPosition = at;
    splitter->SetProportions(0, 0);
  } else {
    splitter->SetProportions(guide ? shell.guidePosition : shell.projectPosition, 0);
  }
}

// The argument is the state the pane must be in for anything to happen: true hides a pane that is
// shown, false opens one that is hidden, and a mismatch does nothing. Opening uses 300, not the
// stored position.
void WFrame::ToggleGuidePane(bool shown) {
  if (!profile || (profile->shell.guideShown != 0) != shown) return;
  if (shown) {
    TogglePane(true);
  } else {
    profile->shell.guidePosition = 300;
    if (outerSplitter) outerSplitter->SetProportions(300, 0);
  }
}

// Here too the argument is the present state. Unlike the guide, the project pane reopens at its
// stored position.
void WFrame::ToggleProjectPane(bool shown) {
  if (profile && (profile->shell.projectShown != 0) == shown) TogglePane(false);
}

// The project tree takes edit commands while it has the focus; otherwise they go to the master
// window, even when neither has it.
NProcedWindow* WFrame::EditTarget() {
  if (projectWindow && projectWindow->TreeHasFocus()) return projectWindow;
  return masterWindow;
}

// Duplicate (158) too: the tree duplicates its document, a page its selection.
static bool IsEditCommand(int id) { return id == 122 || id == 123 || id == 124 || id == 126 || id == 127 || id == 158; }

// Edit commands go to one target and stop there, whatever it answers. Others are offered to
// project, master and guide in that order, and the first to accept ends the search. What remains
// is the frame's own or goes to the base class.
bool WFrame::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (projectWindow && masterWindow && IsEditCommand(id)) {
    SetResult(static_cast<int>(SendMessageA(EditTarget()->GetHWND(), WM_COMMAND, wParam, lParam)));
    return true;
  }
  NProcedWindow* route[3] = {projectWindow, masterWindow, guider};
  for (NProcedWindow* w : route) {
    // Only the low byte of the answer counts as acceptance: 0x100 would be taken as a refusal.
    if (w && (SendMessageA(w->GetHWND(), WM_COMMAND, wParam, lParam) & 0xFF)) {
      SetResult(1);
      return true;
    }
  }
  switch (id) {
    // Posted, not sent, so that this command is finished before the closing can destroy the frame.
    case CM_EXIT: PostMessageA(hWnd, WM_CLOSE, 0, 0); break;
    case CM_PROGRAMS: {
      WDApplet applet(&masters);
      applet.Execute(this, currentProgram);
      break;
    }
    case CM_PRINTSETUP: printer.Setup(this); break;
    case CM_HELPCONTENTS: ShowHelpPage("Contens.htm"); break;
    case CM_HELPSEARCH: ShowHelpPage("CFind.htm"); break;
    case CM_ABOUT: {
      WDAbout about;
      about.Execute(this, currentProgram);
      break;
    }
    case CM_GUIDEPANE: TogglePane(true); break;
    case CM_PROJECTPANE: TogglePane(false); break;
    case CM_ENVIRONMENT: EnvironmentDialog(); break;
    default:
      // Commands 240 to 249 open the paths kept in the profile: 243 opens entry 3. A number past
      // the last entry does nothing and still counts as handled.
      if (id >= 240 && id <= 249) {
        if (projectWindow && id - 240 < profile->Count()) projectWindow->OpenProject(profile->GetPath(id - 240));
        break;
      }
      return NProcedWindow::WmCommand(wParam, lParam);
  }
  SetResult(1);
  return true;
}

// Must follow the same order as WmCommand, so that a menu item or button shows the state of the
// pane that would carry out the command. The first pane with a state other than 0 decides.
int WFrame::GetCommandState(int id) {
  if (projectWindow && masterWindow && IsEditCommand(id)) return EditTarget()->GetCommandState(id);
  NProcedWindow* route[3] = {projectWindow, masterWindow, guider};
  for (NProcedWindow* w : route)
    if (w)
      if (int s = w->GetCommandState(id)) return s;
  switch (id) {
    case CM_EXIT:
    case CM_PROGRAMS:
    case CM_HELPCONTENTS:
    case CM_HELPSEARCH:
    case CM_ENVIRONMENT:
    case CM_PRINTSETUP:
    case CM_ABOUT: return 1;
    // 3 while the pane is shown, 1 while it is hidden.
    case CM_GUIDEPANE: return profile && profile->shell.guideShown ? 3 : 1;
    case CM_PROJECTPANE: return profile && profile->shell.projectShown ? 3 : 1;
    default: return id >= 240 && id <= 249 ? 1 : 0;
  }
}

bool WFrame::WmActivate(WPARAM wParam, LPARAM lParam) {
  // The low word is 0 when the window is being deactivated. On activation the focus goes to the
  // active page of the master window, if there is one.
  if (LOWORD(wParam) && masterWindow)
    if (NWindow* w = masterWindow->GetActiveWindow()) SetFocus(w->GetHWND());
  return true;
}

// The layout is noted in the profile first, then the project window may refuse. The profile is
// written to disk only after it has agreed.
bool WFrame::WmClose() {
  profile->shell.maximized = IsZoomed(hWnd) ? 1 : 0;
  // A hidden pane has its bar at 0; storing that would lose the position it should reopen at.
  if (profile->shell.guideShown && outerSplitter) profile->shell.guidePosition = outerSplitter->GetBarPerMille();
  if (profile->shell.projectShown && innerSplitter) profile->shell.projectPosition = innerSplitter->GetBarPerMille();
  if (projectWindow && !projectWindow->CanClose()) {
    // Reporting the message as handled keeps the default processing from destroying the window.
    SetResult(1);
    return true;
  }
  WriteUserConfig();
  return false;  // the default processing destroys the frame
}

// Each line of tools.cfg is a module's path, completed from the program's folder. Without the file
// there are no plug-ins, and a module that does not export the entry is unloaded and passed over.
void WFrame::LoadPlugins() {
  typedef void (*Entry)(NModule*, NCommon::NPointerVector<DBMaster>&);
  NCommon::NString list;
  currentProgram->MakePathString(list, "tools.cfg");
  std::ifstream in(list.Text());
  if (!in) return;
  // Holds a line of up to 999 characters; a longer one sets the stream's fail bit and ends the
  // reading after it.
  char line[1000];
  while (in.good()) {
    in.getline(line, sizeof line);
    try {
      NCommon::NString path;
      currentProgram->MakePathString(path, line);
      NCommon::NString status("Загружается: ");
      status.Append(path.Text());
      SetStatusText(status.Text());
      NLibrary* library = new NLibrary(path.Text());
      FARPROC entry = library->GetInstance() ? GetProcAddress(library->GetInstance(), pluginEntryName) : nullptr;
      if (!entry) {
        delete library;  // frees what was loaded
        continue;
      }
      // Added before the entry runs: if it throws after adding a master, the module with that
      // master's code stays loaded.
      libraries.Add(library);
      reinterpret_cast<Entry>(reinterpret_cast<void*>(entry))(library, masters);
    } catch (...) {
      // A plug-in that fails takes only its own line.
    }
  }
}

// The leading :: picks the free function; without it the name would find this method, which takes
// no arguments.
void WFrame::ReadUserConfig() { ::ReadUserConfig(this, *profile, userName.Text(), profilePath); }

void WFrame::WriteUserConfig() { ::WriteUserConfig(this, *profile, userName.Text(), profilePath); }

void WFrame::EnvironmentDialog() { RunEnvironmentDialog(this, *profile); }
bool WFrame::WmHelp(WPARAM wParam, LPARAM lParam) {
  const HELPINFO* info = reinterpret_cast<const HELPINFO*>(lParam);
  if (!info) throw NCommon::NError(679, "wframe");
  // Help for a menu item opens the page named after its number: item 240 gives NMenu240.htm. Other
  // requests are answered without opening a page.
  if (info->iContextType == HELPINFO_MENUITEM) {
    NCommon::NString page("NMenu");
    page.Append(std::to_string(info->iCtrlId).c_str());
    page.Append(".htm");
    ShowHelpPage(page.Text());
  }
  SetResult(1);
  return true;
}

// Carries out a WAutomation record. Codes 2, 4, 5 and 9 concern the property box and answer 1 even
// when there is none; another code goes on with its record to the pane in use, whose answer is
// returned. Without a record or panes the answer is 0.
bool WFrame::WmUser19(WPARAM wParam, LPARAM lParam) {
  WAutomation* record = reinterpret_cast<WAutomation*>(lParam);
  int result = 0;
  if (record) {
    switch (record->code) {
      case 2:
        FaSetPropBox(record->a, static_cast<DProp*>(record->p));
        result = 1;
        break;
      case 4:
        if (propBox) propBox->GetProps(static_cast<DProp*>(record->p));
        result = 1;
        break;
      case 5:
        if (propBox) propBox->SetProps(static_cast<DProp*>(record->p));
        result = 1;
        break;
      case 9:
        if (propBox) propBox->LoadControls();
        result = 1;
        break;
      default:
        if (projectWindow && masterWindow)
          result = static_cast<int>(SendMessageA(EditTarget()->GetHWND(), WM_AUTOMATION, 0, lParam));
    }
  }
  SetResult(result);
  return true;
}

// Chooses the property box and fills it; null properties stand for the profile's defaults. A kind
// below 2 or from propBoxKinds on keeps the present box and changes just its contents.
void WFrame::FaSetPropBox(int kind, DProp* props) {
  DProp* shown = props ? props : &profile->defaultProp;
  if (kind >= 2 && kind < propBoxKinds) {
    if (propBox) {
      if (propBox->GetKind() == kind) {
        propBox->SetProps(shown);
        return;
      }
      // Hidden, not destroyed: it stays in propBoxes, and a return to this kind shows the same
      // window again.
      SetWindowPos(propBox->GetHWND(), nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE);
      // Cleared before another box is made, so that a failed creation leaves no current box
      // instead of a hidden one.
      propBox = nullptr;
    }
    if (WPropBox* cached = propBoxes[kind]) {
      propBox = cached;
      SetWindowPos(cached->GetHWND(), nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    } else {
      WPropBox* box = MakePropBox(kind);
      box->Create(this, currentProgram);
      if (!box->IsAttached()) {
        delete box;  // a modeless dialog without its window is ours
        throw NCommon::NError(0, "WFrame::FaSetPropBox: не создана панель свойств");
      }
      // Kept for reuse only now that its window exists.
      propBox = propBoxes[kind] = box;
    }
  }
  if (propBox) {
    // Asks the base class for the height, because this class's own method adds the property box to
    // it.
    SetWindowPos(propBox->GetHWND(), nullptr, 0, NFrameWindow::GetTopBarHeight(), 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    propBox->SetProps(shown);
  }
  WmSize(0, 0);
}

// Counts the property box as part of the top bar: a bar of 28 and a box of 40 give 68. It also
// moves the box under the bar and stretches it to the client width, so asking for the height lays
// it out.
int WFrame::GetTopBarHeight() {
  int height = NFrameWindow::GetTopBarHeight();
  if (!propBox || !IsWindow(propBox->GetHWND())) return height;
  HWND box = propBox->GetHWND();
  RECT r = {}, client = {};
  GetWindowRect(box, &r);
  // The window rectangle comes in screen coordinates; converted, it can be compared with the
  // client area.
  MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&r), 2);
  GetClientRect(hWnd, &client);
  int boxHeight = r.bottom - r.top;
  // The box is moved or resized only when it is out of place, which spares it needless window
  // messages on repeated calls.
  if (r.left != 0 || r.top != height)
    SetWindowPos(box, nullptr, 0, height, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  if (r.right - r.left != client.right)
    SetWindowPos(box, nullptr, 0, 0, client.right, boxHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  return height + boxHeight;
}
