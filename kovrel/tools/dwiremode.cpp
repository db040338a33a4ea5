/*
 * Draws wires leg by leg while keeping the mode's net name in step with the nets under the clicked
 * points. MoveTo updates the pointer b and, through CalcProposal, the path s1-s2-s3; EnterPoint
 * inserts the leg from a, and Finish inserts the proposed path. Before wires go in, TakeStartNet
 * or TakeEndNet settles which name survives, and a refusal leaves the wire out. The inverting pen
 * is set and Hide called before the points change, then Show draws the new state.
 */
#include "dwiremode.h"

#include <memory>

#include "KovObj.h"
#include "dautomation.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const int crWire = 94;

// One unit from a toward b along their common axis.
DPoint StepToward(DPoint a, DPoint b) {
  // (10,5) toward (10,20) gives (10,6). Equal points, or points that share no axis, return a
  // unchanged.
  if (a.x == b.x) {
    if (b.y != a.y) a.y += b.y > a.y ? 1 : -1;
  } else if (a.y == b.y) {
    a.x += b.x > a.x ? 1 : -1;
  }
  return a;
}

}  // namespace

// ---- DWireMode

DWireMode::DWireMode(DViewer* viewer, DOwnerPic* sheet)
    : DCommonMode(viewer, sheet), wireProp(0, 0, proposalLayer), proposalProp(0, 0, proposalLayer), angleMode(0) {}

// Names starting with XN count as automatic; the net decisions let them give way to other names
// without asking which to keep.
bool DWireMode::IsAutomatic(const char* name) { return name && name[0] == 'X' && name[1] == 'N'; }

DSheetPic* DWireMode::Sheet() {
  DSheetPic* sheet = dynamic_cast<DSheetPic*>(document);
  if (!sheet) throw NCommon::NError(0, "DWireMode: документ не схема");
  return sheet;
}

void DWireMode::SendNetName() {
  if (DProp* defaults = viewer->GetDefProp()) {
    defaults->netName = netName.Text();
    DAutomation(SetProps, 0, 0, defaults);
  }
}

void DWireMode::ShowNetOfName() { shownNet = Sheet()->GetNet(netName) ? netName.Text() : ""; }

void DWireMode::NewNet() {
  SetState(stStart);
  if (DProjectPic* project = document->GetProject()) project->GetUnusedNetName(netName);
  shownNet = "";
  SendNetName();
}

void DWireMode::RenameNet(const char* from, const char* to) {
  // The mode takes the new name even when the sheet has no net called from.
  NCommon::NConstString<8> target(to);  // to may be the mode's own name
  {
    DUndoAction action(undo, "Переименование");
    if (DSheetNetPic* net = Sheet()->GetNet(from)) net->Rename(target.Text());
    action.End();
  }
  netName = target.Text();
  SendNetName();
  viewer->Redraw();
  viewer->SetModified();
}

// Call it after RenameNet has closed its action, because this one is opened in append mode. Sheets
// without the old name are passed over.
void DWireMode::RenameOnSheets(const char* from, const char* to) {
  DProjectPic* project = document->GetProject();
  if (!project) return;
  NCommon::NConstString<8> old(from), now(to);
  DUndoAction action(undo, DUndoAction::append, "Переименование");
  DNetRenamer renamer(old.Text(), now.Text());
  project->sheets.ForEach(renamer);
  action.End();
  viewer->SetModified();
}

DSheetNetPic* DWireMode::GetInsertNet() { return Sheet()->CreateNet(netName.Text()); }

void DWireMode::InsertWire(DPoint from, DPoint to) {
  // The pointer owns the wire until Insert returns; if Insert throws, the wire is deleted here,
  // otherwise the net keeps it.
  std::unique_ptr<DWirePic> wire(new DWirePic(from, to, wireProp));
  GetInsertNet()->Insert(wire.get());
  wire.release();
}

// With mode name XN5, a click on net GND makes the mode take GND; with mode name VCC, a click on
// XN3 renames that net to VCC. When neither name is automatic the user chooses. A point without a
// net keeps the mode's name.
bool DWireMode::TakeStartNet(DPoint point) {
  NCommon::NConstString<8> found;
  if (Sheet()->GetNetFromPoint(point, found)) {
    if (IsAutomatic(netName.Text())) {
      netName = found.Text();
    } else if (IsAutomatic(found.Text())) {
      RenameNet(found.Text(), netName.Text());
    } else {
      switch (ChooseNetName(found.Text(), netName.Text())) {
        case 1: netName = found.Text(); break;
        case 2: RenameNet(found.Text(), netName.Text()); break;
        default: return false;
      }
    }
  }
  ShowNetOfName();
  SendNetName();
  return true;
}

