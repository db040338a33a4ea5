/*
 * Shows and edits one group of text properties, chosen by the member pointer given to the
 * constructor. InitDialog builds the alignment, angle and toggle rows from left to right, and
 * until it has run SetProps and GetProps do nothing. SetProps converts the height to user units
 * and resets the toggles' touched marks. GetProps reverses this and skips whatever has no readable
 * value, so properties that differ within a selection are not overwritten.
 */
#include "wdptextpattern.h"

#include "wbuttoncontrol.h"
#include "wswitchcontrol.h"

namespace {
const int hAlignBitmaps[3] = {2003, 2004, 2005};
const int vAlignBitmaps[3] = {2001, 2002, 2000};
const int angleBitmaps[4] = {2006, 2007, 2008, 2009};
// In the order of mirrorToggle to underlineToggle, because a button's index is also its toggle's
// index in shown.
const int toggleBitmaps[4] = {2019, 2016, 2017, 2018};
}  // namespace

WDPTextPattern::WDPTextPattern(int kind, DTextProp DProp::*group)
    : WPropBox(resourceId), kind(kind), group(group), layer(layerId, this), font(fontId, this),
      height(heightId, this, WCWidthControl::heightStep), spin(spinId, this, &height), hAlign(nullptr), vAlign(nullptr),
      angle(nullptr), toggles(nullptr) {}

void WDPTextPattern::InitDialog() {
  hAlign = AddSwitch(hAlignId, RightOf(spinId) + rowGap, hAlignBitmaps, 3);
  vAlign = AddSwitch(vAlignId, RightOf(hAlignId) + rowGap, vAlignBitmaps, 3);
  angle = AddSwitch(angleId, RightOf(vAlignId) + rowGap, angleBitmaps, 4);
  // The last row added, so a non-null toggles tells SetProps and GetProps that the other rows
  // exist too.
  toggles = WButtonControl::Make(this, togglesId, RightOf(angleId) + rowGap, RowTop());
  toggles->SetButtons(toggleBitmaps, 4, this);
  LoadControls();
}

void WDPTextPattern::SetProps(DProp* p) {
  if (!p || !toggles) return;
  const DTextProp& t = p->*group;
  double factor = UnitFactor();
  layer.Select(t.layer);
  font.Select(t.font);
  height.SetText(DPropValue::ShowLength(t.height, factor).c_str());
  hAlign->SetSwitch(t.hAlign);
  vAlign->SetSwitch(t.vAlign);
  angle->SetSwitch(DPropValue::AngleButton(t.angle.value));
  shown[mirrorToggle].Show(t.mirror, true);
  shown[boldToggle].Show(t.bold, false);
  shown[italicToggle].Show(t.italic, false);
  shown[underlineToggle].Show(t.underline, false);
  for (int i = 0; i < toggleCount; ++i) toggles->SetChecked(i, shown[i].on);
  // Must follow the SetChecked calls, so that only the user's later clicks count as touched.
  toggles->ClearTouched();
}

void WDPTextPattern::GetProps(DProp* p) {
  if (!p || !toggles) return;
  DTextProp& t = p->*group;
  double factor = UnitFactor();
  int l = layer.GetSelected();
  if (l >= 0) t.layer = l;
  int f = 0;
  if (DPropValue::FontOf(font.GetSelected(), &f)) t.font = f;
  std::string text = height.Text();
  double v = DPropValue::ParseNumber(text.c_str());
  // A dash or a number not above 0 keeps the stored height. With a factor of 100, 2.5 is stored as
  // 250, while 0.001 truncates to 0 and is not stored, though the box still remembers it.
  if (!DPropValue::ShowsDash(text.c_str()) && v > 0) {
    int h = DPropValue::SaturatingTrunc(v * factor);
    if (h > 0) t.height = h;
    height.RememberWidth(v);
  }
  int s = hAlign->GetSwitch();
  if (s >= 0) t.hAlign = s;
  s = vAlign->GetSwitch();
  if (s >= 0) t.vAlign = s;
  s = angle->GetSwitch();
  if (s >= 0) t.angle = DAngle::Raw(DPropValue::AngleOf(s));
  int b = 0;
  // A toggle is written only if Read accepts it from its checked and touched states, so an unknown
  // value the user left alone stays in the record.
  if (shown[mirrorToggle].Read(toggles->IsChecked(mirrorToggle), toggles->IsTouched(mirrorToggle), &b)) t.mirror = b;
  if (shown[boldToggle].Read(toggles->IsChecked(boldToggle), toggles->IsTouched(boldToggle), &b)) t.bold = b;
  if (shown[italicToggle].Read(toggles->IsChecked(italicToggle), toggles->IsTouched(italicToggle), &b)) t.italic = b;
  if (shown[underlineToggle].Read(toggles->IsChecked(underlineToggle), toggles->IsTouched(underlineToggle), &b))
    t.underline = b;
}

void WDPTextPattern::ControlCommand(NControl*, int code, long) {
  if (code == 1) height.Reselect();
  if (code == 1 || code == WM_VSCROLL) Changed();
}

void WDPTextPattern::Ok() {
  height.RememberShown();
  Changed();
}
