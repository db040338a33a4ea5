/*
 * Asks which component to place next and moves between the board and a sheet for picking a symbol.
 * WDPlace writes into the mode's own Dialog data and ends with one of the ask answers, so the
 * fields survive from one showing to the next. BrowseSheet then passes the mode to the sheet's
 * view, and ShowBoard returns to the board's document.
 */
#include "mwplace.h"

#include <cstring>

#include "KovObj.h"
#include "dviewer.h"
#include "kovcmd.h"
#include "wframe.h"
#include "wmasterwindow.h"

namespace {

WMasterWindow* Master() {
  WFrame* frame = GetKovrelWindow();
  return frame ? frame->GetMasterWindow() : nullptr;
}

}  // namespace

WDPlace::WDPlace(DPlaceMode::Dialog& data, DProjectPic* project, int* wayValue)
    : NDialog(resourceId), data(data), project(project), way(wayId, this, 3, wayValue),
      component(componentId, this, &data.component), components(componentsId, this, nullptr, &component),
      sheets(sheetsId, this, nullptr), source(sourceId, this, &data.source), similar(similarId, this, &data.similar) {
  // Ties the designator field to the list of components.
  component.SetLink(&components);
}

void WDPlace::InitDialog() {
  for (const DPlaceRecord& r : data.records) components.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(r.ident.Text()));
  if (project)
    for (DSheetPic* sheet : project->sheets)
      if (sheet) sheets.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sheet->GetName() ? sheet->GetName() : ""));
  NDialog::InitDialog();
}

void WDPlace::CmOk() {
  StoreControls();
  End(DPlaceMode::askPlace);
}

// Closing stores the fields too, so what was typed is there at the next showing.
void WDPlace::Cancel() {
  StoreControls();
  End(DPlaceMode::askClose);
}

void WDPlace::ControlCommand(NControl* control, int code, long) {
  // Only commands that come without a control object are handled here, which are the two buttons
  // below.
  if (control) return;
  if (code == arrangeId) {
    StoreControls();
    End(DPlaceMode::askArrange);
  } else if (code == pickId) {
    int at = static_cast<int>(sheets.Send(LB_GETCURSEL));
    // LB_GETCURSEL gives -1 when no sheet is selected; the dialog then stays open.
    if (at < 0) return;
    NCommon::NString name;
    // The sheet is taken by name, because null sheets were skipped while filling and a list place
    // need not match an index in project->sheets.
    sheets.GetItemText(name, at);
    std::memset(data.sheet, 0, sizeof data.sheet);
    // The array was zeroed and one byte is held back, so a long name is cut but still terminated.
    std::strncpy(data.sheet, name.Text(), sizeof data.sheet - 1);
    End(DPlaceMode::askSheet);
  }
}

WinPlaceMode::WinPlaceMode(DViewer* viewer, DOwnerPic* document, NWindow* window)
    : DPlaceMode(viewer, document), window(window) {}

int WinPlaceMode::AskNext() {
  DEnvir* options = viewer->GetViewOptions();
  // Without view options the dialog starts at nextSmart and the choice is not kept.
  int way = options ? options->nextComponent : nextSmart;
  WDPlace box(dialog, document ? document->GetProject() : nullptr, &way);
  int answer = box.Execute(window, currentProgram);
  // The sheet pick keeps the other fields as they were.
  if (answer != askSheet && options && way >= nextSmart && way <= nextByDialog) options->nextComponent = way;
  // A negative result from Execute counts as closing.
  return answer < 0 ? askClose : answer;
}

void WinPlaceMode::BrowseSheet(DSheetPic* sheet) {
  WMasterWindow* master = Master();
  if (!master || !sheet) return;
  master->ViewObject(sheet);
  int tab = master->FindTab(sheet);
  NWindow* view = tab >= 0 ? master->GetWindow(tab) : nullptr;
  // The mode travels as a raw pointer in lParam, so it must still exist while the view uses it.
  if (view) SendMessageA(view->GetHWND(), WM_COMMAND, CM_BROWSEPLACEMENT, reinterpret_cast<LPARAM>(this));
}

void WinBrowseSheetCompMode::ShowBoard(DPlaceMode* place) {
  if (WMasterWindow* master = Master())
    if (place && place->document) master->ViewObject(place->document);
}
