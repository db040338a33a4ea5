/*
 * Turns clicks into a chain of line objects: the first click fixes the start, later ones insert a
 * segment and go on from its end. MoveTo updates the preview that Show draws. After each entered
 * point a mark proposes the next vertex by repeating the last offset, and Finish enters that mark
 * as if it had been clicked.
 */
#include "dlinemode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите начальную точку линии", "Укажите очередную точку ломанной"};
const char* const guides[] = {"LineFirstPoint", "LineNextPoint"};

int Row(int state) { return state == 1 ? 1 : 0; }

}  // namespace

DPoint DLineMode::lastOffset;

DLineMode::DLineMode(DViewer* viewer, DOwnerPic* document) : DLinearMode(viewer, document), angleMode(0), markKind(0) {}

void DLineMode::Show(DContext& context) {
  if (state == 1) {
    context.DrawLine(start, end, lineProp);
    if (!(end == pointer)) context.DrawLine(end, pointer, lineProp);
  }
  ShowMark(context, markPoint, markKind);
}

void DLineMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  // Must precede every change below: the overlay is erased by drawing it again, so Show has to see
  // the old state and points.
  Hide(context);
  if (state == 0) {
    start = end = pointer = point;
    SetState(1);
  } else {
    end = ConstrainPoint(start, point, angleMode);
    // When the held point falls back on start, the raw point is used; if that equals start too, no
    // line is inserted and the offset becomes zero.
    if (end == start) end = point;
    if (!(end == start)) InsertObject(new DLinePic(start, end, lineProp));
    lastOffset = end - start;
    start = end;
    pointer = point;
  }
  // After a segment from (0,0) to (100,0), clicked exactly at its end, the mark stands at (200,0).
  markPoint = pointer + lastOffset;
  markKind = proposal;
  viewer->Redraw();
}

void DLineMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  if (state == 0) {
    viewer->CancelMode();
    return;
  }
  SetState(0);
  viewer->Redraw();
}

void DLineMode::Finish(DContext& context) {
  if (!SmartMode() || !markKind) return;
  // Read before EnterPoint, which turns state 0 into 1: a mark taken as the first point must begin
  // a line, not end it at once.
  bool ends = state == 1;
  EnterPoint(markPoint, context);
  if (ends) CancelPoint(markPoint, context);
}

const char* DLineMode::GetPrompt() { return prompts[Row(state)]; }
const char* DLineMode::GetName() { return "MLine"; }
const char* DLineMode::GetGuideName() { return guides[Row(state)]; }
int DLineMode::GetCursor() { return crLine; }
int DLineMode::GetCommand() { return 107; }

void DLineMode::SetProp(DProp& prop) {
  DLinearMode::SetProp(prop);
  angleMode = prop.lineMode;
}

void DLineMode::MoveTo(DPoint point) {
  pointer = point;
  if (state == 1)
    end = ConstrainPoint(start, point, angleMode);
  else
    start = point;
  Search(point, start, markPoint, markKind);
}
