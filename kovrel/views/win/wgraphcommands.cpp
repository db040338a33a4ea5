// The command table of the graphic windows and its enabling.
#include "wgraphcommands.h"

#include <cstdint>
#include <cstdio>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NControlBar.h"
#include "NToolButton.h"
#include "dautomation.h"
#include "dcoordentry.h"
#include "dgraphtools.h"
#include "dmode.h"
#include "dmodekey.h"
#include "kovcmd.h"
#include "dviewer.h"
#include "undolastaction.h"
#include "wdentercoord.h"
#include "wdgrid.h"
#include "wdrename.h"
#include "wdunions.h"
#include "wframeservices.h"
#include "wgraphwindow.h"
#include "wobjectwindow.h"
#include "wwindowtools.h"

namespace {

// AddViewButtons and AddDrawButtons pass the sizes of these arrays, 10 and 9, as plain numbers, so
// a row added or removed here needs its count changed there as well.
const NToolButtonInfo viewButtons[10] = {{0, 0x2000},  {135, 0x500}, {171, 0x500}, {136, 0x500}, {137, 0x500},
                                         {160, 0x500}, {154, 0x500}, {214, 0x500}, {138, 0x500}, {208, 0x500}};
const NToolButtonInfo drawButtons[9] = {{0, 0x2000},  {106, 0x500}, {107, 0x500}, {217, 0x500}, {109, 0x500},
                                        {192, 0x500}, {108, 0x500}, {110, 0x500}, {111, 0x500}};

// The frame is tested before the row is made, because CreateButtonRow also answers null when there
// is no frame. A null after that test is a real failure and throws.
void AddRow(NControlBar* bar, const NToolButtonInfo* row, int count) {
  if (!bar) return;
  if (!FrameServices::Window()) return;
  NButtonControlWindow* buttons = FrameServices::CreateButtonRow(bar);
  if (!buttons) throw NCommon::NError(0, "WGraphCommands::AddRow");
  buttons->SetButtons(row, count);
  bar->Add(0, buttons);
}

// The edit commands reach the mode as keys.
int ModeKeyOf(int id) {
  switch (id) {
    case CM_COPY: return DK_COPY;
    case CM_CUT: return DK_CUT;
    case CM_PASTE: return DK_PASTE;
    case CM_DELETE: return DK_DELETE;
    case CM_SELECTALL: return DK_SELECTALL;
    case CM_DUPLICATE: return DK_DUPLICATE;
    default: return 0;
  }
}

// Enabled always (checked while their mode runs); the tools are the rows of
// graphTools and windowTools, enabled where they fit.
bool Plain(int id) {
  switch (id) {
    case CM_ENTERCOORD:
    case CM_ENDMODE:
    case CM_RENAME:
    case CM_RENAMEOBJECT:
    case CM_FITWINDOW:
    case CM_GRIDPARAMS:
    case CM_UNITS:
    case CM_LAYERS:
    case CM_EXPORT:
    case CM_IMPORT:
    case CM_PROPERTIES:
    case CM_REDRAW:
    case CM_DOCPARAMS:
    case CM_FONTS:
    case CM_UNDO: return true;
    default: return false;
  }
}

}  // namespace

// The frame's printer; without a frame an empty one, which names no printer.
void WGraphCommands::AddViewButtons(NControlBar* bar) { AddRow(bar, viewButtons, 10); }

void WGraphCommands::AddDrawButtons(NControlBar* bar) { AddRow(bar, drawButtons, 9); }

// The current mode stays when the tool's create returns null, for example because the tool has
// nothing to start on. A document that is not a DGraphTopPic throws, so callers check Fits first.
void WGraphCommands::StartTool(int id) {
  const DGraphTool* tool = FindAnyTool(id);
  if (!tool) return;
  DGraphTopPic* top = dynamic_cast<DGraphTopPic*>(viewer->document);
  if (!top) throw NCommon::NError(__LINE__, "wgraphwindow");
  DMode* mode = tool->create(DToolPlace{viewer, top, *unitFactor, view, window});
  if (!mode) return;
  // A temporary mode (a measurement) runs over the current one.
  if (auto* temporary = dynamic_cast<DTempMode*>(mode))
    viewer->CallMode(temporary);
  else
    viewer->SetMode(mode);
}

