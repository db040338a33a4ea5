/*
 * Runs selection and editing in a graphic window as a state machine: input handlers look at the
 * state, the hit flags and the Shift and Ctrl flags, and pass the work to a begin, drag or end
 * step. Drags share first and second, the start and the last handled point, and overlays are drawn
 * inverted, so drawing one again at the same place erases it. Moving only shifts objects; their
 * wiring is completed later in Deselect, which therefore has to run before a selection is
 * replaced. Copies and pastes go through copySource and end up as the new selection.
 */
#include "mselect.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "dautomation.h"
#include "dundoaction.h"
#include "dviewer.h"

using NCommon::NError;

namespace {

// Texts, guide pages and cursors by state; 5 and 6 are not states.
const char* const prompts[] = {"Нет выбранных элементов",
                               "Укажите второй угол для выделения группы объектов",
                               "Имеются выбранные элементы. Их можно переносить, копировать и изменять",
                               "Укажите место вставки новых объектов",
                               "Укажите новое месторасположение объектов",
                               nullptr,
                               nullptr,
                               nullptr};
const char* const guides[] = {
    "SelectNone", "SelectSecondCorner", "SelectPresent", "SelectInsertPoint", "SelectPlacePoint", nullptr, nullptr,
    nullptr};

bool ShowsUnrouted(DViewer* viewer) {
  DEnvir* options = viewer->GetViewOptions();
  return options && options->showUnrouted;
}

// A set's objects as they are now, with their serials: a pass over them
// survives objects that the pass destroys or takes out of the set.
struct Snapshot {
  // The serial is stored beside the pointer because the pointer alone cannot tell whether the same
  // object is still in the tree.
  explicit Snapshot(DSelectorPic& set) {
    for (int i = 0; i < set.Count(); ++i) items.push_back({set.At(i), set.At(i)->GetSerial()});
  }
  struct Item {
    DGraphObjectPic* object;
    uint32_t serial;
  };
  std::vector<Item> items;
};

// Whether an object seen before a model call is still in the tree. Only valid
// while a DDestroyGuard keeps destroyed objects from being freed.
bool Alive(DBasePic* object, uint32_t serial) { return DBasePic::FindBySerial(serial) == object && object->owner; }

}  // namespace

NCommon::NString& InfoText() {
  static NCommon::NString text;
  return text;
}

DCopyIterator::~DCopyIterator() {}

bool SelectPointIterator::OnLeaf(DBasePic* object) {
  auto* g = dynamic_cast<DGraphObjectPic*>(object);
  // Leaves that are not graphic objects fail the cast and are passed over, as are masked ones.
  if (g && IsObjectUnmasked(g)) g->SelectByPoint(point, *set);
  return true;
}

bool SelectRectIterator::OnLeaf(DBasePic* object) {
  auto* g = dynamic_cast<DGraphObjectPic*>(object);
  if (g && IsObjectUnmasked(g)) g->SelectByRect(rect, *set);
  return true;
}

bool MoveIterator::operator()(DGraphObjectPic* object) {
  object->Move(offset);
  return true;
}

bool SetPropIterator::operator()(DGraphObjectPic* object) {
  object->SetPProp(*prop);
  return true;
}

bool DISaveState::operator()(DGraphObjectPic* object) {
  object->SaveState();
  return true;
}

bool DrawCopyIterator::operator()(DGraphObjectPic* object) {
  object->Draw(*context);
  return true;
}

bool SelectAllGraphIterator::operator()(DGraphObjectPic* object) {
  object->Select(*set);
  return true;
}

void DLayerOffsetConverter::ConvertPoint(DPoint& p) { p = p + offset; }

void DLayerOffsetConverter::ConvertLayerId(int& l) { l = layer; }

