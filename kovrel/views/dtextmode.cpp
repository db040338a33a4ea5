/*
 * Edits the text under a click or, when there is none, types a new one. A click in stWait searches
 * the document's direct children: a hit opens the editor on the found text and the mode's own
 * prop, a miss opens an empty one on the viewer's defaults. DTextualMode then feeds the editor
 * until EndEdit changes the object or inserts a new one and returns the mode to stWait. Meanwhile
 * object names the text being edited, which Paint leaves out.
 */
#include "dtextmode.h"

#include "KovObj.h"
#include "dautomation.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите место для ввода текста", "Редактируйте текст", "Набирайте текст"};
const char* const guides[] = {"TextEnterPoint", "TextEdit", "TextEdit"};
const int cursors[] = {crText, crText, crText};
const int textBar = 4;

int Row(int state) { return state >= 0 && state < 3 ? state : 0; }

}  // namespace

// A true return goes on to the next child. After a search without a hit, last still holds the last
// graphic object tried, so a caller has to test answer as well.
bool BehindTextIterator::operator()(DBasePic* object) {
  auto* g = dynamic_cast<DGraphObjectPic*>(object);
  if (!g) return true;
  last = g;
  answer = g->BehindText(point, text, prop) ? 1 : 0;
  return answer == 0;
}

bool DrawTextModeIterator::OnLeaf(DBasePic* object) {
  auto* g = dynamic_cast<DGraphObjectPic*>(object);
  // While a new text is typed skip is null, and no object is left out.
  if (g && g != skip) g->Draw(context);
  return true;
}

DTextMode::DTextMode(DViewer* viewer, DOwnerPic* document) : DTextualMode(viewer, document), object(nullptr), part(0) {}

void DTextMode::Activate() { SetPropBox(textBar, state == stEdit ? &prop : nullptr); }

void DTextMode::Paint(DContext& context) {
  context.SetCopyMode();
  DrawTextModeIterator draw(object, context);
  if (document) draw(document);
  // The editor must be painted in invert mode, because Redrawing later erases it by drawing it
  // once more in that mode.
  context.SetInvertMode();
  Show(context);
}

void DTextMode::EnterPoint(DPoint point, DContext& context) {
  if (state != stWait) {
    DTextualMode::EnterPoint(point, context);
    return;
  }
  prop.textProp.Clear();
  // The iterator keeps references to found and prop.textProp, which were cleared or are refilled
  // for this search and are what the editor starts from.
  BehindTextIterator behind(point, found, prop.textProp);
  // Only the direct children: texts inside nets and other owners stay.
  if (document) document->ForEach(behind);
  if (behind.last && behind.answer) {
    object = behind.last;
    part = behind.answer;
    SetPropBox(textBar, &prop);
    StartEdit(found.Text(), prop.textProp);
    SetState(stEdit);
    viewer->Redraw();
  } else {
    object = nullptr;
    part = 0;
    DProp* defaults = viewer->GetDefProp();
    // EndEdit builds the new DTextPic from these defaults, so the clicked point has to be stored
    // in them.
    defaults->textProp.position = point;
    SetPropBox(textBar, nullptr);
    StartEdit("", defaults->textProp);
    SetState(stType);
  }
  if (editor) {
    context.SetInvertMode();
    editor->Draw(context);
  }
}

void DTextMode::CancelPoint(DPoint point, DContext& context) {
  if (state == stWait)
    viewer->CancelMode();
  else
    DTextualMode::CancelPoint(point, context);
}

const char* DTextMode::GetPrompt() { return prompts[Row(state)]; }
const char* DTextMode::GetName() { return "MText"; }
const char* DTextMode::GetGuideName() { return guides[Row(state)]; }
int DTextMode::GetCursor() { return cursors[Row(state)]; }
int DTextMode::GetCommand() { return 111; }
int DTextMode::GetPropKind() { return textBar; }

void DTextMode::EndEdit(int result) {
  NCommon::NString text(editor ? editor->GetText() : "");
  if (result == DEditor::edAccept && object) {
    // One action, so that undoing an earlier move or restyle of the same
    // text cannot silently take the edit back.
    DUndoAction action(undo, "Изменение текста");
    object->SaveState();
    object->SetText(part, text, prop.textProp);
    action.End();
    viewer->Redraw();
    viewer->SetModified();
  } else if (result == DEditor::edAccept && !text.IsEmpty()) {
    InsertObject(new DTextPic(text.Text(), viewer->GetDefProp()->textProp));
    viewer->SetModified();
  } else {
    // Cancelled, or an empty new text, which would be an invisible object.
    viewer->Redraw();
  }
  object = nullptr;
  part = 0;
  SetState(stWait);
  SetPropBox(textBar, nullptr);
  DeleteEditor();
}

void DTextMode::SetProp(DProp&) {
  if (!editor) return;
  // The argument is ignored; the bundle chosen is the one whose textProp the editor was started
  // with.
  DProp& bundle = state == stEdit ? prop : *viewer->GetDefProp();
  DAutomation(GetProps, 0, 0, &bundle);
  editor->SetProp(bundle.textProp);
}