bool DWireMode::TakeEndNet(DPoint point) {
  NCommon::NConstString<8> found;
  if (Sheet()->GetNetFromPoint(point, found) && found != netName.Text()) {
    if (!ConfirmUnion()) return false;
    // Unlike at the start, the mode's net may already hold wires, so an automatic name is given up
    // by renaming the net, not just by switching the mode's name.
    if (IsAutomatic(netName.Text())) {
      RenameNet(netName.Text(), found.Text());
    } else if (IsAutomatic(found.Text())) {
      RenameNet(found.Text(), netName.Text());
    } else {
      // The mode's name is the first argument here but the second in TakeStartNet, so the answers
      // 1 and 2 map the other way round.
      switch (ChooseNetName(netName.Text(), found.Text())) {
        case 1: RenameNet(found.Text(), netName.Text()); break;
        case 2: RenameNet(netName.Text(), found.Text()); break;
        default: return false;
      }
    }
    ShowNetOfName();
  }
  SendNetName();
  return true;
}

void DWireMode::Activate() {
  DCommonMode::Activate();
  NewNet();
}

void DWireMode::Paint(DContext& context) {
  context.SetCopyMode();
  DEnvir* options = viewer->GetViewOptions();
  DSheetNetPic* net = shownNet.IsEmpty() ? nullptr : Sheet()->GetNet(shownNet);
  DIDrawWithoutNet draw(context, net, options && options->showUnrouted);
  if (document) draw(document);
  context.SetInvertMode();
  Show(context);
}

void DWireMode::Show(DContext& context) {
  if (state == stNext) {
    if (a != c) context.DrawLine(a, c, wireProp);
    if (c != b) context.DrawLine(c, b, wireProp);
  }
  DEnvir* options = viewer->GetViewOptions();
  if (!options || !options->smartNets) return;
  // When s1 equals c this leg would run over the band's own line a-c in the inverting pen.
  if (s1 != c) context.DrawLine(a, s1, proposalProp);
  context.DrawLine(s1, s2, proposalProp);
  context.DrawLine(s2, s3, proposalProp);
  context.DrawCursor(s3, 1024);
}

void DWireMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  if (state == stStart) {
    a = b = point;
    if (TakeStartNet(point)) SetState(stNext);
  } else {
    // Only the leg up to the constrained corner is inserted; the rest stays a band to the pointer.
    // If the corner falls on a, the clicked point itself is used, so the leg does not collapse.
    DPoint q = ConstrainPoint(a, point, angleMode);
    if (q == a) q = point;
    shownNet = "";
    if (TakeEndNet(q) && q != a) {
      DUndoAction action(undo, "Вставка цепи");
      InsertWire(a, q);
      action.End();
      viewer->SetModified();
      // The next leg continues from here; after a refusal a stays where it was.
      a = q;
    }
    b = point;
  }
  c = ConstrainPoint(a, b, angleMode);
  context.SetInvertMode();
  Show(context);
  viewer->Redraw();
}

void DWireMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  // The first cancel ends the wire under way and the next one leaves the mode.
  if (state == stNext)
    NewNet();
  else
    viewer->CancelMode();
  viewer->Redraw();
}

void DWireMode::Finish(DContext& context) {
  context.SetInvertMode();
  Hide(context);
  // A wire under way has already chosen its net; otherwise the net at the start point is settled
  // first.
  if (state == stNext || TakeStartNet(a)) {
    // Empty legs are left out, as are both later legs when the path would return to s1. With no
    // pin found s1, s2 and s3 all equal b, so a single wire a-b goes in.
    bool first = a != s1;
    bool second = s1 != s2 && s3 != s1;
    bool third = s2 != s3 && s1 != s3;
    if (first || second || third) {
      DUndoAction action(undo, "Вставка цепи");
      if (first) InsertWire(a, s1);
      if (second) InsertWire(s1, s2);
      if (third) InsertWire(s2, s3);
      action.End();
      viewer->SetModified();
    }
  }
  NewNet();
  viewer->Redraw();
  SnapStart();
  a = b;
  context.SetInvertMode();
  Show(context);
}

void DWireMode::Refresh(DContext& context) {
  DProp* defaults = viewer->GetDefProp();
  if (!defaults) return;
  DAutomation(GetProps, 0, 0, defaults);
  // With the name unchanged the base class handles the refresh; a new name goes through SetProp
  // and its questions.
  if (defaults->netName == netName.Text()) {
    DCommonMode::Refresh(context);
    return;
  }
  SetProp(*defaults);
  viewer->Redraw();
}

void DWireMode::SetProp(DProp& prop) {
  angleMode = prop.wireMode;
  wireProp = prop.wireProp;
  NCommon::NConstString<8> wanted(prop.netName.Text());
  // An empty or mixed field names no net: the mode keeps its own.
  if (!wanted.IsEmpty() && wanted != "*" && wanted != netName.Text()) {
    DSheetPic* sheet = Sheet();
    bool hasWanted = sheet->GetNet(wanted) != nullptr;
    bool hasCurrent = sheet->GetNet(netName) != nullptr;
    // A copy, because RenameNet overwrites netName before RenameOnSheets needs the old name.
    NCommon::NConstString<8> old(netName.Text());
    if (hasWanted && hasCurrent) {
      if (ConfirmUnion()) {
        RenameNet(old.Text(), wanted.Text());
        if (ConfirmRenameSheets()) RenameOnSheets(old.Text(), wanted.Text());
      } else {
        // Union declined: both nets stay and the mode just continues in the wanted one.
        netName = wanted.Text();
      }
    } else if (hasCurrent) {
      RenameNet(old.Text(), wanted.Text());
      if (ConfirmRenameSheets()) RenameOnSheets(old.Text(), wanted.Text());
    } else {
      netName = wanted.Text();
    }
  }
  ShowNetOfName();
  // Writes back the name really kept, so an empty or mixed field is replaced.
  prop.netName = netName.Text();
  DAutomation(SetProps, 0, 0, &prop);
}