bool ForEachSelected(DSelectorPic& set, DBaseIterator<DGraphObjectPic>& iterator, bool backwards) {
  if (backwards) {
    for (int i = set.Count() - 1; i >= 0; --i) {
      // The iterator may shrink the set by more than one object. If the visit at 4 leaves two
      // objects, the step to 3 is pulled back to 1; if it leaves none, the index becomes -1 and
      // the pass ends as completed.
      if (i >= set.Count()) i = set.Count() - 1;
      if (i < 0) break;
      if (!iterator(set.At(i))) return false;
    }
    return true;
  }
  // Objects appended during the pass are visited too. An iterator that takes the current object
  // out would make this direction skip the next one, so such passes run backwards.
  for (int i = 0; i < set.Count(); ++i)
    if (!iterator(set.At(i))) return false;
  return true;
}

// ---- life

DSelectMode::DSelectMode(DViewer* viewer, DOwnerPic* document)
    : DMode(viewer, document), selection(false), touchedNets(20, 20, false), hits(0), shift(0), ctrl(0),
      copySource(nullptr), pasteProject(nullptr) {}

DSelectMode::~DSelectMode() {
  // Whatever is still selected completes its move, as on any release.
  if (selection.Count() > 0) {
    // An exception leaving a destructor would end the program, so a failed completion is dropped
    // here.
    try {
      Deselect(false);
    } catch (...) {
    }
  }
  // During a Ctrl-drag copySource points at the member selection, which must not be deleted; any
  // other source is a pasted selection that the mode owns.
  if (copySource != &selection) delete copySource;
  copySource = nullptr;
  delete pasteProject;
  pasteProject = nullptr;
}

// The anchor lives in the selection's own reserved slots, not in the mode, because Paste reads the
// same two slots from the pasted source.
DPoint DSelectMode::GetReference() const { return DPoint(selection.reserved[0], selection.reserved[1]); }

void DSelectMode::SetReference(DPoint point) {
  selection.reserved[0] = point.x;
  selection.reserved[1] = point.y;
}

// ---- the mode's slots

void DSelectMode::Activate() { SetPropBox(1, &props); }

void DSelectMode::Start() {
  SetState(stNone);
  viewer->Redraw();
  viewer->RefreshButtons();
}

void DSelectMode::Paint(DContext& context) {
  // In these two states the overlay shows displaced copies, not the selection itself.
  if (state == stCopy || state == stPaste)
    PaintCopy(context);
  else
    PaintSelection(context);
}

void DSelectMode::EnterPoint(DPoint point, DContext&) {
  if (state == stPaste) {
    EnterPaste(point);
    return;
  }
  // A click on a selected object leaves the selection alone, so a group can be dragged afterwards.
  // Elsewhere the click replaces the selection, or adds to it while Shift is down.
  if (!(CheckPoint(point) & hitSelected)) {
    if (!shift) Deselect(false);
    SelectPointIterator select(point, selection);
    if (document) select(document);
    UpdateProps();
  }
  // The selection may have changed since the first test, and GetCursor reads the stored hits, so
  // they are taken again.
  CheckPoint(point);
}

void DSelectMode::CancelPoint(DPoint point, DContext&) {
  if (state == stPaste) {
    CancelPaste();
    CheckPoint(point);
    return;
  }
  // What a cancel does depends on the place and the state: over an object it opens the menu, over
  // empty ground it releases the selection, and with nothing selected it leaves the mode.
  if (CheckPoint(point)) {
    PopupMenu();
    return;
  }
  if (selection.Count() > 0) {
    Deselect(true);
  } else {
    viewer->CancelMode();
    // The previous mode is active now and has shown its own cursor and prompt.
    if (viewer->GetActiveMode() != this) {
      state = stNone;
      return;
    }
  }
  SetState(stNone);
  CheckPoint(point);
}

void DSelectMode::MovePoint(DPoint point, DContext& context) {
  // Turn gets no point of its own and rotates about this last pointer position.
  pointer = point;
  if (state == stPaste)
    DragCopy(point, context);
  else
    CheckPoint(point);
}

