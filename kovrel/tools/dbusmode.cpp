/*
 * Draws a polyline with a name label and lays it down as one net per name, shifting it for further
 * copies. The first round runs through stFirst, stSecond and stNext; a right click then leads to
 * stLabel, the label click creates the first net, and stCopy repeats the shape until NextName runs
 * out and stAsk follows. TakeList must load a name before points are entered, as AddPoint and
 * CreateNet rely on netName. Pattern and label are statics shared between instances, so the last
 * shape outlives the mode and can be reused under new names.
 */
#include "dbusmode.h"

#include <memory>

#include "KovObj.h"
#include "dautomation.h"
#include "dcursors.h"
#include "dsnapinfo.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите первую точку ломаной",      "Укажите вторую точку ломаной",
                               "Укажите следующую точку ломаной",   "Укажите точку размещения имени",
                               "Укажите начало для очередной цепи", "Введите список цепей"};
const char* const guides[] = {"BusFirstPoint", "BusSecondPoint", "BusNextPoint",
                              "BusNamePlace",  "BusNextNet",     "BusPattern"};

// A state outside the tables gets row 0, so the lookup stays in bounds; the rows must follow the
// order of the state values.
int Row(int state) { return state >= 0 && state <= DBusMode::stAsk ? state : 0; }

}  // namespace

DBusMode::DBusMode(DViewer* viewer, DOwnerPic* sheet)
    : DCommonMode(viewer, sheet), wireProp(0, 0, 0), angleMode(0), direction(-1), names(DBusList::maxNames, 0),
      nextName(0), attach(0, 20) {}

NCommon::NVector<DPoint>& DBusMode::Pattern() {
  static NCommon::NVector<DPoint> pattern(0, 20);
  return pattern;
}

DTextProp& DBusMode::LabelProp() {
  static DTextProp label;
  return label;
}

DSheetPic* DBusMode::Sheet() {
  DSheetPic* sheet = dynamic_cast<DSheetPic*>(document);
  if (!sheet) throw NCommon::NError(0, "DBusMode: документ не схема");
  return sheet;
}

void DBusMode::Activate() {
  DCommonMode::Activate();
  if (AskNets()) viewer->Redraw();
}

bool DBusMode::TakeList(bool confirmed) {
  attach.Flush();
  direction = -1;
  if (!confirmed) {
    viewer->Redraw();
    viewer->CancelMode();
    return false;
  }
  SetState(stFirst);
  nextName = 0;
  NextName();
  SetPropBox(wireBar, nullptr);
  viewer->Redraw();
  return true;
}

// nextName runs one ahead of netName: after the first call netName is names[0] and nextName is 1.
// When the list is used up, netName keeps the last name. Each new name also goes to the viewer's
// default properties.
bool DBusMode::NextName() {
  if (nextName >= names.Count()) return false;
  netName = names[nextName++].Text();
  if (DProp* defaults = viewer->GetDefProp()) {
    defaults->netName = netName.Text();
    DAutomation(SetProps, 0, 0, defaults);
  }
  return true;
}

// The constrained point is tested, not the raw one, since that is what gets stored. Touching a net
// of the current name is allowed; a point on another net is reported and nothing is added.
bool DBusMode::AddPoint(DPoint point) {
  NCommon::NVector<DPoint>& pattern = Pattern();
  DPoint q = pattern.Count() ? ConstrainPoint(pattern[pattern.Count() - 1], point, angleMode) : point;
  NCommon::NConstString<8> found;
  if (Sheet()->GetNetFromPoint(q, found) && found != netName.Text()) {
    ReportBadPoint();
    return false;
  }
  pattern.Add(q);
  return true;
}

void DBusMode::ShiftPattern(DPoint point) {
  NCommon::NVector<DPoint>& pattern = Pattern();
  if (!pattern.Count()) return;
  // The offset is taken before the loop because pattern[0] itself moves. With the first point at
  // (10, 10) and a target of (40, 10), each corner and the label move by (30, 0).
  DPoint offset = point - pattern[0];
  for (int i = 0; i < pattern.Count(); ++i) pattern[i] = pattern[i] + offset;
  LabelProp().position = LabelProp().position + offset;
}

void DBusMode::CreateNet() {
  NCommon::NVector<DPoint>& pattern = Pattern();
  DProp* defaults = viewer->GetDefProp();
  DLineProp prop = defaults ? defaults->wireProp : wireProp;
  {
    DUndoAction action(undo, "Вставка шины");
    DSheetNetPic* net = Sheet()->CreateNet(netName.Text());
    for (int i = 1; i < pattern.Count(); ++i) {
      // Repeated points would give wires of no length.
      if (pattern[i - 1] == pattern[i]) continue;
      std::unique_ptr<DWirePic> wire(new DWirePic(pattern[i - 1], pattern[i], prop));
      net->Insert(wire.get());
      wire.release();
    }
    std::unique_ptr<DWireNamePic> label(new DWireNamePic(LabelProp()));
    net->Insert(label.get());
    label.release();
    action.End();
  }
  viewer->SetModified();
}

DPoint DBusMode::DrawPattern(DContext& context) {
  NCommon::NVector<DPoint>& pattern = Pattern();
  if (!pattern.Count()) return pointer;
  context.DrawPolyline(pattern, wireProp, false);
  return pattern[pattern.Count() - 1];
}

void DBusMode::DrawAttachMarks(DContext& context) {
  for (int i = 0; i < attach.Count(); ++i) context.DrawCursor(attach[i], attachMark);
}

