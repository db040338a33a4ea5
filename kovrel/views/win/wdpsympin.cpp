/*
 * Edits the layer and type of symbol pins, part pins and vias. Each bar's SetProps shows a record
 * and its GetProps writes back only what was chosen or could be read, so mixed or unset values
 * survive. The part pin and via bars share a number field with a spin, while the symbol pin bar
 * uses a fixed list.
 */
#include "wdpsympin.h"

#include "dprop.h"
#include "dpropvalue.h"

namespace {
// The unset entry comes first, which is why there is one string more than there are types: type 0
// is at index 1 and type 9 at index 10.
const char* const pinTypes[DPropValue::pinTypes + 1] = {"Не задано",
                                                        "Вход",
                                                        "Выход",
                                                        "С открытым коллектором",
                                                        "С открытым эмиттером",
                                                        "Тристабильный выход",
                                                        "Тристабильный вход/выход",
                                                        "Аналоговый",
                                                        "Аналоговый вход",
                                                        "Аналоговый выход",
                                                        "Аналоговый вход/выход"};

// Code 1 is a list selection change and WM_VSCROLL comes from a spin.
bool Notifies(int code) { return code == 1 || code == WM_VSCROLL; }
}  // namespace

// Resetting the list also drops its selection, so the index is saved first and restored after
// refilling. With nothing selected before, the unset entry is chosen.
void WCPinTypeControl::Load() {
  int kept = GetCurSel();
  Send(CB_RESETCONTENT);
  for (const char* t : pinTypes) Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  Send(CB_SETCURSEL, kept < 0 ? 0 : kept);
}

WDPSymPin::WDPSymPin() : WPropBox(resourceId), layer(layerId, this), type(typeId, this) {}

void WDPSymPin::SetProps(DProp* p) {
  if (!p) return;
  layer.Select(p->symPinProp.layer);
  type.Send(CB_SETCURSEL, DPropValue::PinTypeEntry(p->symPinProp.type));
}

void WDPSymPin::GetProps(DProp* p) {
  if (!p) return;
  int l = layer.GetSelected();
  if (l >= 0) p->symPinProp.layer = l;
  int t = 0;
  // t is stored only when the list entry stands for a value, otherwise the record keeps its type.
  if (DPropValue::PinTypeOf(type.GetCurSel(), &t)) p->symPinProp.type = t;
}

void WDPSymPin::ControlCommand(NControl*, int code, long) {
  // This bar has no spin, so WM_VSCROLL is not handled.
  if (code == 1) Changed();
}

// The field is bound to scratch and the spin to the field, so the members must stay declared in
// that order.
WCNumberField::WCNumberField(int id, int spinId, NDialog* dialog)
    : scratch(0), field(id, dialog, &scratch, minValue, maxValue), spin(spinId, dialog, &field) {}

bool WCNumberField::Read(int* v) {
  NCommon::NString s;
  field.GetText(s);
  if (!DPropValue::ReadCount(s.Text(), v)) return false;
  // Follows the typed number so that a reload shows it and not the value last passed to Show. A
  // failed read leaves scratch as it was.
  scratch = *v;
  return true;
}

WDPPrtPin::WDPPrtPin() : WPropBox(resourceId), layer(layerId, this), pad(padId, spinId, this) {}

void WDPPrtPin::SetProps(DProp* p) {
  if (!p) return;
  layer.Select(p->prtPinProp.layer);
  pad.Show(p->prtPinProp.pad);
}

void WDPPrtPin::GetProps(DProp* p) {
  if (!p) return;
  int l = layer.GetSelected();
  if (l >= 0) p->prtPinProp.layer = l;
  int v = 0;
  if (pad.Read(&v)) p->prtPinProp.pad = v;
}

void WDPPrtPin::ControlCommand(NControl*, int code, long) {
  if (Notifies(code)) Changed();
}

WDPVia::WDPVia() : WPropBox(resourceId), type(typeId, spinId, this) {}

void WDPVia::SetProps(DProp* p) {
  if (p) type.Show(p->viaProp.type);
}

void WDPVia::GetProps(DProp* p) {
  int v = 0;
  if (p && type.Read(&v)) p->viaProp.type = v;
}

void WDPVia::ControlCommand(NControl*, int code, long) {
  if (Notifies(code)) Changed();
}