bool DSelectMode::KeyCommand(int code, DContext& context) {
  // This switch finishes the keys that leave the document alone and refuses unknown ones. Editing
  // keys break out of it, so that the document is marked modified in one place before the second
  // switch, where only DK_F7 is left for the default branch.
  switch (code) {
    case DK_SHIFT: shift = 1; return true;
    case DK_CONTROL: ctrl = 1; return true;
    case DK_COPY: Copy(); return true;
    case DK_SELECTALL: SelectAll(); return true;
    case DK_DELETE:
    case DK_PASTE:
    case DK_CUT:
    case DK_DUPLICATE:
    case DK_PARAMETERS:
    case DK_NUMERATE:
    case DK_F7: break;
    default: return false;
  }
  viewer->SetModified();
  switch (code) {
    case DK_DELETE: DeleteSelection(); break;
    case DK_PASTE: Paste(); break;
    case DK_CUT:
      Copy();
      // Must follow Copy, which takes the anchor and the clipboard contents from objects that are
      // still selected.
      DeleteSelection();
      break;
    case DK_DUPLICATE: Duplicate(); break;
    case DK_PARAMETERS: EditParameters(); break;
    case DK_NUMERATE: Numerate(); break;
    default: Turn(context); break;
  }
  return true;
}

bool DSelectMode::KeyUp(int code, DContext&) {
  if (code == DK_SHIFT) shift = 0;
  if (code == DK_CONTROL) ctrl = 0;
  return false;
}

void DSelectMode::Refresh(DContext& context) {
  DDestroyGuard guard;
  DUndoAction action(undo, "Изменение свойств");
  // States are journaled before SetPProp changes them; saved later, they would hold the new
  // properties and undo would restore nothing.
  DISaveState save;
  ForEachSelected(selection, save);
  if (selection.Count() > 0) viewer->SetModified();
  context.SetInvertMode();
  // Erases the old look while the objects still have it. The second drawing, after the change,
  // puts the new look in its place.
  DrawSelection(context);
  // Reads the bar's values into props, which the iterator below then hands to each object.
  DAutomation(GetProps, 0, 0, &props);
  SetPropIterator set(props);
  ForEachSelected(selection, set);
  DrawSelection(context);
  action.End();
}

void DSelectMode::BeginDrag(DPoint point, DContext& context) {
  // The branch taken here sets the state by which Drag and EndDrag choose their step.
  if (!CheckPoint(point))
    BeginRect(point, context);
  else if (ctrl)
    BeginCopy(point, context);
  else
    BeginMove(point, context);
}

void DSelectMode::Drag(DPoint point, DContext& context) {
  switch (state) {
    case stRect: DragRect(point, context); break;
    case stCopy: DragCopy(point, context); break;
    case stMove: DragMove(point, context); break;
    default: break;
  }
}

void DSelectMode::EndDrag(DPoint point, DContext& context) {
  // Brings the drag up to the release point first. EndMove and StopCopy drag once more, but second
  // already equals the point by then, so a move adds a zero offset and is not doubled.
  Drag(point, context);
  switch (state) {
    case stRect: EndRect(point, context); break;
    case stCopy: StopCopy(point, context); break;
    case stMove: EndMove(point, context); break;
    default: break;
  }
}

bool DSelectMode::CanCopy() { return selection.Count() > 0; }

bool DSelectMode::CanPaste(unsigned classMask) {
  auto* container = dynamic_cast<DContainerPic*>(document);
  // Each class bit of the pasted set must be accepted by the container. With children 3, a mask of
  // 2 passes, while 6 leaves bit 4 over and is refused.
  return container && (classMask & ~container->GetChildClasses()) == 0;
}

const char* DSelectMode::GetPrompt() { return state >= 0 && state <= stPaste ? prompts[state] : nullptr; }

const char* DSelectMode::GetName() { return "MSelect"; }

const char* DSelectMode::GetGuideName() { return state >= 0 && state <= stPaste ? guides[state] : nullptr; }

int DSelectMode::GetCursor() {
  switch (state) {
    case stNone:
    case stPresent:
      // A selected object outranks an unselected one at the same point, and Ctrl changes the
      // cursor only over a selected one.
      if (hits & hitSelected) return ctrl ? 82 : 81;
      return hits & hitUnselected ? 83 : 80;
    case stRect: return 86;
    case stCopy: return 84;
    case stMove: return 85;
    case stPaste: return 97;
    default: throw NError(0, "DSelectMode::GetCursor");
  }
}

