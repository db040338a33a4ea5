// The frame's answers to the views (wframeservices.h).
#include "wframeservices.h"

#include "NControlBar.h"
#include "NToolButton.h"
#include "dbhistory.h"
#include "ExpKovrel.h"
#include "wdalias.h"
#include "wdbrowser.h"
#include "wdeditparam.h"
#include "wdlayers.h"
#include "wdpackpin.h"
#include "wframe.h"
#include "wfunctions.h"
#include "wprojectwindow.h"

namespace FrameServices {

// Gives the views what they need from the running frame. Each lookup goes through GetKovrelWindow
// at the moment of the call, so no frame pointer is kept here. Where a missing frame is allowed
// for, the call does nothing or returns null, zero or false. The dialogs and the project loading
// go straight to their own functions instead.
HWND Window() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->GetHWND() : nullptr;
}

void SetStatusText(const char* text) {
  if (WFrame* frame = GetKovrelWindow()) frame->SetStatusText(text);
}

void SetCoordinates(double x, double y) {
  if (WFrame* frame = GetKovrelWindow()) frame->SetCoordinates(x, y, 0);
}

void ShowHelpPage(const char* page) {
  if (WFrame* frame = GetKovrelWindow()) frame->ShowHelpPage(page);
}

void ToggleGuidePane(bool shown) {
  if (WFrame* frame = GetKovrelWindow()) frame->ToggleGuidePane(shown);
}

// Only bit 0 of the state means enabled: state 3 gives true, state 2 gives false.
bool CommandEnabled(int command) {
  WFrame* frame = GetKovrelWindow();
  return frame && (frame->GetCommandState(command) & 1);
}

void SetControlBar(NControlBar* bar) {
  if (WFrame* frame = GetKovrelWindow()) frame->SetControlBar(bar);
}

// Bars and button rows draw their ids from the same sequence, and no id is used up when there is
// no frame.
NControlBar* CreateControlBar() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->CreateControlBar(NextControlBarId()) : nullptr;
}

NButtonControlWindow* CreateButtonRow(NControlBar* bar) {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->CreateButtonControlWindow(bar, NextControlBarId()) : nullptr;
}

WMasterWindow* MasterWindow() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->GetMasterWindow() : nullptr;
}

int MasterCount() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->masters.Count() : 0;
}

// Needs a live frame and an index below MasterCount(), which is 0 without a frame, so a loop
// bounded by it never gets here too early.
DBMaster* Master(int i) { return GetKovrelWindow()->masters[i]; }

UINT ClipboardFormat() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->clipboardFormats[0] : 0;
}

// The printer is a member of the frame, so the pointer must not outlive the frame.
NPrinter* Printer() {
  WFrame* frame = GetKovrelWindow();
  return frame ? &frame->printer : nullptr;
}

NWindowClass<WSwitchControl>* SwitchClass() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->switchClass : nullptr;
}

VectorFont::Font* Font() { return GetVectorFont(); }

bool HasProjectWindow() {
  WFrame* frame = GetKovrelWindow();
  return frame && frame->GetProjectWindow();
}

void OpenProject(const char* path) {
  WFrame* frame = GetKovrelWindow();
  if (WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr) projects->OpenProject(path);
}

// The project is compared by address only and never read; the first matching entry wins, and an
// unlisted project gives an empty string, not null.
const char* ListedName(WProjectWindow* projects, DBasePic* project) {
  for (int i = 0; i < projects->projects.Count(); ++i)
    if (reinterpret_cast<DBasePic*>(projects->projects[i].project) == project)
      return ProjectFileName(projects->projects[i].path);
  return "";
}

void SetCurrentProject(WProjectWindow* projects, DProjectPic* project) { projects->SetCurrentProject(project); }

int BrowseObjects(NWindow* owner, DSelectResultEx* result, DBHistory* history) {
  return RunObjectBrowser(owner, result, history);
}

// Hands out the shared object itself, so changes made through the pointer are seen by its other
// users.
DBHistory* BrowserHistory() { return &browserHistory; }

int LayersDialog(NWindow* owner) { return RunLayersDialog(owner); }

int FontsDialog(NWindow* owner) { return RunFontsDialog(owner); }

// Only a result of 1 (IDOK) counts as accepted.
bool EditParams(NWindow* owner, DContainerPic* container) {
  return WDEditParam(container).Execute(owner, currentProgram) == 1;
}

int PackPinDialog(NWindow* owner, DSymbolPic* symbol) { return RunPackPinDialog(owner, symbol); }

NWindow* OpenAliasPage(NWindow* parent) { return WDAlias::Open(parent, nullptr); }

bool LoadProject(NWindow* owner, DProjectPic* project, DStream& stream, const char* path) {
  return LoadProjectFile(owner, project, stream, path);
}

}  // namespace FrameServices
