/*
 * Shows and edits the layer, width, style and angle mode used for lines. SetProps fills the
 * controls from a property record and GetProps writes them back, leaving the layer or style alone
 * when its selection is negative and the width alone when its text can't be read. Both do nothing
 * until InitDialog has created the two switch rows.
 */
#include "wdplines.h"

#include "dprop.h"
#include "dpropvalue.h"
#include "wswitchcontrol.h"

const int lineTypeBitmaps[3] = {2013, 2014, 2015};
const int angleModeBitmaps[3] = {2010, 2011, 2012};

WDPLines::WDPLines()
    : WPropBox(resourceId), layer(layerId, this), width(widthId, this, WCWidthControl::widthStep),
      spin(spinId, this, &width), type(nullptr), mode(nullptr) {}

void WDPLines::InitDialog() {
  type = AddSwitch(typeId, RightOf(spinId) + rowGap, lineTypeBitmaps, 3);
  // Placed from the right edge of the type row, so that row must be added first.
  mode = AddSwitch(modeId, RightOf(typeId) + rowGap, angleModeBitmaps, 3);
  LoadControls();
}

void WDPLines::SetProps(DProp* p) {
  if (!p || !type) return;
  double factor = UnitFactor();
  layer.Select(p->lineProp.layer);
  width.SetText(DPropValue::ShowLength(p->lineProp.width, factor).c_str());
  type->SetSwitch(p->lineProp.style);
  mode->SetSwitch(p->lineMode);
}

void WDPLines::GetProps(DProp* p) {
  if (!p || !type) return;
  double factor = UnitFactor();
  int l = layer.GetSelected();
  if (l >= 0) p->lineProp.layer = l;
  int w = 0;
  if (DPropValue::ReadLength(width.Text().c_str(), factor, &w)) p->lineProp.width = w;
  int s = type->GetSwitch();
  if (s >= 0) p->lineProp.style = s;
  p->lineMode = mode->GetSwitch();
}

void WDPLines::ControlCommand(NControl*, int code, long) {
  if (code == 1) width.Reselect();
  if (code == 1 || code == WM_VSCROLL) Changed();
}

void WDPLines::Ok() {
  width.RememberShown();
  Changed();
}