int DSelectMode::GetCommand() { return command; }

// ---- the window's slots: nothing without a window

DCopyIterator* DSelectMode::CreateCopyIterator(DSelectorPic&, int, int) { return nullptr; }
void DSelectMode::CopyClipboard() {}
bool DSelectMode::PasteClipboard() { return false; }
void DSelectMode::PopupMenu() {}
void DSelectMode::Duplicate() {}
void DSelectMode::EditParameters() {}
void DSelectMode::Numerate() {}

// ---- selection

int DSelectMode::CheckPoint(DPoint point) {
  // The flags are both returned and kept in hits, where the cursor choice finds them. They
  // describe the selection as it was at the call, so a change of selection calls for another test.
  CheckIterator check(point);
  if (document) check(document);
  hits = check.hits;
  DEnvir* options = viewer->GetViewOptions();
  if (options && options->showIdents) {
    NCommon::NString& text = InfoText();
    if (DMode::GetInfo(point, text))
      viewer->SetPrompt(text.Text());
    else
      viewer->SetPrompt(GetPrompt());
  }
  return hits;
}

int DSelectMode::PropBoxKindOf(unsigned classes) {
  // The order is the priority, since the first matching row decides: a symbol pin selected
  // together with a text gives 7, not 4. The 0 of ocVia equals the result for no match, so
  // UpdateProps treats both alike.
  static const struct {
    unsigned bits;
    int kind;
  } order[] = {{ocSymPin, 7},
               {ocPrtPin, 8},
               {ocSymPinName | ocPrtPinName, 9},
               {ocSymPinNum | ocPrtPinNum, 10},
               {ocWiring, 5},
               {ocText, 4},
               {ocGraph, 3},
               {ocPrtImp, 14},
               {ocSymImp, 11},
               {ocVia, 0},
               {ocWireName, 6},
               {ocIdent, 4}};
  for (const auto& o : order)
    if (classes & o.bits) return o.kind;
  return 0;
}

void DSelectMode::UpdateProps() {
  // The objects merge their properties into props one after another, so leftovers of the previous
  // selection have to go first.
  props.Clear();
  unsigned classes = 0;
  for (int i = 0; i < selection.Count(); ++i) {
    DGraphObjectPic* object = selection.At(i);
    object->GetPProp(props);
    classes |= object->GetClass();
  }
  int kind = PropBoxKindOf(classes);
  if (kind)
    SetPropBox(kind, &props);
  else
    DAutomation(SetProps, 0, 0, &props);
  // This also ends the band: EndRect sets no state itself and relies on this step to leave stRect.
  SetState(selection.Count() > 0 ? stPresent : stNone);
  viewer->Redraw();
  viewer->RefreshButtons();
}

void DSelectMode::ReleaseForUndo() {
  // A drag or a paste under way is left untouched, because releasing its objects would pull them
  // from under the later drag steps.
  if (selection.Count() == 0 || (state != stNone && state != stPresent)) return;
  if (viewer->GetActiveMode() == this) {
    Deselect(true);
    return;
  }
  // Another mode runs: its bar, prompt and cursor stay.
  Deselect(false);
  // Done by hand instead of through UpdateProps, which would change the property bar and the state
  // display of the running mode.
  props.Clear();
  state = stNone;
}

