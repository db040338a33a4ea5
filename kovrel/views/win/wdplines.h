// WDPLines: the line bar (kind 3, dialog 53): layer, width, line type and the
// line modes' angle mode.
#ifndef KOVREL_WDPLINES_H
#define KOVREL_WDPLINES_H

#include "wclayercontrol.h"
#include "wcwidthcontrol.h"
#include "wpropbox.h"

class WSwitchControl;

class WDPLines : public WPropBox {
 public:
  enum { resourceId = 53, layerId = 406, widthId = 440, spinId = 453, typeId = 300, modeId = 301 };
  WDPLines();
  int GetKind() override { return 3; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void Ok() override;

  WCLayerControl layer;
  WCWidthControl width;
  NScrollControl spin;
  WSwitchControl* type;
  WSwitchControl* mode;
};

// The rows of line type and angle mode, shared with the wire bars.
extern const int lineTypeBitmaps[3];
extern const int angleModeBitmaps[3];

#endif