// The new point is worked out from the previous down point and stored there even when no mode is
// active, so the next entry starts from it. Any dialog result other than 1 leaves the point alone.
void WGraphCommands::EnterCoordinates(char first) {
  WDEnterCoord dialog(&DCoordEntry::shared, first);
  if (dialog.Execute(window, currentProgram) != 1) return;
  *downPoint = DCoordEntry::shared.Step(*downPoint, *unitFactor);
  if (viewer->GetActiveMode()) EnterPoint(*downPoint);
}

bool WGraphCommands::UndoEmpty() { return !CanUndo(viewer); }

// Edit commands are looked up first, then tools, then the fixed list. An edit command counts as
// handled even when no mode takes the key, while a tool that does not fit the document returns
// false and goes on to the window's base class.
bool WGraphCommands::Command(int id) {
  if (int key = ModeKeyOf(id)) {
    SendModeCommand(key);
    return true;
  }
  if (const DGraphTool* tool = FindAnyTool(id)) {
    if (!tool->Fits(viewer->document)) return false;
    StartTool(id);
    return true;
  }
  switch (id) {
    case CM_ENTERCOORD: EnterCoordinates(0); return true;
    case CM_ENDMODE:
      // Ending a mode means going back to the select mode; a viewer that has none keeps its
      // current mode.
      if (DMode* select = viewer->GetSelectMode()) viewer->SetMode(select);
      return true;
    case CM_RENAME:
    case CM_RENAMEOBJECT:
      if (viewer->document) WDRename(viewer->document).Execute(window, currentProgram);
      return true;
    case CM_FITWINDOW: FitWindow(); return true;
    case CM_GRIDPARAMS:
      WDGrid(grid, *unitFactor).Execute(window, currentProgram);
      viewer->Redraw();
      return true;
    // No redraw follows, because painting works in world units. The factor shows up in the
    // coordinates displayed at the next mouse move and in typed ones.
    case CM_UNITS: WDUnions(unitFactor).Execute(window, currentProgram); return true;
    case CM_LAYERS:
    case CM_FONTS:
      if (id == CM_LAYERS)
        FrameServices::LayersDialog(window);
      else
        FrameServices::FontsDialog(window);
      // The dialogs' results are not tested, so the property box and the view are refreshed after
      // a cancel as well.
      DAutomation(RefreshPropBox, 0, 0, nullptr);
      viewer->Redraw();
      return true;
    case CM_REDRAW: viewer->Redraw(); return true;
    case CM_UNDO: UndoLastAction(viewer); return true;
    case CM_EXPORT:
    case CM_IMPORT: Exchange(id == CM_EXPORT); return true;
    case CM_PROPERTIES:
    case CM_DOCPARAMS:
      // The project is marked modified only after a confirmed edit, and only when the container
      // belongs to a project.
      if (auto* container = dynamic_cast<DContainerPic*>(viewer->document))
        if (FrameServices::EditParams(window, container) && container->GetProject())
          container->GetProject()->modified = 1;
      return true;
    default: return false;
  }
}

// Export and import: the browser on the kind's list, over a result naming the
// document; what the browser leaves owned in the result goes with it.
void WGraphCommands::Exchange(bool out) {
  // Only a WObjectWindow supplies the lists; with another window, no list or no container, the
  // command does nothing but still counts as handled.
  auto* objectWindow = dynamic_cast<WObjectWindow*>(window);
  auto* container = dynamic_cast<DContainerPic*>(viewer->document);
  DBHistory* list = objectWindow ? (out ? objectWindow->GetExportList() : objectWindow->GetImportList()) : nullptr;
  if (!list || !container) return;
  DSelectResultEx result;
  // A name longer than the field is cut, and snprintf still ends it with a zero.
  std::snprintf(result.name, sizeof result.name, "%s", container->GetName());
  result.project = container->GetProject();
  result.object = container;
  result.window = window;
  result.document = container;
  FrameServices::BrowseObjects(window, &result, list);
  viewer->Redraw();
}