void DSelectMode::Deselect(bool update) {
  {
    // Has to outlive both loops below: Alive is valid only while destroyed objects are not freed,
    // and the completions may destroy wires and nets.
    DDestroyGuard guard;
    // What follows joins the last action: a move completes inside "Перенос".
    DUndoAction action(undo, DUndoAction::append);
    try {
      // The list is a member, so it is emptied before use and again on both ways out; otherwise
      // pointers to nets freed later would remain in it.
      touchedNets.Flush();
      std::vector<uint32_t> netSerials;
      std::unordered_set<DSheetNetPic*> known;
      Snapshot selected(selection);
      for (const Snapshot::Item& item : selected.items) {
        // Completing one wire may join another into it or split it away.
        if (!Alive(item.object, item.serial) || item.object->selector != &selection) continue;
        if (auto* wire = dynamic_cast<DWirePic*>(item.object)) {
          // The net is asked for before MoveComplete, which may change the wire's membership.
          DSheetNetPic* net = wire->GetNet();
          // The insertion succeeds only for a net not met before, so three wires of one net add it
          // once. Its serial goes into netSerials at the same index, which the last loop depends
          // on.
          if (net && known.insert(net).second) {
            touchedNets.Add(net);
            netSerials.push_back(net->GetSerial());
          }
        }
        if (auto* wiring = dynamic_cast<DWiringPic*>(item.object)) wiring->MoveComplete(viewer->GetGrid());
      }
      // The nets are tidied only after all wires are completed and nothing is selected any more.
      selection.RemoveAll();
      // Handling one net may remove another, so each is checked again just before its turn.
      for (int i = 0; i < touchedNets.Count(); ++i)
        if (Alive(touchedNets[i], netSerials[i])) touchedNets[i]->Utilise();
      touchedNets.Flush();
    } catch (...) {
      touchedNets.Flush();
      throw;
    }
    action.End();
  }
  // Runs after the action and the guard have closed, and is left out by callers that select
  // something else at once or have no bar to update.
  if (update) UpdateProps();
}

// ---- band

void DSelectMode::BeginRect(DPoint point, DContext& context) {
  // A band of zero size is drawn at once, so that the first DragRect has an old band to erase.
  first = second = point;
  SetState(stRect);
  context.SetInvertMode();
  DrawRubberRect(context);
}

void DSelectMode::DragRect(DPoint point, DContext& context) {
  context.SetInvertMode();
  // Erases the band at the old second corner, which is why second may change only after this call.
  DrawRubberRect(context);
  second = point;
  DrawRubberRect(context);
}

void DSelectMode::EndRect(DPoint point, DContext&) {
  // Released, not just emptied: a moved selection completes its move here too.
  if (!shift) Deselect(false);
  // The band may be drawn in either direction, for example from (50, 40) to (10, 5), so the
  // corners are normalized before the test.
  DRect rect(first, point);
  rect.Norm();
  SelectRectIterator select(rect, selection);
  if (document) select(document);
  UpdateProps();
  CheckPoint(point);
}

void DSelectMode::DrawRubberRect(DContext& context) {
  DLineProp dotted(0, 2, layerOverlay);
  context.DrawRect(first, second, dotted);
}

// ---- move

void DSelectMode::BeginMove(DPoint point, DContext&) {
  viewer->SetModified();
  {
    DDestroyGuard guard;
    DUndoAction action(undo, "Перенос");
    // Marks where the objects journaled up front end. If three were selected and preparing one
    // adds two wires, the loop runs on to indexes 3 and 4 and journals just those, each before its
    // own PrepareMove.
    int journaled = selection.Count();
    DISaveState save;
    ForEachSelected(selection, save);
    // The preparation selects what the move drags along (wires on the pins,
    // pieces of split wires); their states go into the same action.
    for (int i = 0; i < selection.Count(); ++i) {
      DGraphObjectPic* object = selection.At(i);
      if (i >= journaled) object->SaveState();
      if (auto* wiring = dynamic_cast<DWiringPic*>(object)) wiring->PrepareMove();
    }
    first = second = point;
    SetState(stMove);
    // The action closes before the first shift: the saved states are the starting positions, so
    // the later steps of the drag need no journal entries.
    action.End();
  }
  viewer->Redraw();
}

void DSelectMode::DragMove(DPoint point, DContext& context) {
  context.SetInvertMode();
  DrawSelection(context);
  // Move shifts from the current place, so each step passes only the difference to the last point:
  // from (10, 0) to (14, 3) it is (4, 3). Passing the distance from first would add up the earlier
  // steps again.
  MoveIterator move(point - second);
  ForEachSelected(selection, move);
  second = point;
  DrawSelection(context);
}

void DSelectMode::EndMove(DPoint point, DContext& context) {
  DragMove(point, context);
  // The objects stay selected with their wiring not yet completed, so that another drag can
  // follow.
  SetState(stPresent);
}

