/*
 * Routes a trace over a board click by click. Begin uses DITestPoint to find a net under the first
 * click and enters state 1; Extend then inserts a segment into that net and moves the start to its
 * end, while a click on the start itself goes to NextLayer. The style is held twice: the preview
 * draws with roadProp and new segments take the viewer's defaults, so a layer change has to reach
 * both. startLayer is compared with the current layer to decide whether the preview shows a via
 * mark.
 */
#include "dtrasemode.h"

#include <cstring>

#include "KovObj.h"
#include "dautomation.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите начальную точку дорожки", "Укажите очередную точку дорожки"};
const char* const guides[] = {"TraseFirst", "TraseNext"};

int Row(int state) { return state == 1 ? 1 : 0; }

// A layer of the table: not "none" (-1), not "various" (-2), not past its end.
bool IsRealLayer(int layer) { return layer >= 0 && layer < DLayerManager::man.Count(); }

}  // namespace

// ---- the walks of the board

bool DITestPoint::OnLeaf(DBasePic* object) {
  if (!object) return true;
  if (object->GetObjType() == otPrtImp) {
    auto* part = static_cast<DPrtImpPic*>(object);
    int pin = part->GetPinFromPoint(point);
    // Without a connected pin at the point the walk goes on, so a trace lying under the part can
    // still be found.
    if (pin < 0 || !part->pins[pin].connected) return true;
    // Eight bytes are copied into nine zeroed ones, so the name is terminated even when it fills
    // all eight.
    char name[9] = {};
    std::memcpy(name, part->pins[pin].net, 8);
    // A connected pad decides the result even if the board has no net of that name: net becomes
    // null, replacing a trace found earlier, and Begin then starts nothing.
    net = board ? board->GetNet(name) : nullptr;
    padOrVia = net != nullptr;
    return false;
  }
  auto* road = dynamic_cast<DRoadPic*>(object);
  if (!road || !road->IsPointOnRoad(point, DIntProp<short>(static_cast<short>(layer)))) return true;
  net = road->GetNet();
  // A plain trace does not end the walk, because a pad or via met later must still be able to set
  // padOrVia.
  if (object->GetObjType() != otVia) return true;
  padOrVia = true;
  return false;
}

// The board's graphics.
class DIDrawPic : public DBaseIterator<DBasePic> {
 public:
  explicit DIDrawPic(DContext& context) : context(context) {}
  bool operator()(DBasePic* object) override {
    if (DGraphObjectPic* g = AsGraphic(object)) g->Draw(context);
    return true;
  }
  DContext& context;
};

// The board's part instances.
class DIDrawComp : public DBaseIterator<DBasePic> {
 public:
  explicit DIDrawComp(DContext& context) : context(context) {}
  bool operator()(DBasePic* object) override {
    if (DGraphObjectPic* g = AsGraphic(object)) g->Draw(context);
    return true;
  }
  DContext& context;
};

// The conductors of every net on a layer (inclusive) or off it (exclusive).
class DIDrawRoads : public DBaseIterator<DBasePic> {
 public:
  DIDrawRoads(DContext& context, int layer, bool on, int line) : context(context), layer(layer), on(on), line(line) {}
  bool operator()(DBasePic* object) override {
    auto* net = dynamic_cast<DPlateNetPic*>(object);
    if (!net) return true;
    Roads roads(*this);
    net->ForEach(roads);
    return true;
  }
  DContext& context;
  int layer;
  bool on;
  int line;

 private:
  struct Roads : DBaseIterator<DBasePic> {
    explicit Roads(DIDrawRoads& owner) : owner(owner) {}
    bool operator()(DBasePic* object) override {
      auto* road = dynamic_cast<DRoadPic*>(object);
      // A net holds conductors only.
      if (!road) throw NCommon::NError(owner.line, "mtrase");
      // The double comparison serves both passes. For layer 2 with on false, a road on layer 2
      // gives true == false and is skipped, while one on layer 3 gives false == false and is
      // drawn.
      if ((road->roadProp.layer.value == owner.layer) == owner.on) road->Draw(owner.context);
      return true;
    }
    DIDrawRoads& owner;
  };
};

class DIDrawExclucive : public DIDrawRoads {
 public:
  DIDrawExclucive(DContext& context, int layer) : DIDrawRoads(context, layer, false, 182) {}
};

class DIDrawInclucive : public DIDrawRoads {
 public:
  DIDrawInclucive(DContext& context, int layer) : DIDrawRoads(context, layer, true, 196) {}
};

// Every net's unrouted connections.
class DIDrawRatNet : public DBaseIterator<DBasePic> {
 public:
  explicit DIDrawRatNet(DContext& context) : context(context) {}
  bool operator()(DBasePic* object) override {
    if (auto* net = dynamic_cast<DPlateNetPic*>(object)) net->DrawRatNet(context);
    return true;
  }
  DContext& context;
};

// ---- DTraseMode

DTraseMode::DTraseMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), angleMode(0), startLayer(-1), viaMark(false), net(nullptr), roadProp(0, 0) {
  if (DProp* defaults = viewer ? viewer->GetDefProp() : nullptr) {
    angleMode = defaults->wireMode;
    roadProp = defaults->roadProp;
  }
}

DPlatePic* DTraseMode::Board() { return dynamic_cast<DPlatePic*>(document); }

DPlateNetPic* DTraseMode::FindNet() {
  DPlatePic* board = Board();
  // This also refreshes the net member, so Extend can insert through it right after the check in
  // EnterPoint.
  net = board && netName.Length() ? board->GetNet(netName) : nullptr;
  return net;
}

