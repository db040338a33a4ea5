/*
 * Draws an arc from three clicks, with the inherited state telling which comes next: 0 the centre,
 * 1 the start, 2 the end. MoveTo makes the free end of the band follow the pointer, and EnterPoint
 * fixes a point and steps the state, going back to 0 once the arc is inserted. The mark is either
 * a proposal taken from the last arc or what Search finds, and Finish enters it like a click.
 */
#include "darcmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите точку центра дуги", "Укажите точку начала дуги", "Укажите точку конца дуги"};
const char* const guides[] = {"ArcCenter", "ArcFirstPoint", "ArcSecondPoint"};

int Row(int state) { return state == 1 || state == 2 ? state : 0; }

}  // namespace

DPoint DArcMode::startOffset;
DPoint DArcMode::endOffset;

DArcMode::DArcMode(DViewer* viewer, DOwnerPic* document) : DLinearMode(viewer, document), markKind(0) {}

void DArcMode::Show(DContext& context) {
  if (state == 2)
    context.DrawAngleArc(centre, IntDistance(centre, start), start.GetAngle(centre), end.GetAngle(centre), lineProp);
  if (state == 1 || state == 2) context.DrawLine(centre, end, lineProp);
  ShowMark(context, markPoint, markKind);
}

void DArcMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    if (state == 0) {
      centre = end = point;
      SetState(1);
      // With the last arc at centre (0,0), start (10,0) and end (0,10), a new centre (100,50)
      // proposes (110,50); entering that proposes (100,60).
      markPoint = centre + startOffset;
      markKind = proposal;
    } else if (state == 1) {
      start = end = point;
      SetState(2);
      // The last arc's end seen from its start, so that the space bar
      // repeats the last arc.
      markPoint = start - endOffset;
      markKind = proposal;
    } else {
      end = PointAtRadius(centre, start, point);
      InsertObject(new DArcPic(centre, start, end, lineProp));
      SetState(0);
      startOffset = start - centre;
      endOffset = start - end;
      markKind = 0;
    }
  });
}

void DArcMode::CancelPoint(DPoint, DContext& context) { CancelShape(context); }

void DArcMode::Finish(DContext& context) { EnterMark(context, markPoint, markKind); }

const char* DArcMode::GetPrompt() { return prompts[Row(state)]; }
const char* DArcMode::GetName() { return "MArc"; }
const char* DArcMode::GetGuideName() { return guides[Row(state)]; }
int DArcMode::GetCursor() { return crArc; }
int DArcMode::GetCommand() { return 108; }

void DArcMode::MoveTo(DPoint point) {
  if (state == 0)
    centre = point;
  else
    end = point;
  // Overwrites the mark, so a proposal lasts only until the pointer reaches a new point.
  Search(point, centre, markPoint, markKind);
}