// ---- Ctrl-drag copy

void DSelectMode::BeginCopy(DPoint point, DContext&) {
  viewer->SetModified();
  SetReference(point);
  // A source left from another copy or paste would be lost by the assignment below, and a pasted
  // one would leak.
  if (copySource) throw NError(0, "DSelectMode::BeginCopy:");
  // Only borrowed: every place that deletes copySource compares it with this address first.
  copySource = &selection;
  first = second = point;
  SetState(stCopy);
  viewer->Redraw();
}

void DSelectMode::DragCopy(DPoint point, DContext& context) {
  if (!copySource) throw NError(0, "DSelectMode::DragCopy");
  // Also serves MovePoint during a paste. Unlike DragMove it changes no object; only the offset of
  // the overlay, second minus first, follows the pointer.
  context.SetInvertMode();
  DrawCopy(context);
  second = point;
  DrawCopy(context);
}

void DSelectMode::StopCopy(DPoint point, DContext& context) {
  if (!copySource) throw NError(0, "DSelectMode::StopCopy");
  DragCopy(point, context);
  try {
    // Released where it began, the drag inserts nothing. From (10, 10) to (30, 10) the copies are
    // shifted by 20 and 0.
    if (point != first) InsertCopy(point.x - first.x, point.y - first.y);
  } catch (...) {
    // A refused copy ends the drag all the same: otherwise every later
    // Ctrl-drag would fail on the copy source left behind.
    copySource = nullptr;
    SetState(stPresent);
    UpdateProps();
    throw;
  }
  copySource = nullptr;
  SetState(stPresent);
  UpdateProps();
}

void DSelectMode::InsertCopy(int dx, int dy) {
  viewer->SetModified();
  if (!copySource) throw NError(0, "DSelectMode::InsertCopy");
  // The copies are gathered apart because in a Ctrl-drag the source is the selection itself. Added
  // there, they would be visited by the pass, which rereads the count, and copied again without
  // end.
  DSelectorPic copies(false);
  {
    DDestroyGuard guard;
    DUndoAction action(undo, "Копирование");
    std::unique_ptr<DCopyIterator> iterator(CreateCopyIterator(copies, dx, dy));
    if (!iterator) throw NError(0, "DSelectMode::InsertCopy: не создан итератор копирования");
    ForEachSelected(*copySource, *iterator);
    // Destroyed while the action and the guard are still open; left to the end of the block, it
    // would go after End.
    iterator.reset();
    action.End();
  }
  // The originals are released first, completing any earlier move, and the copies then take their
  // place as the selection.
  Deselect(false);
  SelectAllGraphIterator take(selection);
  // Backwards, because each object leaves copies as it enters the selection.
  ForEachSelected(copies, take, true);
}

void DSelectMode::DrawCopy(DContext& context) {
  if (!copySource) throw NError(0, "DSelectMode::DrawCopy: нет копируемого объекта");
  DLayerOffsetConverter converter(second - first, layerOverlay);
  context.SetConverter(&converter);
  DrawCopyIterator draw(context);
  ForEachSelected(*copySource, draw);
  // The converter is a local object, so the context must let go of it before the function returns.
  context.RemoveConverter(&converter);
}

void DSelectMode::DrawSelection(DContext& context) {
  DLayerConverter converter(context, layerOverlay);
  DrawCopyIterator draw(context);
  ForEachSelected(selection, draw);
  context.RemoveConverter(&converter);
}

void DSelectMode::PaintSelection(DContext& context) {
  context.SetCopyMode();
  DrawIterator draw(context, &selection, ShowsUnrouted(viewer));
  if (document) draw(document);
  // The overlay is left on screen exactly as the next drag step will draw it to erase it, so both
  // have to use the same state and points.
  context.SetInvertMode();
  DrawSelection(context);
  if (state == stRect) DrawRubberRect(context);
}

void DSelectMode::PaintCopy(DContext& context) {
  context.SetCopyMode();
  // No selection is passed here, unlike in PaintSelection: the overlay belongs to the copies.
  DrawIterator draw(context, nullptr, ShowsUnrouted(viewer));
  if (document) draw(document);
  context.SetInvertMode();
  DrawCopy(context);
}

