/*
 * Opens the net-list block under a click, or inserts a new one there first, and hands it to
 * EditNetList. The search covers the sheet's own graphics, so a document of another kind throws.
 */
#include "dnetlistmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

void DNetListMode::EnterPoint(DPoint point, DContext&) {
  auto* sheet = dynamic_cast<DSheetPic*>(document);
  if (!sheet) throw NCommon::NError(0, "DNetListMode: документ не схема");
  DINetListFinder finder(point);
  sheet->graphics.ForEach(finder);
  DNetListPic* block = finder.found;
  if (!block) {
    DProp* defaults = viewer->GetDefProp();
    // A new block takes the viewer's default text look, or a plain DTextProp when there are no
    // defaults.
    DTextProp prop = defaults ? defaults->textProp : DTextProp();
    block = new DNetListPic(point, prop);
    InsertObject(block);
  }
  // The dialog may run long: the block is found again by its serial after it.
  uint32_t serial = block->GetSerial();
  EditNetList(block);
  // Just the serial is used after the dialog, since the pointer may be stale by then.
  if (DBasePic::FindBySerial(serial)) viewer->SetModified();
  viewer->Redraw();
}

void DNetListMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  viewer->CancelMode();
}

const char* DNetListMode::GetPrompt() { return "Укажите точку расположения списка цепей"; }
const char* DNetListMode::GetName() { return "MNetList"; }
const char* DNetListMode::GetGuideName() { return "NetListPlace"; }
int DNetListMode::GetCursor() { return crNetList; }
int DNetListMode::GetCommand() { return 183; }
int DNetListMode::GetPropKind() { return textBar; }
void DNetListMode::SetProp(DProp&) {}

// True lets the search go on; the first block that holds the point ends it.
bool DINetListFinder::operator()(DGraphObjectPic* object) {
  auto* block = dynamic_cast<DNetListPic*>(object);
  if (!block || !block->GetOverRect().IsPointInside(point)) return true;
  found = block;
  return false;
}
