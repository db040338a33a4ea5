// The pin and via bars: WDPSymPin (kind 7, dialog 55: layer, pin type),
// WDPPrtPin (kind 8, dialog 71: layer, pad type) and WDPVia (kind 17, dialog
// 81: via type). Pad and via types are number fields from 0 to 32000.
#ifndef KOVREL_WDPSYMPIN_H
#define KOVREL_WDPSYMPIN_H

#include "wclayercontrol.h"
#include "wpropbox.h"

// The pin type list: "Не задано", then the types 0 to 9.
class WCPinTypeControl : public WCComboControl {
 public:
  WCPinTypeControl(int id, NDialog* dialog) : WCComboControl(id, dialog) {}
  void Load() override;
};

class WDPSymPin : public WPropBox {
 public:
  enum { resourceId = 55, layerId = 406, typeId = 484 };
  WDPSymPin();
  int GetKind() override { return 7; }
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;

  WCLayerControl layer;
  WCPinTypeControl type;
};

// A number field with its spin, showing "-" for an unset or mixed value.
struct WCNumberField {
  enum { minValue = 0, maxValue = 32000 };
  WCNumberField(int id, int spinId, NDialog* dialog);
  void Show(int v) {
    scratch = v;  // what a reload shows again
    field.Show(v);
  }
  // False while the field shows "-" or reads below 0.
  bool Read(int* v);
  int scratch;
  NNumberControl field;
  NScrollControl spin;
};

class WDPPrtPin : public WPropBox {
 public:
  enum { resourceId = 71, layerId = 406, padId = 435, spinId = 478 };
  WDPPrtPin();
  int GetKind() override { return 8; }
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;

  WCLayerControl layer;
  WCNumberField pad;
};

class WDPVia : public WPropBox {
 public:
  enum { resourceId = 81, typeId = 435, spinId = 478 };
  WDPVia();
  int GetKind() override { return 17; }
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;

  WCNumberField type;
};

#endif
