#include "dzoommode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"
#include "dviewtransform.h"

namespace {

// The rubber band's pseudo-layer, drawn in the colour table's grey.
const int bandLayer = -13;

}  // namespace

// ---- DZoomerMode

DZoomerMode::DZoomerMode(DViewer* viewer, DOwnerPic* document, bool zoomIn, double* scale, DPoint* centre)
    : DTempMode(viewer, document), zoomIn(zoomIn), scale(scale), centre(centre) {
  if (!scale) throw NCommon::NError(0, "DZoomerMode::DZoomerMode: нет масштаба");
}

void DZoomerMode::EnterPoint(DPoint point, DContext&) {
  // The window's own zoom: the same factor and the same limits.
  DViewTransform view;
  view.scale = *scale;
  view.Zoom(zoomIn);
  *scale = view.scale;
  if (centre) *centre = point;
  viewer->Redraw();
}

void DZoomerMode::CancelPoint(DPoint, DContext&) {
  viewer->CancelMode();  // deletes this mode
}

const char* DZoomerMode::GetPrompt() {
  return zoomIn ? "Нажмите мышью для увеличения" : "Нажмите мышью для уменьшения";
}
const char* DZoomerMode::GetName() { return "MZoom"; }
const char* DZoomerMode::GetGuideName() { return zoomIn ? "ZoomIn" : "ZoomOut"; }
int DZoomerMode::GetCursor() { return zoomIn ? crZoomIn : crZoomOut; }
int DZoomerMode::GetCommand() { return zoomIn ? 136 : 137; }

// ---- DZoomWindowMode

DZoomWindowMode::DZoomWindowMode(DViewer* viewer, DOwnerPic* document, double* scale, int clientWidth, int clientHeight,
                                 DPoint* centre)
    : DTempMode(viewer, document), lineProp(0, 1, bandLayer), scale(scale), clientWidth(clientWidth),
      clientHeight(clientHeight), centre(centre) {}

void DZoomWindowMode::Show(DContext& context) {
  if (state == stSecond) context.DrawRect(first, current, lineProp);
}

void DZoomWindowMode::EnterPoint(DPoint point, DContext& context) {
  if (state == stFirst) {
    first = current = point;
    SetState(stSecond);
    context.SetInvertMode();
    Show(context);
    return;
  }
  context.SetInvertMode();
  Hide(context);
  // A rectangle of no width or height, or a minimised window, leaves the view.
  if (point.x != first.x && point.y != first.y && clientWidth > 0 && clientHeight > 0 && scale && centre) {
    DRect frame(first, point);
    frame.Norm();
    // The window's fit: the longer side touches, the integer mean in the middle;
    // no limits, the next zoom click brings the scale back into range.
    DViewTransform view;
    view.width = clientWidth;
    view.height = clientHeight;
    view.Fit(&frame);
    *scale = view.scale;
    *centre = view.centre;
    viewer->Redraw();
  }
  viewer->CancelMode();  // deletes this mode
}

void DZoomWindowMode::CancelPoint(DPoint, DContext& context) {
  if (state == stFirst) {
    viewer->CancelMode();  // deletes this mode
    return;
  }
  context.SetInvertMode();
  Hide(context);
  SetState(stFirst);
}

void DZoomWindowMode::MovePoint(DPoint point, DContext& context) {
  if (state != stSecond || point == current) return;
  context.SetInvertMode();
  Hide(context);
  current = point;
  context.SetInvertMode();
  Show(context);
}

const char* DZoomWindowMode::GetPrompt() {
  return state == stSecond ? "Укажите второй угол окна" : "Укажите первый угол окна";
}
const char* DZoomWindowMode::GetName() { return "MZoomWindow"; }
const char* DZoomWindowMode::GetGuideName() { return state == stSecond ? "ZoomSecondCorner" : "ZoomFirstCorner"; }
int DZoomWindowMode::GetCursor() { return crZoomWindow; }
int DZoomWindowMode::GetCommand() { return 171; }