void DTraseMode::Paint(DContext& context) {
  context.SetCopyMode();
  if (DPlatePic* board = Board()) {
    int layer = roadProp.layer.value;
    DIDrawPic graphics(context);
    board->graphics.ForEachBase(graphics);
    DIDrawComp parts(context);
    board->parts.ForEachBase(parts);
    // What is drawn later covers what is there in copy mode, so the other layers have to come
    // before the current one.
    DIDrawExclucive others(context, layer);
    board->nets.ForEachBase(others);
    DIDrawInclucive current(context, layer);
    board->nets.ForEachBase(current);
    DEnvir* options = viewer->GetViewOptions();
    if (options && options->showUnrouted) {
      DIDrawRatNet ratNets(context);
      board->nets.ForEachBase(ratNets);
    }
  }
  // The preview goes back to invert mode, the mode that EnterPoint and CancelPoint set before they
  // hide it.
  context.SetInvertMode();
  Show(context);
}

void DTraseMode::Show(DContext& context) {
  if (state != 1) return;
  context.SetInvertMode();
  if (viaMark) context.DrawViaMark(start, roadProp);
  context.DrawArc(start, end, clearance, roadProp);
}

void DTraseMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  if (state == 0) {
    Begin(point);
  } else if (!FindNet()) {
    // The net went with an undone action: the trace ends there.
    SetState(0);
    viewer->Redraw();
  } else if (point == start) {
    // The raw click is compared with the start, before any angle constraint, so only a click on
    // exactly that point changes the layer.
    NextLayer();
  } else {
    Extend(point);
  }
  context.SetInvertMode();
  Show(context);
}

void DTraseMode::Begin(DPoint point) {
  DProp* defaults = viewer->GetDefProp();
  if (!defaults) return;
  int layer = defaults->roadProp.layer.value;
  DITestPoint test(Board(), point, layer);
  if (DPlatePic* board = Board()) board->ForEach(test);
  // A trace cannot start on empty board.
  if (!test.net) return;
  net = test.net;
  netName = net->name.Text();
  start = end = vertex = point;
  // With -1 the tests in NextLayer and SetProp give no via mark, whatever layer follows. With a
  // real layer the mark appears as soon as the current layer differs from it.
  startLayer = test.padOrVia ? -1 : layer;
  viaMark = false;
  SetState(1);
  defaults->netName = net->name.Text();
  roadProp = defaults->roadProp;
  DAutomation(SetProps, 0, 0, defaults);
}

void DTraseMode::Extend(DPoint point) {
  DProp* defaults = viewer->GetDefProp();
  if (!defaults) return;
  vertex = ConstrainPoint(start, point, angleMode);
  // The angle constraint can pull the end back onto the start; the unconstrained point is then
  // used, so the click still gives a segment with length.
  if (vertex == start) vertex = point;
  end = vertex;
  if (!(end == start)) {
    {
      DUndoAction action(undo, "Вставка дорожки");
      net->Insert(new DTrasePic(start, end, defaults->roadProp));
    }
    start = end;
    roadProp = defaults->roadProp;
    int layer = roadProp.layer.value;
    DITestPoint test(Board(), end, layer);
    Board()->ForEach(test);
    // The new start may lie on a pad or via even if the old one did not, so startLayer is worked
    // out afresh for each segment.
    startLayer = test.padOrVia ? -1 : layer;
    viaMark = false;
    viewer->SetModified();
  }
  viewer->Redraw();
}

void DTraseMode::NextLayer() {
  DProp* defaults = viewer->GetDefProp();
  if (!defaults) return;
  int count = DLayerManager::man.Count();
  int a = defaults->roadProp.layer.value;
  // Without a real layer to start from the search has no end: the layer stays.
  if (!IsRealLayer(a)) return;
  int i = a;
  // The index wraps after the last layer and stops at the first layer of nonzero kind, or back at
  // a. With four layers of kinds 1, 0, 0, 1, a start at 0 passes 1 and 2 and stops at 3; from 3 it
  // wraps to 0.
  for (int n = 0; n < count; ++n) {
    i = i + 1 < count ? i + 1 : 0;
    if (i == a || DLayerManager::man.GetLayer(i)->GetKind() != 0) break;
  }
  // Going round to the start's layer clears the mark again: with startLayer 0, i = 3 sets it and a
  // later i = 0 removes it.
  viaMark = startLayer != -1 && i != startLayer;
  if (i == roadProp.layer.value) return;
  roadProp.layer = static_cast<short>(i);
  defaults->roadProp.layer = static_cast<short>(i);
  DAutomation(SetProps, 0, 0, defaults);
  viewer->Redraw();
}

void DTraseMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  if (state == 0) {
    viewer->CancelMode();
    return;
  }
  SetState(0);
  viewer->Redraw();
}

void DTraseMode::Finish(DContext&) {}

const char* DTraseMode::GetPrompt() { return prompts[Row(state)]; }
const char* DTraseMode::GetName() { return "MTrace"; }
const char* DTraseMode::GetGuideName() { return guides[Row(state)]; }
int DTraseMode::GetCursor() { return 94; }
int DTraseMode::GetCommand() { return 202; }
int DTraseMode::GetPropKind() { return traseBar; }

void DTraseMode::SetProp(DProp& prop) {
  angleMode = prop.wireMode;
  viaMark = startLayer != -1 && prop.roadProp.layer.value != startLayer;
  int before = roadProp.layer.value;
  roadProp = prop.roadProp;
  // Paint orders the conductors by the current layer, so a change of layer needs a full redraw and
  // other style changes do not.
  if (roadProp.layer.value != before) viewer->Redraw();
}

void DTraseMode::MoveTo(DPoint point) {
  if (state != 1) return;
  // The constraint and its fallback are the same as in Extend, so the preview ends where a click
  // would put the segment.
  vertex = ConstrainPoint(start, point, angleMode);
  if (vertex == start) vertex = point;
  end = vertex;
}
