/*
 * Collects the vertices of a region click by click and inserts it when the outline closes. State 0
 * waits for the first vertex and state 1 adds more, with DOutline applying the angle mode. A click
 * on the first vertex and Finish both end in Close, while CancelPoint drops the outline.
 */
#include "dregionmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "doutline.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите начальную точку региона",
                               "Укажите очередную точку региона (пробел - завершение)"};
const char* const guides[] = {"RegionFirst", "RegionNext"};

int Row(int state) { return state == 1 ? 1 : 0; }

}  // namespace

DRegionMode::DRegionMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), vertices(0, 5), angleMode(0), lineProp(0, 0, 0) {}

void DRegionMode::Show(DContext& context) {
  if (state == 1) ShowOutline(context, vertices, constrained, pointer, lineProp);
}

void DRegionMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    if (state == 0) {
      StartOutline(vertices, point, constrained, pointer);
      SetState(1);
      // Leaves only the lambda; Redrawn still draws the new overlay.
      return;
    }
    // AddOrClose reads the last vertex, so it needs a non-empty outline, which the first click has
    // started by the time state is 1.
    if (DOutline::AddOrClose(vertices, point, angleMode, constrained, pointer)) Close();
  });
}

void DRegionMode::CancelPoint(DPoint, DContext& context) {
  // With no outline under way a cancel ends the mode; otherwise it only drops the outline and
  // waits for a new first vertex.
  if (state == 0) {
    context.SetInvertMode();
    Hide(context);
    viewer->CancelMode();
    return;
  }
  Redrawn(context, [this] { SetState(0); });
}

void DRegionMode::Finish(DContext& context) {
  Redrawn(context, [this] {
    if (state == 1) Close();
  });
}

void DRegionMode::Close() {
  // Fewer than three vertices make a region that is neither seen nor selectable.
  if (vertices.Count() >= 3) InsertObject(new DRegionPic(vertices, viewer->GetDefProp()->lineProp));
  // Runs whether or not a region was inserted, so closing with two vertices just discards them.
  SetState(0);
}

const char* DRegionMode::GetPrompt() { return prompts[Row(state)]; }
const char* DRegionMode::GetName() { return "MRegion"; }
const char* DRegionMode::GetGuideName() { return guides[Row(state)]; }
int DRegionMode::GetCursor() { return crRegion; }
int DRegionMode::GetCommand() { return 217; }
int DRegionMode::GetPropKind() { return lineBar; }

void DRegionMode::SetProp(DProp& prop) {
  lineProp = prop.lineProp;
  angleMode = prop.lineMode;
}

void DRegionMode::MoveTo(DPoint point) {
  // In state 0 only the pointer is updated; constrained is left alone until an outline has
  // started.
  DOutline::Follow(vertices, point, angleMode, state == 1, constrained, pointer);
}
