/*
 * Lets the user pick a placed object and drag its designator: stSelect waits for a click on an
 * object, stPlace holds one. MovePoint and Refresh change the held designator directly, and
 * Journal turns the whole hold into one undo action at its end. EnterPoint and CancelPoint end a
 * hold in the order Journal, SetState, Done, since Done clears the pointers Journal needs.
 */
#include "dmoveidentmode.h"

#include "KovObj.h"
#include "dautomation.h"
#include "dcursors.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Выберите компонент для переноски идентификатора",
                               "Выберите новое месторасположение идентификатора"};
const char* const guides[] = {"MoveIdentSelect", "ModeIdentPlace"};

int Row(int state) { return state == DMoveIdentMode::stPlace ? 1 : 0; }

// Match is asked in both directions, so a match that holds one way round does not count as
// equality.
bool Same(const DTextProp& a, const DTextProp& b) { return a.position == b.position && a.Match(b) && b.Match(a); }

}  // namespace

// True lets the search go on; false stops it at the first symbol or part whose over-rectangle
// holds the point.
bool DIFindForMove::operator()(DBasePic* object) {
  auto* g = dynamic_cast<DGraphObjectPic*>(object);
  if (!g || !g->GetOverRect().IsPointInside(point)) return true;
  symbol = dynamic_cast<DSymImpPic*>(object);
  part = dynamic_cast<DPrtImpPic*>(object);
  return !symbol && !part;
}

bool DIIdentDraw::OnLeaf(DBasePic* object) { return object == skip || DrawIterator::OnLeaf(object); }

// Has a side effect: when the object is gone, the hold is released and the state falls back to
// stSelect. Callers test the result before they touch symbol or part.
DGraphObjectPic* DMoveIdentMode::Held() {
  if (!serial) return nullptr;
  DBasePic* found = DBasePic::FindBySerial(serial);
  // The held object was a direct child of the document; an undone insertion
  // takes it out (the journal keeps it alive). No walk of the document: this
  // runs on every pointer move.
  if (found && document && found->owner == document) return static_cast<DGraphObjectPic*>(found);
  // Undone away while held: nothing is left to draw or journal.
  Release();
  SetState(stSelect);
  return nullptr;
}

DTextProp& DMoveIdentMode::Ident() { return part ? part->identProp : symbol->identProp; }

int DMoveIdentMode::GetPropKind() { return part ? partIdentBar : symIdentBar; }

void DMoveIdentMode::Activate() { SetPropBox(GetPropKind(), &properties); }

void DMoveIdentMode::Paint(DContext& context) {
  context.SetCopyMode();
  DEnvir* options = viewer->GetViewOptions();
  DIIdentDraw draw(context, Held(), options && options->showUnrouted);
  if (document) draw(document);
  context.SetInvertMode();
  Show(context);
}

void DMoveIdentMode::Show(DContext& context) {
  if (state != stPlace) return;
  if (DGraphObjectPic* held = Held()) held->Draw(context);
}

void DMoveIdentMode::EnterPoint(DPoint point, DContext& context) {
  // If the held object was undone away, Held resets the state and this click goes on below as a
  // fresh pick.
  if (state == stPlace && Held()) {
    MovePoint(point, context);
    Journal();
    SetState(stSelect);
    viewer->SetModified();
    Done(context);
    return;
  }
  DIFindForMove find(point);
  if (document) document->ForEach(find);
  if (!find.symbol && !find.part) return;
  symbol = find.symbol;
  part = find.part;
  serial = (part ? static_cast<DBasePic*>(part) : symbol)->GetSerial();
  SetState(stPlace);
  properties.Clear();
  if (part)
    part->GetIdentProp(properties);
  else
    symbol->GetIdentProp(properties);
  // Keeps the look and place at the pick; Journal compares with it and saves it as the state to
  // undo to.
  picked.Assign(Ident());
  // The pointer starts at the designator's position, not at the click. With the designator at
  // (100, 100), a first move to (130, 90) gives MoveIdent a shift of (30, -10).
  origin = pointer = picked.position;
  // A part's designator lives in a group of its own bar.
  if (part)
    SetPropBox(partIdentBar, &properties);
  else
    DAutomation(SetProps, 0, 0, &properties);
  viewer->Redraw();
}

void DMoveIdentMode::MovePoint(DPoint point, DContext& context) {
  if (state != stPlace || point == pointer || !Held()) return;
  context.SetInvertMode();
  Hide(context);
  if (part)
    part->MoveIdent(point - pointer);
  else
    symbol->MoveIdent(point - pointer);
  pointer = point;
  context.SetInvertMode();
  Show(context);
}

void DMoveIdentMode::CancelPoint(DPoint, DContext& context) {
  if (state != stPlace) {
    viewer->CancelMode();
    return;
  }
  // A hold undone away is over already: the mode stays.
  if (!Held()) return;
  // The move back restores just the position. Changes of look made through the bar stay, and
  // Journal records them.
  MovePoint(origin, context);
  Journal();
  SetState(stSelect);
  Done(context);
}

void DMoveIdentMode::Refresh(DContext& context) {
  if (state != stPlace || !Held()) return;
  context.SetInvertMode();
  Hide(context);
  DAutomation(GetProps, 0, 0, &properties);
  DTextProp& group = part ? properties.prtIdentProp : properties.symIdentProp;
  // The group read from the bar has a position too; the pointer replaces it, so restyling does not
  // move the designator.
  group.position = pointer;
  if (part)
    part->SetIdentProp(properties);
  else
    symbol->SetIdentProp(properties);
  context.SetInvertMode();
  Show(context);
}

void DMoveIdentMode::Journal() {
  DTextProp& ident = Ident();
  DTextProp now(ident);
  if (Same(now, picked)) return;
  DGraphObjectPic* held = part ? static_cast<DGraphObjectPic*>(part) : symbol;
  // The designator was changed during the hold without being saved. The old values go back while
  // SaveState runs, so that undo restores them, and then the new ones return.
  ident.Assign(picked);
  DUndoAction action(undo, "Перенос");
  held->SaveState();
  ident.Assign(now);
  action.End();
}

void DMoveIdentMode::Done(DContext& context) {
  if (DGraphObjectPic* held = Held()) {
    context.SetCopyMode();
    held->Draw(context);
  }
  // Read before Release, which clears part.
  bool wasPart = part != nullptr;
  Release();
  if (wasPart)
    SetPropBox(symIdentBar, &properties);
  else
    DAutomation(SetProps, 0, 0, &properties);
}

void DMoveIdentMode::Release() {
  symbol = nullptr;
  part = nullptr;
  serial = 0;
  properties.Clear();
}

const char* DMoveIdentMode::GetPrompt() { return prompts[Row(state)]; }
const char* DMoveIdentMode::GetName() { return "MMoveIdent"; }
const char* DMoveIdentMode::GetGuideName() { return guides[Row(state)]; }
int DMoveIdentMode::GetCursor() { return crSymIdent; }
int DMoveIdentMode::GetCommand() { return 185; }
