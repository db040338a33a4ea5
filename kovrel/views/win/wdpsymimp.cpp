/*
 * Moves angle, mirror and side between property records and the bars for placed symbols and parts.
 * SetProps shows a record and clears the touched marks, clicks set them again and report through
 * Changed, and GetProps writes back what can be read. The placement bar reuses the part bar and
 * adds a side filter, which lives outside the record, and two commands sent through DAutomation.
 */
#include "wdpsymimp.h"

#include "dautomation.h"
#include "dprop.h"
#include "userconfig.h"
#include "wswitchcontrol.h"

namespace {
const int angleBitmaps[4] = {2006, 2007, 2008, 2009};

void ShowAngle(WSwitchControl* row, const DAngle& a) { row->SetSwitch(DPropValue::AngleButton(a.value)); }

// A negative switch means no button is chosen, and the stored angle is then kept.
void ReadAngle(WSwitchControl* row, DAngle& a) {
  int s = row->GetSwitch();
  if (s >= 0) a = DAngle::Raw(DPropValue::AngleOf(s));
}
}  // namespace

// A negative value is unknown: the box is shown clear whatever on says, and shown.known stays
// false. Clearing touched makes only later clicks count as the user's choice.
void WCCheckField::Show(int value, bool on) {
  shown.known = value >= 0;
  shown.on = shown.known && on;
  touched = false;
  box.Send(BM_SETCHECK, shown.on ? BST_CHECKED : BST_UNCHECKED);
}

bool WCCheckField::Read(int* value) { return shown.Read(box.Send(BM_GETCHECK) == BST_CHECKED, touched, value); }

WDPSymImp::WDPSymImp() : WPropBox(resourceId), mirror(mirrorId, this), angle(nullptr) {}

void WDPSymImp::InitDialog() {
  angle = AddSwitch(angleId, angleX, angleBitmaps, 4);
  LoadControls();
}

void WDPSymImp::SetProps(DProp* p) {
  if (!p || !angle) return;
  ShowAngle(angle, p->symImpProp.angle);
  mirror.Show(p->symImpProp.mirror, p->symImpProp.mirror > 0);
}

void WDPSymImp::GetProps(DProp* p) {
  if (!p || !angle) return;
  ReadAngle(angle, p->symImpProp.angle);
  int v = 0;
  if (mirror.Read(&v)) p->symImpProp.mirror = v;
}

void WDPSymImp::ControlCommand(NControl* control, int code, long) {
  if (control == &mirror.box && code == BN_CLICKED) mirror.touched = true;
  // BN_CLICKED is 0, so the control test keeps a command with no control and code 0 from passing
  // as a click.
  if ((control && code == BN_CLICKED) || code == WM_VSCROLL) Changed();
}

WDPPrtImp::WDPPrtImp(int resource, int angleX)
    : WPropBox(resource), angleX(angleX), mirror(mirrorId, this), side(sideId, this), angle(nullptr) {}

void WDPPrtImp::InitDialog() {
  angle = AddSwitch(angleId, angleX, angleBitmaps, 4);
  LoadControls();
}

void WDPPrtImp::SetProps(DProp* p) {
  if (!p || !angle) return;
  const DPrtImpProp& g = p->prtImpProp;
  ShowAngle(angle, g.angle);
  mirror.Show(g.mirror, g.mirror > 0);
  // Side 1 is the clear box and side 2 the checked one, and GetProps maps them back the same way.
  // A side of -1 counts as unknown and shows clear.
  side.Show(g.side, g.side != 1);
}

void WDPPrtImp::GetProps(DProp* p) {
  if (!p || !angle) return;
  DPrtImpProp& g = p->prtImpProp;
  ReadAngle(angle, g.angle);
  int v = 0;
  if (mirror.Read(&v)) g.mirror = v;
  if (side.Read(&v)) g.side = v ? 2 : 1;
}

void WDPPrtImp::ControlCommand(NControl* control, int code, long) {
  if (code == BN_CLICKED) {
    if (control == &mirror.box) mirror.touched = true;
    if (control == &side.box) side.touched = true;
  }
  if ((control && code == BN_CLICKED) || code == WM_VSCROLL) Changed();
}

// resourceId here is this class's own 93, not the part bar's 18.
WDPPrtImpPlace::WDPPrtImpPlace() : WDPPrtImp(resourceId, 3), name(nameId, this), filter(filterId, this), ownFilter(3) {}

void WDPPrtImpPlace::InitDialog() {
  name.Send(EM_LIMITTEXT, nameSize - 1);
  WDPPrtImp::InitDialog();
}

int8_t& WDPPrtImpPlace::Filter() {
  return UserConfig::current ? UserConfig::current->defaultProp.sideFilter : ownFilter;
}

void WDPPrtImpPlace::SetProps(DProp* p) {
  WDPPrtImp::SetProps(p);
  // The label comes from the stored filter, and p only decides whether it is refreshed.
  if (p) filter.SetText(DPropValue::SideFilterLabel(Filter()));
}

void WDPPrtImpPlace::ControlCommand(NControl* control, int code, long lParam) {
  // This command arrives without a control. It starts the next placement and returns without
  // reaching Changed.
  if (!control && code == chooseId) {
    DAutomation(PlaceNext, 0, 0, nullptr);
    return;
  }
  if (control == &filter && code == BN_CLICKED) {
    // f is a reference, so the next filter is stored at once in the user's defaults or in
    // ownFilter.
    int8_t& f = Filter();
    f = static_cast<int8_t>(DPropValue::NextSideFilter(f));
    filter.SetText(DPropValue::SideFilterLabel(f));
  }
  WDPPrtImp::ControlCommand(control, code, lParam);
}

void WDPPrtImpPlace::Ok() {
  // Zeroed so that PlaceByName gets an empty string if the field yields no text.
  char text[nameSize] = {};
  GetDlgItemTextA(GetHWND(), nameId, text, nameSize);
  DAutomation(PlaceByName, 0, 0, text);
}