void DWireMode::MoveTo(DPoint point) {
  b = point;
  if (state == stNext) {
    c = ConstrainPoint(a, b, angleMode);
    CalcProposal();
  } else {
    SnapStart();
  }
}

void DWireMode::SnapStart() {
  DSnapInfo snap = SmartSnap(document, b, DPoint(), DSnapInfo::spOnWire);
  a = snap.found;
  CalcProposal();
}

void DWireMode::CalcProposal() {
  // The start point a is excluded, so a pin there is not proposed as its own target.
  CalcSmartPointIterator pins(b, a);
  Sheet()->symbols.ForEach(pins);
  if (!pins.found) {
    s1 = s2 = s3 = b;
    return;
  }
  DPoint p = pins.snap.found;
  DRect r = pins.rect;
  r.Norm();
  s3 = s2 = p;
  s1 = a;
  int32_t g = viewer->GetGrid().x;
  // Out of the symbol square to the side of the pin, one grid step.
  if (p.x == r.x1) {
    s2.x -= g;
    s1.x = s2.x;
  } else if (p.x == r.x2) {
    s2.x += g;
    s1.x = s2.x;
  } else if (p.y == r.y1) {
    s2.y -= g;
    s1.y = s2.y;
  } else if (p.y == r.y2) {
    s2.y += g;
    s1.y = s2.y;
  } else {
    s1 = ConstrainPoint(a, s2, angleMode);
  }
  // The corner is aligned with a. With grid 10, a pin at (100,50) on the left side and a at
  // (20,80), s2 is (90,50) and s1 becomes (90,80).
  if (s1.x == s2.x)
    s1.y = a.y;
  else
    s1.x = a.x;
  // A straight path has no other corner to try.
  if (s1 == s2 || s1 == a) return;
  auto blocked = [this](DPoint toward) {
    // Tests only the point one unit from a, not the whole leg.
    CheckIterator check(StepToward(a, toward));
    check(document);
    return check.hits != 0;
  };
  if (!blocked(s1)) return;
  // The other corner.
  s1 = a;
  // In the same example s1 returns to a and s2 moves to (20,50), so the path leaves a vertically.
  if (s3.x == s2.x)
    s2.y = a.y;
  else
    s2.x = a.x;
  if (!blocked(s2)) return;
  // Both blocked: the middle leg one step away from the pin.
  if (s3.x == s2.x) {
    int32_t d = s3.y > s2.y ? -g : g;
    s2.y += d;
    s1.y += d;
  } else {
    // Continuing the example, s2 becomes (10,50) and s1 (10,80).
    int32_t d = s3.x > s2.x ? -g : g;
    s2.x += d;
    s1.x += d;
  }
}

const char* DWireMode::GetPrompt() {
  return state == stStart ? "Укажите начальную точку цепи" : "Укажите очередную точку цепи";
}
const char* DWireMode::GetName() { return "MWire"; }
const char* DWireMode::GetGuideName() { return state == stStart ? "WireFirst" : "WireNext"; }
int DWireMode::GetCursor() { return crWire; }
int DWireMode::GetCommand() { return 149; }
int DWireMode::GetPropKind() { return wireBar; }

// ---- CalcSmartPointIterator

CalcSmartPointIterator::CalcSmartPointIterator(DPoint pointer, DPoint excluded) : found(false) {
  snap.cursor = pointer;
  snap.found = pointer;
  snap.excluded = excluded;
  snap.mask = DSnapInfo::spPin;
  snap.flags = DSnapInfo::sfNotExcluded;
}

bool CalcSmartPointIterator::operator()(DSymImpPic* symbol) {
  if (symbol->SnapPoint(snap)) {
    rect = symbol->GetOverRect();
    found = true;
  }
  return true;
}

// ---- DNetRenamer

bool DNetRenamer::operator()(DSheetPic* sheet) {
  if (DSheetNetPic* net = sheet->GetNet(from)) net->Rename(to.Text());
  return true;
}

// ---- DIDrawWithoutNet

bool DIDrawWithoutNet::operator()(DBasePic* object) {
  if (!net || object != net) return DrawIterator::operator()(object);
  context->SetInvertMode();
  // A plain DrawIterator draws the net's contents, so they do not pass through this override; copy
  // mode is then restored for the objects that follow.
  DrawIterator inverted(*context);
  inverted(object);
  context->SetCopyMode();
  return true;
}
