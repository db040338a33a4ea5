/*
 * Labels nets in two states: a click on a net stores its name, and later clicks insert a label at
 * the clicked position into the net found by that name. The mode stays in the placing state after
 * each label, and cancelling steps back to picking before it leaves the mode. Text properties come
 * from SetProp, while the position follows the pointer.
 */
#include "dwirenamemode.h"

#include <memory>

#include "KovObj.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const int crWireName = 97;

}  // namespace

DSheetPic* DWireNameMode::Sheet() {
  DSheetPic* sheet = dynamic_cast<DSheetPic*>(document);
  if (!sheet) throw NCommon::NError(0, "DWireNameMode: документ не схема");
  return sheet;
}

void DWireNameMode::Show(DContext& context) {
  if (state == stPlace) context.DrawText(textProp, netName.Text(), false);
}

void DWireNameMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  // Set before the state is checked, so the preview drawn after a pick already stands at the
  // click.
  textProp.position = point;
  DSheetPic* sheet = Sheet();
  if (state == stPick) {
    NCommon::NConstString<8> found;
    if (sheet->GetNetFromPoint(point, found) && sheet->GetNet(found)) {
      netName = found.Text();
      SetState(stPlace);
    }
  } else if (DSheetNetPic* net = sheet->GetNet(netName)) {
    DUndoAction action(undo, "Вставка имени цепи");
    // The label is owned here until Insert returns, so an exception there does not leak it.
    std::unique_ptr<DWireNamePic> label(new DWireNamePic(textProp));
    net->Insert(label.get());
    label.release();
    action.End();
    viewer->SetModified();
    viewer->Redraw();
  } else {
    // The net went (an undo): pick again.
    SetState(stPick);
  }
  context.SetInvertMode();
  Show(context);
}

void DWireNameMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  if (state == stPlace)
    SetState(stPick);
  else
    viewer->CancelMode();
}

// Each label is inserted by its own click, so nothing is left to finish.
void DWireNameMode::Finish(DContext&) {}

void DWireNameMode::MoveTo(DPoint point) { textProp.position = point; }

// Replaces the whole text property, position included.
void DWireNameMode::SetProp(DProp& prop) { textProp = prop.wireNameProp; }

const char* DWireNameMode::GetPrompt() {
  return state == stPick ? "Выберите цепь, имя которой необходимо взять." : "Укажите местрасположение имени цепи.";
}
const char* DWireNameMode::GetName() { return "MWireName"; }
const char* DWireNameMode::GetGuideName() { return state == stPick ? "WNameSelect" : "WNamePlace"; }
int DWireNameMode::GetCursor() { return crWireName; }
int DWireNameMode::GetCommand() { return 157; }
int DWireNameMode::GetPropKind() { return labelBar; }