void DBusMode::Show(DContext& context) {
  switch (state) {
    case stSecond:
    case stNext: {
      DPoint lastPoint = DrawPattern(context);
      DPoint q = ConstrainPoint(lastPoint, pointer, angleMode);
      context.DrawLine(lastPoint, q, wireProp);
      if (!(q == pointer)) context.DrawLine(q, pointer, wireProp);
      break;
    }
    case stLabel:
      DrawPattern(context);
      context.DrawText(LabelProp(), netName.Text(), false);
      break;
    case stCopy:
    case stFirst:
      if (state == stCopy && SmartMode()) DrawAttachMarks(context);
      if (Pattern().Count()) {
        DrawPattern(context);
        context.DrawText(LabelProp(), netName.Text(), false);
      }
      break;
    default: break;
  }
}

void DBusMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  // Hide comes before the switch because Show draws by state and pattern, and both can change
  // below.
  Hide(context);
  switch (state) {
    case stFirst:
      Pattern().Flush();
      if (AddPoint(point)) {
        SetState(stSecond);
        pointer = first = point;
      }
      break;
    case stSecond:
    case stNext:
      if (AddPoint(point)) {
        SetState(stNext);
        pointer = point;
      }
      break;
    case stLabel:
      LabelProp().position = point;
      SetPropBox(labelBar, nullptr);
      [[fallthrough]];
    case stCopy:
      // netName is used here before NextName moves on. With names A and B, the label click creates
      // A and goes to stCopy; the next click creates B, finds no name left and goes to stAsk.
      CreateNet();
      first = Pattern().Count() ? Pattern()[0] : point;
      if (NextName()) {
        ShiftPattern(point);
        SetState(stCopy);
      } else {
        SetState(stAsk);
        viewer->Redraw();
        AskNets();
        return;
      }
      break;
    default: break;
  }
  if (state == stCopy) {
    viewer->Redraw();
  } else {
    context.SetInvertMode();
    Show(context);
  }
}

void DBusMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  switch (state) {
    case stFirst:
    case stLabel:
    case stCopy:
      if (!AskNets()) return;
      break;
    case stSecond:
      Pattern().Flush();
      SetState(stFirst);
      break;
    // The right click ends the polyline without dropping it: at least two points are stored by
    // now.
    case stNext:
      SetPropBox(labelBar, nullptr);
      SetState(stLabel);
      break;
    default: break;
  }
  viewer->Redraw();
}

void DBusMode::Finish(DContext& context) {
  context.SetInvertMode();
  Hide(context);
  // The shape kept from an earlier round is laid down again where it stands, now under the current
  // name.
  if (state == stFirst) {
    CreateNet();
    if (NextName()) {
      first = Pattern().Count() ? Pattern()[0] : pointer;
      SetState(stCopy);
      viewer->Redraw();
      return;
    }
  } else if (state == stCopy && attach.Count()) {
    // The copy of the current name goes to the first pin, and so on.
    for (int i = 0; i < attach.Count(); ++i) {
      ShiftPattern(attach[i]);
      CreateNet();
      if (!NextName()) break;
    }
    attach.Flush();
  } else {
    context.SetInvertMode();
    Show(context);
    return;
  }
  SetState(stAsk);
  viewer->Redraw();
  AskNets();
}

void DBusMode::MoveTo(DPoint point) {
  pointer = point;
  switch (state) {
    case stFirst: {
      DSnapInfo snap;
      snap.cursor = point;
      snap.found = point;
      snap.mask = DSnapInfo::spPin;
      GetSnap(snap, document);
      // found started out as the cursor, so a difference means a pin was hit; otherwise the shape
      // stays put.
      if (!(snap.found == point)) ShiftPattern(snap.found);
      break;
    }
    case stLabel: LabelProp().position = point; break;
    case stCopy:
      ShiftPattern(point);
      if (SmartMode()) {
        int32_t d = GetAxisAngle(first, point).value;
        if (d != direction) FindAttachPoints(d);
      }
      break;
    default: break;
  }
}

// Walks from first along d, pin by pin: each hit becomes the next cursor and the old cursor is
// excluded, which keeps the search from turning back.
void DBusMode::FindAttachPoints(int32_t d) {
  direction = d;
  attach.Flush();
  DSnapInfo snap;
  snap.cursor = first;
  snap.found = first;
  snap.excluded = first;
  snap.direction = d;
  snap.mask = DSnapInfo::spPinInDirection;
  snap.flags = DSnapInfo::sfNotCursor | DSnapInfo::sfNotExcluded;
  // One point for the current name plus one per name left: with three names and nextName at 2, 3 -
  // 2 + 1 = 2.
  int wanted = names.Count() - nextName + 1;
  while (attach.Count() < wanted) {
    snap.found = snap.cursor;
    GetSnap(snap, document);
    if (snap.found == snap.cursor) break;
    attach.Add(snap.found);
    snap.excluded = snap.cursor;
    snap.cursor = snap.found;
    snap.ResetDistance();
  }
}

void DBusMode::SetProp(DProp& prop) {
  LabelProp() = prop.wireNameProp;
  angleMode = prop.wireMode;
  wireProp = prop.wireProp;
}

const char* DBusMode::GetPrompt() { return prompts[Row(state)]; }
const char* DBusMode::GetName() { return "MBus"; }
const char* DBusMode::GetGuideName() { return guides[Row(state)]; }
int DBusMode::GetCursor() { return crBus; }
int DBusMode::GetCommand() { return 152; }
int DBusMode::GetPropKind() { return state == stLabel ? labelBar : wireBar; }
