/*
 * Places parts on a board by picking them up and putting them down. stChoose waits for a part by
 * click, name or dialog, stCorner stretches a selection rectangle, and stPlace moves the held
 * group with the pointer. A pick fills group, then BeginPlacement saves the parts' states and
 * loads the bar; PlaceDone marks the parts placed, works out nextName and empties the group.
 * NextStep then opens the dialog or the sheet if the options ask for it. The invariant behind the
 * moves is that pointer is the point the group was last moved to.
 */
#include "dplacemode.h"

#include <cstring>
#include <string>

#include "dautomation.h"
#include "dmodekey.h"
#include "dundoaction.h"
#include "dviewer.h"
#include "mselect.h"

namespace {

const char* const prompts[] = {nullptr, "Укажите второй угол для выделения группы компонентов",
                               "Размещай компоненты! Левая кнопка - твой вариант, средняя - мой, правая - отмена."};
const char* const guides[] = {"PlaceSelect", "PlaceCorner", "PlacePlace"};
const int cursors[] = {80, 86, 56};
const int onPart = 81;
const int quarter = 90000;

int Row(int state) { return state >= 0 && state <= 2 ? state : 0; }

std::string IdentOf(DPrtImpPic* part) {
  NCommon::NString text;
  part->GetIdent(text);
  return text.Text();
}

// The parts of a group, taken out first: a call may change the group.
std::vector<DPrtImpPic*> PartsOf(const DSelectorPic& group) {
  std::vector<DPrtImpPic*> parts;
  for (int i = 0; i < group.Count(); ++i)
    if (auto* part = dynamic_cast<DPrtImpPic*>(group.At(i))) parts.push_back(part);
  return parts;
}

// The comma-separated designators, untrimmed.
std::vector<std::string> SplitList(const char* list) {
  std::vector<std::string> items;
  std::string text = list ? list : "";
  if (text.empty()) return items;
  size_t from = 0;
  for (;;) {
    // A trailing comma gives a last empty item: "R1,R2," splits into "R1", "R2" and "".
    size_t comma = text.find(',', from);
    items.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return items;
}

// The modes that exist now; the constructor adds to the list, the destructor removes, and Live
// searches it.
std::vector<DPlaceMode*>& Living() {
  static std::vector<DPlaceMode*> modes;
  return modes;
}

}  // namespace

bool PMAccumIterator::OnLeaf(DBasePic* object) {
  auto* part = dynamic_cast<DPrtImpPic*>(object);
  if (!part) return true;
  DPlaceRecord r{};
  r.ident = IdentOf(part).c_str();
  std::memcpy(r.name, part->component, sizeof r.name);
  r.pins = part->pins.Count();
  // -1 marks a part without a symbol on a sheet. PlaceDone compares sheet numbers, so such parts
  // are near just to one another.
  r.sheet = -1;
  if (DSymImpPic* lower = part->GetLowerSection()) {
    r.symbol = lower->position;
    if (DSheetPic* sheet = lower->GetSheet()) r.sheet = sheet->sheetNumber;
  }
  r.rect = part->overRect;
  // The serial is kept, not the pointer, so the record stays harmless when the part goes away.
  r.part = part->GetSerial();
  records->push_back(r);
  return true;
}

DPlaceMode::DPlaceMode(DViewer* viewer, DOwnerPic* document)
    : DMode(viewer, document), group(false), current(0), schematicPick(0), rectLine(0, 1, highlight) {
  std::memset(dialog.sheet, 0, sizeof dialog.sheet);
  under.reserve(30);
  dialog.records.reserve(30);
  static uint32_t runs = 0;
  run = ++runs;
  Living().push_back(this);
}

// A new mode may be created at the address of a deleted one; the run number tells the two apart.
DPlaceMode* DPlaceMode::Live(const void* mode, uint32_t number) {
  DPlaceMode* found = Live(mode);
  return found && found->run == number ? found : nullptr;
}

// Compares addresses without following the one passed in, so a caller may ask about a mode that is
// already deleted.
DPlaceMode* DPlaceMode::Live(const void* mode) {
  for (DPlaceMode* m : Living())
    if (m == mode) return m;
  return nullptr;
}

DPlaceMode::~DPlaceMode() {
  std::vector<DPlaceMode*>& modes = Living();
  for (size_t i = 0; i < modes.size(); ++i)
    if (modes[i] == this) {
      modes.erase(modes.begin() + static_cast<long>(i));
      break;
    }
  if (state != stPlace) return;
  // No window calls here: the viewer may be going too.
  try {
    // A mode destroyed while holding parts puts them back: anchor - pointer is the reverse of the
    // way they have come since they were taken.
    MoveIterator back(anchor - pointer);
    ForEachSelected(group, back);
    // The nets must not keep pointing at group, which is about to be destroyed with the mode.
    ReleaseNets();
    group.RemoveAll();
  } catch (...) {
  }
}

DPlatePic* DPlaceMode::Board() const { return dynamic_cast<DPlatePic*>(document); }

DPrtImpPic* DPlaceMode::CurrentPart() const {
  if (current < 0 || current >= static_cast<int>(under.size())) return nullptr;
  auto* part = dynamic_cast<DPrtImpPic*>(DBasePic::FindBySerial(under[static_cast<size_t>(current)]));
  // Taken away by an undo: out of the board, in the journal.
  return part && part->GetPlate() == Board() && Board() ? part : nullptr;
}

int DPlaceMode::GetPropKind() { return propKind; }

void DPlaceMode::BrowseSheet(DSheetPic*) {}

// Lists the parts under the point as serials and refreshes cursor and prompt. The side filter is a
// bit mask, and its default 3 accepts sides 1 and 2. The list restarts at its first part here, so
// a choice made with F6 lasts until the next pointer move.
void DPlaceMode::Check(DPoint point) {
  under.clear();
  current = 0;
  DProp* defaults = viewer->GetDefProp();
  int filter = defaults ? defaults->sideFilter : 3;
  if (DPlatePic* board = Board())
    for (DPrtImpPic* part : board->parts)
      if (part && (part->placement.side & filter) && part->overRect.IsPointInside(point))
        under.push_back(part->GetSerial());
  viewer->SetModeCursor(GetCursor());
  viewer->SetPrompt(GetPrompt());
}

void DPlaceMode::ShowProps() { DAutomation(SetProps, 0, 0, &placement); }

// Must run after group is filled and before the parts move, because the states saved here are what
// undo returns to. With an empty group it opens no action and just clears the bar.
void DPlaceMode::BeginPlacement() {
  std::vector<DPrtImpPic*> parts = PartsOf(group);
  placement.prtImpProp.Clear();
  if (!parts.empty()) {
    viewer->SetModified();
    DUndoAction action(undo, "Размещение");
    DISaveState save;
    ForEachSelected(group, save);
    action.End();
    for (DPrtImpPic* part : parts) part->GetPProp(placement);
  }
  ShowProps();
}

void DPlaceMode::TakePart(DPrtImpPic* part) {
  part->SelectNets(group);
  // The pointer is set to the part's position, not the mouse, so the next MovePoint brings that
  // position to the cursor.
  pointer = part->position;
  // Where the right button puts it back.
  anchor = pointer;
}

// An unknown name leaves the group as it was. On success the caller still has to call
// BeginPlacement and set stPlace.
bool DPlaceMode::TakeByName(const char* ident) {
  DPlatePic* board = Board();
  DPrtImpPic* part = board ? board->FindCompById(ident) : nullptr;
  if (!part) return false;
  TakePart(part);
  return true;
}

void DPlaceMode::BuildRecords() {
  dialog.records.clear();
  PMAccumIterator accum(dialog.records);
  if (document) document->ForEach(accum);
}

// A net whose selector is the group is left out by Paint. Clearing the selectors makes the nets
// draw as part of the board again.
void DPlaceMode::ReleaseNets() {
  if (DPlatePic* board = Board())
    for (DPlateNetPic* net : board->nets)
      if (net) net->selector = nullptr;
}

// Ends a hold, also a cancelled one, whose parts count as placed too. The name to go on from is
// that of the group's last member; with an empty group, or a last member that is not a part, it is
// "R1".
void DPlaceMode::PlaceDone() {
  ReleaseNets();
  std::string name = "R1";
  for (int i = 0; i < group.Count(); ++i) {
    auto* part = dynamic_cast<DPrtImpPic*>(group.At(i));
    bool last = i + 1 == group.Count();
    if (!part) {
      if (last) name = "R1";
      continue;
    }
    std::string ident = IdentOf(part);
    // Builds the list ArrangeFragment later splits, such as "R1,R2,R3"; members from index
    // listedAtMost on are left out.
    if (i == 0)
      dialog.source = ident.c_str();
    else if (i < listedAtMost)
      dialog.source.Append(("," + ident).c_str());
    for (DPlaceRecord& r : dialog.records)
      if (ident == r.ident.Text()) {
        r.placed = 1;
        break;
      }
    if (last) name = ident;
  }
  DEnvir* options = viewer->GetViewOptions();
  int way = options ? options->nextComponent : nextSmart;
  const DPlaceRecord* reference = nullptr;
  // Without a reference record, the incremented name set below is the suggestion.
  if (way != nextByNumber)
    for (const DPlaceRecord& r : dialog.records)
      if (name == r.ident.Text()) {
        reference = &r;
        break;
      }
  nextName = IncrementName(name.c_str()).Text();
  if (reference) {
    double best = 2000000000.0;
    const DPlaceRecord* nearest = nullptr;
    for (const DPlaceRecord& r : dialog.records) {
      // Looks for the unplaced part whose symbol is closest to the reference on the same sheet. A
      // reference that has just been placed is marked already, so it cannot suggest itself. When
      // no record qualifies, the incremented name stays.
      if (r.placed || r.sheet != reference->sheet) continue;
      double d = r.symbol.GetDistance(reference->symbol);
      if (d < best) {
        best = static_cast<double>(DTrunc(d));
        nearest = &r;
      }
    }
    if (nearest) nextName = nearest->ident.Text();
  }
  group.RemoveAll();
  BeginPlacement();
}

// While a part is being picked on the schematic, this shows the sheet named in the dialog and
// skips the next-part dialog. A name that is no sheet does nothing.
void DPlaceMode::NextStep() {
  if (schematicPick) {
    DProjectPic* project = document ? document->GetProject() : nullptr;
    auto* sheet = project ? dynamic_cast<DSheetPic*>(project->FindObject(dialog.sheet)) : nullptr;
    if (sheet) BrowseSheet(sheet);
    return;
  }
  DEnvir* options = viewer->GetViewOptions();
  if (options && options->nextComponent == nextByDialog) AskNextLoop();
}

void DPlaceMode::AskNextLoop() {
  for (bool again = true; again;) {
    again = false;
    switch (AskNext()) {
      case askPlace:
        nextName = dialog.component;
        if (TakeByName(nextName.Text())) {
          BeginPlacement();
          SetState(stPlace);
        } else {
          // No part has that name, so the dialog is asked again.
          again = true;
        }
        break;
      case askArrange: ArrangeFragment(); break;
      case askSheet:
        // Set before NextStep so that it browses the sheet, and so that Activate later continues
        // this run instead of starting over.
        schematicPick = 1;
        NextStep();
        break;
      default: SetState(stChoose); break;
    }
  }
  viewer->Redraw();
}

void DPlaceMode::ArrangeLike(DPrtImpPic* source, DPrtImpPic* part) {
  part->SaveState();
  DProp props;
  props.prtImpProp.Clear();
  source->GetPProp(props);
  part->SetPProp(props);
  // The shift is measured after the properties are set, so the part ends on the source's position
  // even if setting them moved it.
  part->Move(source->position - part->position);
}

void DPlaceMode::ArrangeFragment() {
  std::vector<std::string> source = SplitList(dialog.source.Text());
  std::vector<std::string> similar = SplitList(dialog.similar.Text());
  DPlatePic* board = Board();
  if (!board) return;
  {
    // One action from the first copy on: undo puts the similar parts back
    // with their own places and properties.
    DUndoAction action(undo, "Размещение");
    // The lists pair up by index: "R1,R2" with "R7,R8" puts R7 on R1's place and R8 on R2's. The
    // shorter list, or the first name not on the board, ends the copying.
    for (size_t i = 0; i < source.size() && i < similar.size(); ++i) {
      DPrtImpPic* from = board->FindCompById(source[i].c_str());
      DPrtImpPic* to = board->FindCompById(similar[i].c_str());
      if (!from || !to) break;
      ArrangeLike(from, to);
      to->SelectNets(group);
      pointer = to->position;
    }
    // The copies lie on the source parts now. A cancel brings them back here; their former places
    // return through undo.
    anchor = pointer;
    BeginPlacement();
    action.End();
  }
  SetState(group.Count() ? stPlace : stChoose);
}

void DPlaceMode::Activate() {
  // The records are not rebuilt on this path, so the marks of parts already placed survive the
  // visit to the schematic.
  if (schematicPick) {
    // The browse mode handed a part back; the sheet's window had its own bar.
    BeginPlacement();
    SetPropBox(GetPropKind(), &placement);
    SetState(group.Count() ? stPlace : stChoose);
    return;
  }
  SetState(stChoose);
  SetPropBox(GetPropKind(), &placement);
  BuildRecords();
  NextStep();
}

void DPlaceMode::Paint(DContext& context) {
  context.SetCopyMode();
  DEnvir* options = viewer->GetViewOptions();
  DrawIterator draw(context, &group, false);
  if (document) draw(document);
  if (options && options->showUnrouted)
    if (DPlatePic* board = Board())
      for (DPlateNetPic* net : board->nets)
        if (net && net->selector != &group) net->DrawRatNet(context);
  context.SetInvertMode();
  Show(context);
}

void DPlaceMode::Show(DContext& context) {
  DLayerConverter converter(context, highlight);
  for (DPrtImpPic* part : PartsOf(group)) part->Draw(context);
  DEnvir* options = viewer->GetViewOptions();
  if (options && options->showUnrouted)
    if (DPlatePic* board = Board()) {
      DrawRatNetIterator rats(&group, context);
      for (DPlateNetPic* net : board->nets) rats(net);
    }
  // The converter is taken off before the rectangle, so it covers just the parts and rat nets.
  context.RemoveConverter(&converter);
  if (state == stCorner) context.DrawRect(anchor, pointer, rectLine);
}

void DPlaceMode::MoveGroup(DPoint to) {
  MoveIterator move(to - pointer);
  ForEachSelected(group, move);
  pointer = to;
}

void DPlaceMode::MovePoint(DPoint point, DContext& context) {
  // With nothing held, a move just looks for the parts under the pointer.
  if (state != stPlace) {
    Check(point);
    return;
  }
  if (point == pointer) return;
  context.SetInvertMode();
  // The group is hidden before it moves, while it still lies where it was drawn; otherwise
  // inverting would leave its old picture behind.
  Hide(context);
  MoveGroup(point);
  context.SetInvertMode();
  Show(context);
}

void DPlaceMode::EnterPoint(DPoint point, DContext& context) {
  if (state == stChoose) {
    DPrtImpPic* part = CurrentPart();
    if (!part) return;
    TakePart(part);
    // The click replaces the part's own position as both ends of the move, so the part keeps its
    // offset from the mouse, and a cancel, which moves back to the click, restores its place.
    anchor = pointer = point;
    BeginPlacement();
    SetState(stPlace);
  } else if (state == stPlace) {
    MovePoint(point, context);
    // PlaceDone runs before Check because the prompt Check sets contains nextName. NextStep comes
    // last, since its dialog may already take up the next part.
    SetState(stChoose);
    PlaceDone();
    Check(point);
    NextStep();
  }
}

void DPlaceMode::CancelPoint(DPoint, DContext& context) {
  // A cancel also ends picking on the schematic, so later steps follow the options again.
  schematicPick = 0;
  if (state == stChoose) {
    viewer->CancelMode();
    return;
  }
  if (state == stPlace) {
    // The parts go back to the anchor first; PlaceDone then empties the group, after which they
    // could no longer be moved.
    MovePoint(anchor, context);
    PlaceDone();
    SetState(stChoose);
  }
  viewer->Redraw();
}

// True means the key belongs to this mode, even in a state where it does nothing.
bool DPlaceMode::KeyCommand(int code, DContext& context) {
  DPrtImpProp& p = placement.prtImpProp;
  switch (code) {
    case DK_F2:
    case DK_F3:
    case DK_F4:
      if (state != stPlace) return true;
      if (code == DK_F2) {
        // An angle that is not real counts as 0, so the first press gives a quarter turn.
        int angle = p.angle.IsReal() ? p.angle.value : 0;
        p.angle = DAngle::Raw((angle + quarter) % DAngle::full);
      } else if (code == DK_F3) {
        p.side = p.side.value == 2 ? 1 : 2;
      } else {
        p.mirror = p.mirror.value == 1 ? 0 : 1;
      }
      // The new values must reach the bar first: Refresh reads placement back from it and would
      // otherwise overwrite the change.
      ShowProps();
      Refresh(context);
      return true;
    case DK_F6:
      if (state == stChoose && under.size() >= 2) {
        // Steps through overlapping parts in a circle: with three of them current goes 0, 1, 2, 0.
        current = (current + 1) % static_cast<int>(under.size());
        viewer->SetPrompt(GetPrompt());
      }
      return true;
    case DK_F7:
      if (state == stPlace && group.Count()) {
        context.SetInvertMode();
        Hide(context);
        // Turns the group as a whole about the pointer, whereas F2 sets the angle property of the
        // parts.
        for (DPrtImpPic* part : PartsOf(group)) part->Rotate(pointer, DAngle(quarter));
        context.SetInvertMode();
        Show(context);
      }
      return true;
    default: return false;
  }
}

void DPlaceMode::Refresh(DContext& context) {
  std::vector<DPrtImpPic*> parts = PartsOf(group);
  if (parts.empty()) return;
  context.SetInvertMode();
  Hide(context);
  viewer->SetModified();
  {
    // The states are saved before the bar's values are applied, so this change is an undo step of
    // its own.
    DUndoAction action(undo, "Изменение свойств");
    DISaveState save;
    ForEachSelected(group, save);
    DAutomation(GetProps, 0, 0, &placement);
    SetPropIterator set(placement);
    ForEachSelected(group, set);
    action.End();
  }
  context.SetInvertMode();
  Show(context);
}

// Takes up the suggested part without a click on it; a name not on the board just redraws.
void DPlaceMode::Finish(DContext&) {
  if (state == stChoose && TakeByName(nextName.Text())) {
    BeginPlacement();
    SetState(stPlace);
  }
  viewer->Redraw();
}

void DPlaceMode::BeginDrag(DPoint point, DContext& context) {
  // A drag that starts on a part does not open a selection rectangle.
  if (state != stChoose || CurrentPart()) return;
  anchor = pointer = point;
  SetState(stCorner);
  context.SetInvertMode();
  context.DrawRect(anchor, pointer, rectLine);
}

void DPlaceMode::Drag(DPoint point, DContext& context) {
  if (state != stCorner || schematicPick) {
    MovePoint(point, context);
    return;
  }
  context.SetInvertMode();
  // Drawing the same rectangle a second time in invert mode erases it; the next call draws the new
  // one.
  context.DrawRect(anchor, pointer, rectLine);
  pointer = point;
  context.DrawRect(anchor, pointer, rectLine);
}

void DPlaceMode::EndDrag(DPoint point, DContext& context) {
  if (state != stCorner) return;
  context.SetInvertMode();
  context.DrawRect(anchor, pointer, rectLine);
  DRect rect(anchor, point);
  // The drag may run in any direction, so the corners are put in order before the test.
  rect.Norm();
  if (DPlatePic* board = Board())
    for (DPrtImpPic* part : board->parts)
      if (part && rect.IsRectInside(part->overRect)) part->SelectNets(group);
  BeginPlacement();
  group.reserved[0] = point.x;
  group.reserved[1] = point.y;
  // The release point becomes the reference for the move, so the group stays in place until the
  // pointer moves on.
  pointer = anchor = point;
  SetState(group.Count() ? stPlace : stChoose);
  viewer->Redraw();
}

bool DPlaceMode::Automation(int code, int, int, void* p) {
  if (code == PlaceByName) {
    // Both codes first put down what is held, so old and new parts do not mix in the group.
    PlaceDone();
    if (p && TakeByName(static_cast<const char*>(p))) {
      BeginPlacement();
      SetState(stPlace);
      viewer->Redraw();
    }
    return true;
  }
  if (code == PlaceNext) {
    PlaceDone();
    AskNextLoop();
    return true;
  }
  return false;
}

const char* DPlaceMode::GetPrompt() {
  if (state != stChoose) return prompts[Row(state)];
  // Static, because the caller gets a pointer into it; the next call overwrites the text.
  static NCommon::NString text;
  if (DPrtImpPic* part = CurrentPart())
    text = ("Левая:" + IdentOf(part) + "; Средняя:" + nextName.Text()).c_str();
  else
    text = (std::string("Наведи мышь и выбери компонент для расстановки, средняя - ") + nextName.Text()).c_str();
  return text.Text();
}

const char* DPlaceMode::GetName() { return "MPlace"; }

const char* DPlaceMode::GetGuideName() { return guides[Row(state)]; }

int DPlaceMode::GetCursor() {
  // Check fills the list under, so this cursor shows that a click may take a part.
  if (state == stChoose && !under.empty()) return onPart;
  return cursors[Row(state)];
}

int DPlaceMode::GetCommand() { return command; }
