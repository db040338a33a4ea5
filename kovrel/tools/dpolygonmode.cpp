/*
 * Collects clicks into the outline of a copper polygon, with state as the switch: 0 waits for the
 * first point, 1 takes further ones. MoveTo keeps vertex and pointer following, and Show draws the
 * outline only in state 1. A click for which AddOrClose answers true and a call of Finish both end
 * in CreatePolygon, which goes back to state 0 when it gives up as well as when it succeeds.
 */
#include "dpolygonmode.h"

#include <memory>

#include "KovObj.h"
#include "dcursors.h"
#include "doutline.h"
#include "dpolygonwindowcreator.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите начальную точку полигона",
                               "Укажите очередную точку полигона (пробел - завершение)"};
const char* const guides[] = {"PolygonFirst", "PolygonNext"};

int Row(int state) { return state == 1 ? 1 : 0; }

}  // namespace

DPolygonMode::DPolygonMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), points(0, 5), angleMode(0), lineProp(0, 0, 0) {
  // Without a viewer or defaults the mode keeps angle mode 0; a default layer that is not real
  // leaves lineProp's initial one.
  DProp* defaults = viewer ? viewer->GetDefProp() : nullptr;
  if (defaults && defaults->roadProp.layer.IsReal()) lineProp.layer = defaults->roadProp.layer.value;
  if (defaults) angleMode = defaults->wireMode;
}

void DPolygonMode::Show(DContext& context) {
  if (state == 1) ShowOutline(context, points, vertex, pointer, lineProp);
}

void DPolygonMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    if (state == 0) {
      StartOutline(points, point, vertex, pointer);
      SetState(1);
      return;
    }
    if (DOutline::AddOrClose(points, point, angleMode, vertex, pointer)) CreatePolygon();
  });
}

void DPolygonMode::CancelPoint(DPoint, DContext& context) { CancelShape(context); }

void DPolygonMode::Finish(DContext& context) {
  Redrawn(context, [this] {
    if (state == 1) CreatePolygon();
  });
}

void DPolygonMode::CreatePolygon() {
  // One or two points make copper without area that no click can pick again.
  if (points.Count() < 3) {
    SetState(0);
    return;
  }
  DPlateNetPic* net = ChooseNet();
  if (!net) {
    SetState(0);
    return;
  }
  // Asked for before the insertion: without a cutter no polygon goes in.
  std::unique_ptr<DPolygonWindowCreator> creator(CreateWindowCreator());
  if (!creator) {
    // Reset before the throw, so that the mode can start a new outline after the error.
    SetState(0);
    throw NCommon::NError(56, "mpolygon");
  }
  DProp* defaults = viewer->GetDefProp();
  DRoadProp road = defaults ? defaults->roadProp : DRoadProp(0, 0);
  {
    DUndoAction action(undo, "Вставка полигона");
    // Insertion precedes the cutting because DPolygonWindowCreator::NetOf finds the net through
    // the polygon's owner. Both steps lie in one undo action.
    auto* polygon = new DPolygonPic(points, road);
    net->Insert(polygon);
    creator->CreateWindows(polygon);
    action.End();
  }
  viewer->Redraw();
  viewer->SetModified();
  SetState(0);
}

const char* DPolygonMode::GetPrompt() { return prompts[Row(state)]; }
const char* DPolygonMode::GetName() { return "MPolygon"; }
const char* DPolygonMode::GetGuideName() { return guides[Row(state)]; }
int DPolygonMode::GetCursor() { return crRegion; }
int DPolygonMode::GetCommand() { return 201; }
int DPolygonMode::GetPropKind() { return traseBar; }

void DPolygonMode::SetProp(DProp& prop) {
  angleMode = prop.wireMode;
  // lineProp serves only the outline being drawn; the finished polygon takes its road properties
  // from the viewer's defaults in CreatePolygon.
  lineProp.width = 0;
  if (prop.roadProp.layer.IsReal()) lineProp.layer = prop.roadProp.layer.value;
}

void DPolygonMode::MoveTo(DPoint point) { DOutline::Follow(points, point, angleMode, state == 1, vertex, pointer); }
