// WDPWire: the wire bar (kind 5, dialog 59): layer, net name with the shared
// history of entered names, width, line type and angle mode. WDPTrase: the trace
// bar (kind 16, dialog 17): trace layer, net name text, width and angle mode.
#ifndef KOVREL_WDPWIRE_H
#define KOVREL_WDPWIRE_H

#include "wclayercontrol.h"
#include "wcwidthcontrol.h"
#include "wpropbox.h"

class WSwitchControl;

// The net name box: an editable list of the entered names, at most 7 characters.
class WCNetNameControl : public WCComboControl {
 public:
  WCNetNameControl(int id, NDialog* dialog) : WCComboControl(id, dialog) {}
  void Load() override;
};

class WDPWire : public WPropBox {
 public:
  enum { resourceId = 59, layerId = 406, netId = 467, widthId = 440, spinId = 453, typeId = 300, modeId = 301 };
  WDPWire();
  int GetKind() override { return 5; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void Ok() override;

  WCLayerControl layer;
  WCNetNameControl net;
  WCWidthControl width;
  NScrollControl spin;
  WSwitchControl* type;
  WSwitchControl* mode;
};

class WDPTrase : public WPropBox {
 public:
  enum { resourceId = 17, layerId = 406, netId = 467, widthId = 440, spinId = 453, modeId = 301 };
  WDPTrase();
  int GetKind() override { return 16; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;

  WCLayerControl layer;
  NControl net;
  WCWidthControl width;
  NScrollControl spin;
  WSwitchControl* mode;
};

#endif
