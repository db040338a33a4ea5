/*
 * Lets the user click a place for a designator and then type it, in two states. The first click
 * stores the point in the default property group and opens an editor on that group. After that
 * DTextualMode passes clicks and keys to the editor and calls EndEdit when the editor stops.
 * EndEdit then writes the text and the stored position to the document's designator.
 */
#include "dsymidentmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите место позиционного обозначения", "Введите позиционное обозначение"};
const char* const guides[] = {"SymIdPlace", "SymIdEnter"};

// A state other than 1 falls back to row 0, so the two-row tables are never read out of range.
int Row(int state) { return state == 1 ? 1 : 0; }

}  // namespace

DTextProp& DSymIdentMode::Group(DProp& prop) {
  return dynamic_cast<DPrtPic*>(document) ? prop.prtIdentProp : prop.symIdentProp;
}

void DSymIdentMode::EnterPoint(DPoint point, DContext& context) {
  viewer->SetModified();
  if (state == stType) {
    DTextualMode::EnterPoint(point, context);
    return;
  }
  DTextProp& group = Group(*viewer->GetDefProp());
  group.position = point;
  StartEdit("", group);
  SetState(stType);
  if (editor) {
    context.SetInvertMode();
    editor->Draw(context);
  }
}

void DSymIdentMode::CancelPoint(DPoint point, DContext& context) {
  if (state == stType)
    DTextualMode::CancelPoint(point, context);
  else
    viewer->CancelMode();
}

const char* DSymIdentMode::GetPrompt() { return prompts[Row(state)]; }
const char* DSymIdentMode::GetName() { return "MSymIdent"; }
const char* DSymIdentMode::GetGuideName() { return guides[Row(state)]; }
int DSymIdentMode::GetCursor() { return crSymIdent; }
int DSymIdentMode::GetCommand() { return 146; }
int DSymIdentMode::GetPropKind() { return identBar; }

void DSymIdentMode::SetProp(DProp& prop) {
  if (editor) editor->SetProp(Group(prop));
}

void DSymIdentMode::EndEdit(int result) {
  if (result != DEditor::edAccept) {
    SetState(stPlace);
    DeleteEditor();
    return;
  }
  DIdentPic* ident = nullptr;
  if (auto* symbol = dynamic_cast<DSymbolPic*>(document))
    ident = &symbol->ident;
  else if (auto* part = dynamic_cast<DPrtPic*>(document))
    ident = &part->ident;
  if (!ident) throw NCommon::NError(0, "DIdentMode::EndEdit: нет корпуса");
  // Read before DeleteEditor below; without an editor the text is empty.
  NCommon::NString text(editor ? editor->GetText() : "");
  DTextProp& group = Group(*viewer->GetDefProp());
  // One action, so that undoing an earlier move or restyle of the designator
  // cannot silently take the new text back.
  DUndoAction action(undo, "Изменение текста");
  ident->SaveState();
  ident->SetText(0, text, group);
  // Move takes a shift, not a target: from (10, 20) to a stored click at (15, 18) it is (5, -2).
  ident->Move(group.position - ident->textProp.position);
  action.End();
  SetState(stPlace);
  DeleteEditor();
  viewer->Redraw();
  // Has to come last: the viewer may keep this object as its previous mode and later resume it
  // without Start, so state and editor must already be reset.
  viewer->CancelMode();
}
