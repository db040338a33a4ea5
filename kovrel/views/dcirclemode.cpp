/*
 * Draws a circle in two clicks: the first sets the centre (state 0), the second a point on the
 * circle (state 1), whose distance gives the radius. MoveTo updates whichever is still open, and
 * Show previews the circle only in state 1. The radius of the last circle outlives the mode and
 * feeds the mark proposed for the next one.
 */
#include "dcirclemode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите точку центра окружности", "Задайте радиус окружности"};
const char* const guides[] = {"CircleCenter", "CircleRadius"};

int Row(int state) { return state == 1 ? 1 : 0; }

}  // namespace

int32_t DCircleMode::lastRadius = 0;

DCircleMode::DCircleMode(DViewer* viewer, DOwnerPic* document)
    : DLinearMode(viewer, document), radius(0), markKind(0) {}

void DCircleMode::Show(DContext& context) {
  if (state == 1) context.DrawCircle(radius, centre, lineProp);
  ShowMark(context, markPoint, markKind);
}

void DCircleMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    if (state == 0) {
      centre = point;
      // Drops the radius of the previous circle, which Show would otherwise draw around the new
      // centre.
      radius = 0;
      SetState(1);
      // With lastRadius 25 and centre (100,40) the mark is (125,40); entering it gives radius 25
      // again.
      markPoint = DPoint(centre.x + lastRadius, centre.y);
      markKind = proposal;
    } else {
      radius = IntDistance(centre, point);
      lastRadius = radius;
      InsertObject(new DCirclePic(centre, radius, lineProp));
      SetState(0);
      markKind = 0;
    }
  });
}

void DCircleMode::CancelPoint(DPoint, DContext& context) { CancelShape(context); }

void DCircleMode::Finish(DContext& context) { EnterMark(context, markPoint, markKind); }

const char* DCircleMode::GetPrompt() { return prompts[Row(state)]; }
const char* DCircleMode::GetName() { return "MCircle"; }
const char* DCircleMode::GetGuideName() { return guides[Row(state)]; }
int DCircleMode::GetCursor() { return crCircle; }
int DCircleMode::GetCommand() { return 110; }

void DCircleMode::MoveTo(DPoint point) {
  if (state == 1)
    radius = IntDistance(centre, point);
  else
    centre = point;
  Search(point, centre, markPoint, markKind);
}
