/*
 * Measures from a clicked point to the pointer, showing a line and the distances in the prompt.
 * EnterPoint sets the start, MovePoint stretches the line and updates the text, and another click
 * starts a new measurement. Nothing is inserted into the document.
 */
#include "drulermode.h"

#include <cmath>
#include <cstdio>

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const int markLayer = -13;

}  // namespace

DRulerMode::DRulerMode(DViewer* viewer, DOwnerPic* document, double unitFactor)
    : DTempMode(viewer, document), lineProp(0, 1, markLayer), unitFactor(unitFactor) {}

void DRulerMode::Show(DContext& context) {
  if (state == 1) context.DrawLine(start, end, lineProp);
}

void DRulerMode::EnterPoint(DPoint point, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  // Setting both ends drops the previous line, so the new one starts with zero length.
  start = end = point;
  SetState(1);
  context.SetInvertMode();
  Show(context);
}

void DRulerMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  viewer->CancelMode();  // deletes this mode
}

void DRulerMode::MovePoint(DPoint point, DContext& context) {
  // Skips erasing and redrawing when the pointer has not moved.
  if (point == end) return;
  context.SetInvertMode();
  Hide(context);
  end = point;
  if (state == 1) {
    // Converted to double before subtracting, so far-apart coordinates cannot overflow an integer.
    // With factor 100, going from (0, 0) to (300, 400) shows dX=3, dY=4 and distance 5.
    double dx = (double(point.x) - start.x) / unitFactor;
    double dy = (double(point.y) - start.y) / unitFactor;
    char text[160];
    std::snprintf(text, sizeof text, "dX=%g, dY=%g, расстояние=%g", dx, dy, std::sqrt(dx * dx + dy * dy));
    viewer->SetPrompt(text);
  }
  context.SetInvertMode();
  Show(context);
}

const char* DRulerMode::GetPrompt() { return "Укажите исходную точку для измерения"; }
const char* DRulerMode::GetName() { return "MRuler"; }
const char* DRulerMode::GetGuideName() { return "RulerFrom"; }
int DRulerMode::GetCursor() { return crRuler; }
int DRulerMode::GetCommand() { return 208; }
