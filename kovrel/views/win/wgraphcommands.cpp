// The command table of the graphic windows and its enabling.
#include "wgraphcommands.h"

#include <cstdint>
#include <cstdio>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NControlBar.h"
#include "NToolButton.h"
#include "darcmode.h"
#include "dautomation.h"
#include "dcirclemode.h"
#include "dcoordentry.h"
#include "dlinemode.h"
#include "dmodekey.h"
#include "dorgmode.h"
#include "drectmode.h"
#include "dregionmode.h"
#include "drulermode.h"
#include "mselect.h"
#include "mwselectprint.h"
#include "dtextmode.h"
#include "dviewer.h"
#include "wdbrowser.h"
#include "wdeditparam.h"
#include "wdentercoord.h"
#include "wdgrid.h"
#include "wdlayers.h"
#include "wdrename.h"
#include "wdunions.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wobjectwindow.h"
#include "wpintools.h"

namespace {

const NToolButtonInfo viewButtons[10] = {{0, 0x2000},   {135, 0x500}, {171, 0x500}, {136, 0x500}, {137, 0x500},
                                         {160, 0x500},  {154, 0x500}, {214, 0x500}, {138, 0x500}, {208, 0x500}};
const NToolButtonInfo drawButtons[9] = {{0, 0x2000},   {106, 0x500}, {107, 0x500}, {217, 0x500}, {109, 0x500},
                                        {192, 0x500},  {108, 0x500}, {110, 0x500}, {111, 0x500}};

void AddRow(NControlBar* bar, const NToolButtonInfo* row, int count) {
  if (!bar) return;
  WFrame* frame = GetKovrelWindow();
  if (!frame) return;
  NButtonControlWindow* buttons = frame->CreateButtonControlWindow(bar, NextControlBarId());
  if (!buttons) throw NCommon::NError(0, "WGraphCommands::AddRow");
  buttons->SetButtons(row, count);
  bar->Add(0, buttons);
}

// The edit commands reach the mode as keys.
int ModeKeyOf(int id) {
  switch (id) {
    case 122: return DK_COPY;
    case 123: return DK_CUT;
    case 124: return DK_PASTE;
    case 126: return DK_DELETE;
    case 127: return DK_SELECTALL;
    case 158: return DK_DUPLICATE;
    default: return 0;
  }
}

// Enabled always (checked while their mode runs). Zoom (136, 137, 171) stays
// out until its modes exist.
bool Plain(int id) {
  switch (id) {
    case 103: case 106: case 107: case 108: case 109: case 110: case 111:
    case 119: case 129: case 133: case 135: case 138: case 139: case 147: case 154:
    case 120: case 121: case 130: case 160: case 168: case 192: case 208: case 214:
    case 215: case 217:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The frame's printer; without a frame an empty one, which names no printer.
NPrinter* WGraphCommands::PrinterOf() {
  if (WFrame* frame = GetKovrelWindow()) return &frame->printer;
  static NPrinter none;
  return &none;
}

void WGraphCommands::AddViewButtons(NControlBar* bar) { AddRow(bar, viewButtons, 10); }

void WGraphCommands::AddDrawButtons(NControlBar* bar) { AddRow(bar, drawButtons, 9); }

void WGraphCommands::StartTool(int id) {
  if (!viewer->document) return;
  DGraphTopPic* top = dynamic_cast<DGraphTopPic*>(viewer->document);
  if (!top) throw NCommon::NError(__LINE__, "wgraphwindow");
  switch (id) {
    case 107: viewer->SetMode(new DLineMode(viewer, top)); break;
    case 108: viewer->SetMode(new DArcMode(viewer, top)); break;
    case 109: viewer->SetMode(new DRectMode(viewer, top)); break;
    case 110: viewer->SetMode(new DCircleMode(viewer, top)); break;
    case 111: viewer->SetMode(new DTextMode(viewer, top)); break;
    case 147: viewer->SetMode(new DOrgMode(viewer, top)); break;
    case 192: viewer->SetMode(new DFillRectMode(viewer, top)); break;
    case 217: viewer->SetMode(new DRegionMode(viewer, top)); break;
    case 208: viewer->CallMode(new DRulerMode(viewer, top, *unitFactor)); break;
    case 119: viewer->SetMode(new WinSelectPrintMode(viewer, top, *unitFactor, dynamic_cast<NProcedWindow*>(window),
                                                     PrinterOf())); break;
    default: break;
  }
}

void WGraphCommands::EnterCoordinates(char first) {
  WDEnterCoord dialog(&DCoordEntry::shared, first);
  if (dialog.Execute(window, currentProgram) != 1) return;
  *downPoint = DCoordEntry::shared.Step(*downPoint, *unitFactor);
  if (viewer->GetActiveMode()) EnterPoint(*downPoint);
}

bool WGraphCommands::UndoEmpty() {
  DProjectPic* project = viewer->document ? viewer->document->GetProject() : nullptr;
  DUndo* undo = project ? project->GetUndo() : nullptr;
  return !undo || undo->IsEmpty();
}

bool WGraphCommands::Command(int id) {
  if (int key = ModeKeyOf(id)) {
    SendModeCommand(key);
    return true;
  }
  int pinState = 0;
  if (PinToolState(viewer, id, pinState)) return StartPinTool(viewer, id);
  switch (id) {
    case CM_ENTERCOORD:
      EnterCoordinates(0);
      return true;
    case CM_ENDMODE:
      if (DMode* select = viewer->GetSelectMode()) viewer->SetMode(select);
      return true;
    case 107: case 108: case 109: case 110: case 111: case 119: case 147: case 192: case 208: case 217:
      StartTool(id);
      return true;
    case 129:
    case 133:
      if (viewer->document) WDRename(viewer->document).Execute(window, currentProgram);
      return true;
    case CM_FITWINDOW:
      FitWindow();
      return true;
    case 138:
      WDGrid(grid, *unitFactor).Execute(window, currentProgram);
      viewer->Redraw();
      return true;
    case 139:
      WDUnions(unitFactor).Execute(window, currentProgram);
      return true;
    case 154:
    case 214:
      if (id == 154)
        RunLayersDialog(window);
      else
        RunFontsDialog(window);
      DAutomation(RefreshPropBox, 0, 0, nullptr);
      viewer->Redraw();
      return true;
    case CM_REDRAW:
      viewer->Redraw();
      return true;
    case CM_UNDO:
      // Objects the undo takes away must not stay selected.
      if (auto* select = dynamic_cast<DSelectMode*>(viewer->GetSelectMode())) select->ReleaseForUndo();
      if (!UndoEmpty()) {
        DProjectPic* project = viewer->document->GetProject();
        project->GetUndo()->Undo();
        // The project differs from the file again.
        project->modified = 1;
      }
      viewer->Redraw();
      return true;
    case 120:
    case 121:
      Exchange(id == 120);
      return true;
    case 130:
    case 168:
      if (auto* container = dynamic_cast<DContainerPic*>(viewer->document))
        if (WDEditParam(container).Execute(window, currentProgram) == 1 && container->GetProject())
          container->GetProject()->modified = 1;
      return true;
    // Not built yet: they do nothing, and are grey.
    case 136: case 137: case 171:
      return true;
    default:
      return false;
  }
}

// Export and import: the browser on the kind's list, over a result naming the
// document; what the browser leaves owned in the result goes with it.
void WGraphCommands::Exchange(bool out) {
  auto* objectWindow = dynamic_cast<WObjectWindow*>(window);
  auto* container = dynamic_cast<DContainerPic*>(viewer->document);
  DBHistory* list = objectWindow ? (out ? objectWindow->GetExportList() : objectWindow->GetImportList()) : nullptr;
  if (!list || !container) return;
  DSelectResultEx result;
  std::snprintf(result.name, sizeof result.name, "%s", container->GetName());
  result.project = container->GetProject();
  result.object = container;
  result.window = window;
  result.document = container;
  RunObjectBrowser(window, &result, list);
  viewer->Redraw();
}

// Painting asks this of every button: a clipboard that cannot be opened or a
// block too short for its class mask leaves paste grey, never a box.
int WGraphCommands::PasteState(DMode* mode) {
  WFrame* frame = GetKovrelWindow();
  UINT format = frame ? frame->clipboardFormats[0] : RegisterClipboardFormatA("KOVREL_Clipboard");
  if (format && IsClipboardFormatAvailable(format)) {
    if (!OpenClipboard(window ? window->GetHWND() : nullptr)) return 0;
    uint32_t mask = 0;
    bool read = false;
    if (HANDLE data = GetClipboardData(format)) {
      if (GlobalSize(data) >= sizeof mask)
        if (const void* p = GlobalLock(data)) {
          mask = *static_cast<const uint32_t*>(p);
          read = true;
          GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return read && mode->CanPaste(mask) ? 1 : 0;
  }
  if (IsClipboardFormatAvailable(CF_TEXT)) return mode->CanPaste(textMask) ? 1 : 0;
  return 0;
}

bool WGraphCommands::State(int id, int& state) {
  DMode* mode = viewer->GetActiveMode();
  state = 0;
  if (PinToolState(viewer, id, state)) return true;
  switch (id) {
    case 122: case 123: case 126: case 158:
      state = mode && mode->CanCopy() ? 1 : 0;
      return true;
    case 124:
      state = mode ? PasteState(mode) : 0;
      return true;
    case CM_SELECTALL:
      state = mode && mode == viewer->GetSelectMode() ? 1 : 0;
      return true;
    case CM_UNDO:
      if (UndoEmpty()) return true;
      break;
    case 136: case 137: case 171:
      return true;
    default:
      break;
  }
  if (!Plain(id)) return false;
  state = 1;
  if (mode && mode->GetCommand() == id) state |= 2;
  return true;
}

// ---- the table on the graphic window

namespace {
class WindowCommands : public WGraphCommands {
 public:
  explicit WindowCommands(WGraphWindow* w)
      : WGraphCommands(w, w, &w->unitFactor, &w->view.grid, &w->downPoint), w(w) {}
  void SendModeCommand(int code) override { w->SendModeCommand(code); }
  void EnterPoint(DPoint point) override { w->EnterTypedPoint(point); }
  void FitWindow() override { w->FitWindow(); }
  WGraphWindow* w;
};
}  // namespace

bool WGraphWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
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
  return table.State(id, state) ? state : WObjectWindow::GetCommandState(id);
}

void WGraphWindow::EnterCoordinates(int firstChar) {
  WindowCommands(this).EnterCoordinates(static_cast<char>(firstChar));
}
