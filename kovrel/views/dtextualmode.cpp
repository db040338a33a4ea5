/*
 * Runs one in-place editor for the modes derived from it. Results of clicks, keys and reverts go
 * through Dispatch, which calls the derived EndEdit for anything but edGoOn. EndEdit may delete
 * the editor, so code after Dispatch has to test the pointer again. The overlay is drawn in invert
 * mode, where a second drawing erases the first, so changes to it stand between an erase and a
 * redraw.
 */
#include "dtextualmode.h"

#include "KovObj.h"
#include "dautomation.h"
#include "dviewer.h"

DTextualMode::DTextualMode(DViewer* viewer, DOwnerPic* document) : DMode(viewer, document), editor(nullptr) {}

DTextualMode::~DTextualMode() { delete editor; }

void DTextualMode::Activate() { SetPropBox(GetPropKind(), nullptr); }

void DTextualMode::Show(DContext& context) {
  if (editor) editor->Draw(context);
}

void DTextualMode::EnterPoint(DPoint point, DContext&) {
  if (editor) Dispatch(editor->Click(point));
}

void DTextualMode::CancelPoint(DPoint, DContext& context) {
  // A restored text replaces the shown one, so the editor is redrawn.
  if (editor) Redrawing(context, [this] { Dispatch(editor->Revert()); });
}

void DTextualMode::MovePoint(DPoint point, DContext& context) {
  if (point == last) return;
  context.SetInvertMode();
  // Hide has to run before MoveTo, while the overlay still matches what is on the screen.
  Hide(context);
  MoveTo(point);
  context.SetInvertMode();
  Show(context);
  last = point;
}

bool DTextualMode::KeyCommand(int code, DContext& context) {
  if (!editor) return false;
  bool couldCopy = CanCopy();
  Redrawing(context, [this, code] { Dispatch(editor->KeyCommand(code)); });
  // If EndEdit deleted the editor, CanCopy is now false, so losing a selection that way refreshes
  // the buttons too. EndEdit must not destroy this mode, whose fields are read here.
  if (CanCopy() != couldCopy) viewer->RefreshButtons();
  return true;
}

bool DTextualMode::KeyUp(int code, DContext&) {
  if (!editor) return false;
  editor->KeyUp(code);
  return true;
}

void DTextualMode::Refresh(DContext& context) {
  context.SetInvertMode();
  Hide(context);
  if (DProp* defaults = viewer->GetDefProp()) {
    DAutomation(GetProps, 0, 0, defaults);
    SetProp(*defaults);
  }
  context.SetInvertMode();
  Show(context);
}

void DTextualMode::Finish(DContext&) {}

void DTextualMode::BeginDrag(DPoint point, DContext&) {
  if (editor) editor->BeginDrag(point);
}

void DTextualMode::Drag(DPoint point, DContext&) {
  if (editor) editor->Drag(point);
}

void DTextualMode::EndDrag(DPoint point, DContext&) {
  if (editor) editor->EndDrag(point);
}

bool DTextualMode::CanCopy() { return editor && editor->HasSelection(); }

bool DTextualMode::CanPaste(unsigned classMask) { return (classMask & plainTextClass) != 0; }

void DTextualMode::MoveTo(DPoint) {}

void DTextualMode::StartEdit(const char* text, DTextProp& prop) {
  // The text argument must not point into the old editor, which is gone before the text is used.
  DeleteEditor();
  editor = viewer->CreateEditor(text, &prop);
}

void DTextualMode::Dispatch(int result) {
  if (result != DEditor::edGoOn) EndEdit(result);
}

void DTextualMode::DeleteEditor() {
  delete editor;
  editor = nullptr;
}