// Painting asks this of every button: a clipboard that cannot be opened or a
// block too short for its class mask leaves paste grey, never a box.
int WGraphCommands::PasteState(DMode* mode) {
  // Without a frame the format is registered here by name. Windows returns the same number for the
  // same name, so paste can be tested without the main window.
  UINT format =
      FrameServices::Window() ? FrameServices::ClipboardFormat() : RegisterClipboardFormatA("KOVREL_Clipboard");
  if (format && IsClipboardFormatAvailable(format)) {
    if (!OpenClipboard(window ? window->GetHWND() : nullptr)) return 0;
    uint32_t mask = 0;
    bool read = false;
    if (HANDLE data = GetClipboardData(format)) {
      // The block starts with a 32-bit class mask, so fewer than 4 bytes cannot be read. The
      // handle stays the clipboard's: it is unlocked here but not freed.
      if (GlobalSize(data) >= sizeof mask)
        if (const void* p = GlobalLock(data)) {
          mask = *static_cast<const uint32_t*>(p);
          read = true;
          GlobalUnlock(data);
        }
    }
    // Every path after a successful OpenClipboard must reach this call, or other programs could
    // not open the clipboard.
    CloseClipboard();
    return read && mode->CanPaste(mask) ? 1 : 0;
  }
  // Text is considered only when the private format is absent; a private block that the mode
  // refuses does not fall back to text.
  if (IsClipboardFormatAvailable(CF_TEXT)) return mode->CanPaste(textMask) ? 1 : 0;
  return 0;
}

// A false return means the command is not the table's and the caller must ask elsewhere; a true
// return with state 0 means it is the table's but disabled.
bool WGraphCommands::State(int id, int& state) {
  DMode* mode = viewer->GetActiveMode();
  state = 0;
  if (const DGraphTool* tool = FindAnyTool(id)) {
    if (!tool->Fits(viewer->document)) return false;
    // 3 is enabled (1) plus checked (2), so the tool whose mode is running shows pressed.
    state = mode && mode->GetCommand() == id ? 3 : 1;
    return true;
  }
  switch (id) {
    case CM_COPY:
    case CM_CUT:
    case CM_DELETE:
    case CM_DUPLICATE: state = mode && mode->CanCopy() ? 1 : 0; return true;
    case CM_PASTE: state = mode ? PasteState(mode) : 0; return true;
    // Selecting all is offered only while the select mode itself is active, not while a drawing
    // tool runs.
    case CM_SELECTALL: state = mode && mode == viewer->GetSelectMode() ? 1 : 0; return true;
    case CM_UNDO:
      // With nothing to undo the state stays 0; otherwise the command goes on to the Plain test
      // below and is enabled there.
      if (UndoEmpty()) return true;
      break;
    default: break;
  }
  if (!Plain(id)) return false;
  state = 1;
  if (mode && mode->GetCommand() == id) state |= 2;
  return true;
}

// ---- the table on the graphic window

namespace {
// Built on the stack for each command or state query. It holds pointers to the window's own
// fields, so a dialog that changes the factor or the grid changes the window directly.
class WindowCommands : public WGraphCommands {
 public:
  explicit WindowCommands(WGraphWindow* w) : WGraphCommands(w, w, &w->unitFactor, &w->view.grid, &w->downPoint), w(w) {
    view = &w->view;
  }
  void SendModeCommand(int code) override { w->SendModeCommand(code); }
  void EnterPoint(DPoint point) override { w->EnterTypedPoint(point); }
  void FitWindow() override { w->FitWindow(); }
  WGraphWindow* w;
};
}  // namespace

bool WGraphWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // The object pointer travels in lParam, so this command must come from the same process, with
  // the object still alive when it arrives.
  if (id == CM_SETOBJECT) {
    SetObjectCommand(reinterpret_cast<DBasePic*>(lParam));
  } else {
    WindowCommands table(this);
    if (!table.Command(id)) return WObjectWindow::WmCommand(wParam, lParam);
  }
  SetResult(1);
  return true;
}

int WGraphWindow::GetCommandState(int id) {
  WindowCommands table(this);
  int state = 0;
  // Commands unknown to the table get their state from the base class, just as WmCommand passes
  // them on.
  return table.State(id, state) ? state : WObjectWindow::GetCommandState(id);
}

void WGraphWindow::EnterCoordinates(int firstChar) {
  WindowCommands(this).EnterCoordinates(static_cast<char>(firstChar));
}
