/*
 * Turns one click into the text and position of a part drawing's designator. The constructor
 * copies the default designator style, SetProp and MoveTo update that copy, and Show measures it
 * for the preview frame. EnterPoint writes to the drawing with the defaults' style, not the mode's
 * copy, and it ends the mode whether or not anything was changed.
 */
#include "dprtidentmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dundoaction.h"
#include "dviewer.h"

DPrtIdentMode::DPrtIdentMode(DViewer* viewer, DOwnerPic* document) : DCommonMode(viewer, document), frameProp(0, 1, 0) {
  if (DProp* defaults = viewer->GetDefProp()) textProp.Assign(defaults->prtIdentProp);
}

void DPrtIdentMode::Show(DContext& context) {
  DRect r;
  textProp.CalcOverRect("37", &r, false);
  context.DrawRect(r.LeftBottom(), r.RightTop(), frameProp);
}

void DPrtIdentMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  textProp.position = point;
  auto* drawing = dynamic_cast<DPrtPic*>(document);
  DProp* defaults = viewer->GetDefProp();
  if (drawing && defaults) {
    DIdentPic& ident = drawing->ident;
    NCommon::NString text("Id");
    DUndoAction action(undo, "Изменение текста");
    ident.SaveState();
    ident.SetText(0, text, defaults->prtIdentProp);
    // Move takes an offset: a text at (100, 50) and a click at (130, 40) give (30, -10). The
    // position is read after SetText, so the offset holds even if that call changes it.
    ident.Move(point - ident.textProp.position);
    action.End();
    viewer->SetModified();
  }
  viewer->CancelMode();
  viewer->Redraw();
}

void DPrtIdentMode::CancelPoint(DPoint, DContext&) {
  viewer->CancelMode();
  viewer->Redraw();
}

const char* DPrtIdentMode::GetPrompt() { return "Укажите место позиционного обозначения"; }
const char* DPrtIdentMode::GetName() { return "MPrtIdent"; }
const char* DPrtIdentMode::GetGuideName() { return "PrtIdPlace"; }
int DPrtIdentMode::GetCursor() { return crSymIdent; }
int DPrtIdentMode::GetCommand() { return 146; }
int DPrtIdentMode::GetPropKind() { return partIdentBar; }
void DPrtIdentMode::SetProp(DProp& prop) { textProp = prop.prtIdentProp; }
void DPrtIdentMode::MoveTo(DPoint point) { textProp.position = point; }