// ---- edit commands

void DSelectMode::DeleteSelection() {
  viewer->SetModified();
  {
    DUndoAction action(undo, "Удаление");
    selection.DeleteAll();
    action.End();
  }
  // Recomputes the bar and the state from what is left in the selection.
  UpdateProps();
}

void DSelectMode::SelectAll() {
  // Nothing is released first, so objects already selected stay so and keep their pending moves.
  SelectAllIterator all(selection);
  if (document) all(document);
  UpdateProps();
}

void DSelectMode::Copy() {
  // An empty selection leaves the clipboard as it was.
  if (selection.Count() == 0) return;
  DRect rect = selection.GetOverRect();
  DPoint grid = viewer->GetGrid();
  // The grid dialog refuses a step below 1; a window that has none counts 1.
  int gx = grid.x < 1 ? 1 : grid.x, gy = grid.y < 1 ? 1 : grid.y;
  // Integer division snaps the corner to the grid toward zero: with a step of 10, 37 becomes 30
  // and -37 becomes -30. The anchor is set before CopyClipboard because it is part of the
  // selection.
  SetReference(DPoint(rect.x1 / gx * gx, rect.y1 / gy * gy));
  CopyClipboard();
}

void DSelectMode::Paste() {
  viewer->SetModified();
  if (selection.Count() > 0) Deselect(false);
  if (PasteClipboard()) {
    // A true result promises both pointers; the later steps use the source without asking again
    // where it came from.
    if (!copySource || !pasteProject)
      throw NError(0, "DSelectMode::Paste: нет указателя на объект или проект для вставки");
    // Starting at the stored anchor makes the later offset right: with the anchor at (30, 10), a
    // click at (100, 50) shifts the copies by 70 and 40. Since second equals first, the overlay
    // begins without a shift.
    first = second = DPoint(copySource->reserved[0], copySource->reserved[1]);
    SetState(stPaste);
  }
  viewer->Redraw();
}

void DSelectMode::EnterPaste(DPoint point) {
  viewer->SetModified();
  DSelectorPic copies(false);
  {
    DDestroyGuard guard;
    DUndoAction action(undo, "Вставка из кармана");
    std::unique_ptr<DCopyIterator> iterator(
        copySource ? CreateCopyIterator(copies, point.x - first.x, point.y - first.y) : nullptr);
    if (!iterator) throw NError(0, "DSelectMode::EnterPaste: не создан итератор вставки");
    ForEachSelected(*copySource, *iterator);
    iterator.reset();
    action.End();
  }
  Deselect(false);
  SelectAllGraphIterator take(selection);
  ForEachSelected(copies, take, true);
  // Released at once: the pasted wires complete their placement.
  Deselect(true);
  // Comes last because the copying above still reads the source that this frees. It also ends the
  // paste, so one click places one set.
  CancelPaste();
}

void DSelectMode::CancelPaste() {
  // The same rule as in the destructor: the source goes before its project, and the mode's own
  // selection is never deleted.
  if (copySource != &selection) delete copySource;
  copySource = nullptr;
  delete pasteProject;
  pasteProject = nullptr;
  SetState(stNone);
  // The copies' overlay follows the pointer; without a repaint it would stay.
  viewer->Redraw();
}

void DSelectMode::Turn(DContext& context) {
  // Only a selection at rest is turned, since a drag in progress counts on the places it drew
  // last.
  if (selection.Count() == 0 || state != stPresent) return;
  DDestroyGuard guard;
  // Journaled as its own action: otherwise undoing the move before it would
  // take the turn back too.
  DUndoAction action(undo, "Поворот");
  DISaveState save;
  ForEachSelected(selection, save);
  context.SetInvertMode();
  // Erases the objects at their old angle; after the rotation they are drawn again at the new one.
  DrawSelection(context);
  for (int i = 0; i < selection.Count(); ++i) selection.At(i)->Rotate(pointer, DAngle(quarterTurn));
  DrawSelection(context);
  action.End();
}
