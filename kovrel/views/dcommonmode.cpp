/*
 * Carries the behaviour shared by modes that draw an inverting overlay over the picture. Changes
 * of what is shown run inside Redrawn, which hides the old overlay before the fields change and
 * shows the new one after, since inverting erases only what is drawn again from the same values.
 * Derived modes supply their own reaction to the pointer and the property bar, and use the helpers
 * here for snapping, marks, cancelling and outlines.
 */
#include "dcommonmode.h"

#include "KovObj.h"
#include "dautomation.h"
#include "dsnapinfo.h"
#include "dviewer.h"

void DCommonMode::Activate() { SetPropBox(GetPropKind(), nullptr); }

void DCommonMode::MovePoint(DPoint point, DContext& context) {
  if (point == last) return;
  Redrawn(context, [&] { MoveTo(point); });
  last = point;
}

void DCommonMode::Refresh(DContext& context) {
  Redrawn(context, [this] {
    if (DProp* defaults = viewer->GetDefProp()) {
      // The frame fills the defaults before SetProp reads them; the other order would give the
      // mode the previous values.
      DAutomation(GetProps, 0, 0, defaults);
      SetProp(*defaults);
    }
  });
}

void DCommonMode::MoveTo(DPoint) {}

bool DCommonMode::SmartMode() {
  DEnvir* options = viewer->GetViewOptions();
  return options && options->smartMode;
}

void DCommonMode::Search(DPoint pointer, DPoint excluded, DPoint& mark, int32_t& kind) {
  DEnvir* options = viewer->GetViewOptions();
  // Without view options the mask is -1, with every kind bit set.
  DSnapInfo snap = SmartSnap(document, pointer, excluded, options ? options->smartKinds : -1);
  mark = snap.found;
  kind = snap.kind;
}

void DCommonMode::ShowMark(DContext& context, DPoint mark, int32_t kind) {
  if (kind && SmartMode()) context.DrawCursor(mark, kind);
}

DLinearMode::DLinearMode(DViewer* viewer, DOwnerPic* document) : DCommonMode(viewer, document), lineProp(0, 0, 0) {}

int DLinearMode::GetPropKind() { return lineBar; }

void DLinearMode::SetProp(DProp& prop) { lineProp = prop.lineProp; }

void DCommonMode::CancelShape(DContext& context) {
  if (state == 0) {
    // The mode ends here, so its overlay is erased without being drawn again, which Redrawn would
    // do.
    context.SetInvertMode();
    Hide(context);
    viewer->CancelMode();
    return;
  }
  Redrawn(context, [this] { SetState(0); });
}

void DCommonMode::EnterMark(DContext& context, DPoint mark, int32_t kind) {
  if (SmartMode() && kind) EnterPoint(mark, context);
}

void DCommonMode::ShowOutline(DContext& context, const NCommon::NVector<DPoint>& points, DPoint corner, DPoint pointer,
                              const DLineProp& prop) {
  // An empty outline has no first or last point to index.
  if (!points.Count()) return;
  context.DrawPolyline(points, prop, false);
  context.DrawLine(points[points.Count() - 1], corner, prop);
  if (!(corner == pointer)) context.DrawLine(corner, pointer, prop);
  context.DrawCursor(points[0], proposal);
}

void DCommonMode::StartOutline(NCommon::NVector<DPoint>& points, DPoint point, DPoint& corner, DPoint& pointer) {
  points.Flush();
  points.Add(point);
  pointer = corner = point;
}
