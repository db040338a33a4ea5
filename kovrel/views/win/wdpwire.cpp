/*
 * Shows and edits wire and trace properties: layer, net name, width and angle mode, plus the line
 * style for wires. SetProps fills the controls and GetProps writes them back, both doing nothing
 * until InitDialog has created the rows. Both bars cut net names and read widths through the same
 * helpers and store the name in the same netName field. Only the wire bar's Ok adds a name to the
 * history that fills its list.
 */
#include "wdpwire.h"

#include "dprop.h"
#include "dpropvalue.h"
#include "wdplines.h"
#include "wswitchcontrol.h"

namespace {
// Cut here so that a name is stored and remembered in the same shortened form.
std::string NetText(NControl& c) {
  NCommon::NString s;
  c.GetText(s);
  return DPropValue::CutNetName(s.Text());
}

// Reads a width box into a stored width, remembering what it shows.
void ReadWidth(WCWidthControl& box, double factor, DIntProp<int>& width) {
  int w = 0;
  if (DPropValue::ReadLength(box.Text().c_str(), factor, &w)) width = w;
  box.RememberShown();
}
}  // namespace

void WCNetNameControl::Load() {
  // CB_RESETCONTENT also clears the edit part of the box, so the typed text is saved here and put
  // back after the list is filled.
  std::string kept = Text();
  Send(CB_RESETCONTENT);
  Send(CB_LIMITTEXT, DPropValue::netNameChars);
  for (const std::string& n : DPropValue::NetNames().names) Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
  SetText(kept.c_str());
}

WDPWire::WDPWire()
    : WPropBox(resourceId), layer(layerId, this), net(netId, this), width(widthId, this, WCWidthControl::widthStep),
      spin(spinId, this, &width), type(nullptr), mode(nullptr) {}

void WDPWire::InitDialog() {
  type = AddSwitch(typeId, RightOf(spinId) + rowGap, lineTypeBitmaps, 3);
  mode = AddSwitch(modeId, RightOf(typeId) + rowGap, angleModeBitmaps, 3);
  LoadControls();
}

void WDPWire::SetProps(DProp* p) {
  if (!p || !type) return;
  double factor = UnitFactor();
  layer.Select(p->wireProp.layer);
  net.SetText(p->netName.Text());
  width.SetText(DPropValue::ShowLength(p->wireProp.width, factor).c_str());
  type->SetSwitch(p->wireProp.style);
  mode->SetSwitch(p->wireMode);
}

void WDPWire::GetProps(DProp* p) {
  if (!p || !type) return;
  double factor = UnitFactor();
  int l = layer.GetSelected();
  if (l >= 0) p->wireProp.layer = l;
  // Unlike the layer and style, the name is written unconditionally: an empty box clears it.
  p->netName.Assign(NetText(net).c_str());
  ReadWidth(width, factor, p->wireProp.width);
  int s = type->GetSwitch();
  if (s >= 0) p->wireProp.style = s;
  p->wireMode = mode->GetSwitch();
}

void WDPWire::ControlCommand(NControl*, int code, long) {
  if (code == 1) {
    width.Reselect();
    // When the selection changes, the edit part still holds the old text. Copying the chosen item
    // there first lets GetProps read the new name once Changed is called.
    int i = net.GetCurSel();
    if (i >= 0) {
      NCommon::NString s;
      net.GetItemText(s, i);
      net.SetText(s.Text());
    }
  }
  if (code == 1 || code == WM_VSCROLL) Changed();
}

void WDPWire::Ok() {
  std::string name = NetText(net);
  // The open list gets the name only when Remember accepts it, which keeps the list in step with
  // the history. Empty names are skipped.
  if (!name.empty() && DPropValue::NetNames().Remember(name))
    net.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  Changed();
}

// net is a plain control here, so this bar neither lists the history nor adds to it.
WDPTrase::WDPTrase()
    : WPropBox(resourceId), layer(layerId, this, true), net(netId, this),
      width(widthId, this, WCWidthControl::widthStep), spin(spinId, this, &width), mode(nullptr) {}

void WDPTrase::InitDialog() {
  mode = AddSwitch(modeId, RightOf(spinId) + rowGap, angleModeBitmaps, 3);
  LoadControls();
}

void WDPTrase::SetProps(DProp* p) {
  if (!p || !mode) return;
  double factor = UnitFactor();
  layer.Select(p->roadProp.layer);
  net.SetText(p->netName.Text());
  width.SetText(DPropValue::ShowLength(p->roadProp.width, factor).c_str());
  mode->SetSwitch(p->wireMode);
}

void WDPTrase::GetProps(DProp* p) {
  if (!p || !mode) return;
  double factor = UnitFactor();
  int l = layer.GetSelected();
  if (l >= 0) p->roadProp.layer = l;
  p->netName.Assign(NetText(net).c_str());
  ReadWidth(width, factor, p->roadProp.width);
  p->wireMode = mode->GetSwitch();
}

void WDPTrase::ControlCommand(NControl* control, int code, long) {
  // Only the width box's own selection change reselects a width. Code 1 from another control goes
  // straight to Changed.
  if (code == 1 && control == &width) width.Reselect();
  if (code == 1 || code == WM_VSCROLL) Changed();
}
