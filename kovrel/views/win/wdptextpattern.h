// WDPTextPattern: the text bars (dialog 54): layer, font, height, rows of
// horizontal and vertical alignment and angle, and the toggles mirror, bold,
// italic and underline. Each kind shows its own DTextProp of the record.
#ifndef KOVREL_WDPTEXTPATTERN_H
#define KOVREL_WDPTEXTPATTERN_H

#include "dprop.h"
#include "dpropvalue.h"
#include "wcfontcontrol.h"
#include "wclayercontrol.h"
#include "wcwidthcontrol.h"
#include "wpropbox.h"

class WSwitchControl;
class WButtonControl;

// One implementation for all the text bars: an instance differs from another only in its kind and
// in the record member that group selects.
class WDPTextPattern : public WPropBox {
 public:
  enum { resourceId = 54, layerId = 406, fontId = 571, heightId = 527, spinId = 478 };
  // Ids of the rows InitDialog creates. Each row is placed from the right edge of the one before,
  // so the creation order matters.
  enum { hAlignId = 300, vAlignId = 301, angleId = 302, togglesId = 303 };
  // Indexes both the toggle buttons and shown. A new toggle goes before toggleCount and needs a
  // bitmap at the same position.
  enum { mirrorToggle, boldToggle, italicToggle, underlineToggle, toggleCount };
  WDPTextPattern(int kind, DTextProp DProp::*group);
  int GetKind() override { return kind; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void Ok() override;

  int kind;
  // Applied to the record passed to SetProps or GetProps, so no pointer to a record is kept.
  DTextProp DProp::*group;
  WCLayerControl layer;
  WCFontControl font;
  WCWidthControl height;
  NScrollControl spin;
  // The four row pointers are null until InitDialog.
  WSwitchControl* hAlign;
  WSwitchControl* vAlign;
  WSwitchControl* angle;
  WButtonControl* toggles;
  // What SetProps last showed, against which GetProps judges each button.
  DPropValue::Toggle shown[toggleCount];
};

struct WDPText : WDPTextPattern {
  WDPText() : WDPTextPattern(4, &DProp::textProp) {}
};
struct WDPWireName : WDPTextPattern {
  WDPWireName() : WDPTextPattern(6, &DProp::wireNameProp) {}
};
struct WDPPinName : WDPTextPattern {
  WDPPinName() : WDPTextPattern(9, &DProp::pinNameProp) {}
};
struct WDPPinNumber : WDPTextPattern {
  WDPPinNumber() : WDPTextPattern(10, &DProp::pinNumberProp) {}
};
struct WDPSymIdent : WDPTextPattern {
  WDPSymIdent() : WDPTextPattern(12, &DProp::symIdentProp) {}
};
struct WDPPartIdent : WDPTextPattern {
  WDPPartIdent() : WDPTextPattern(13, &DProp::prtIdentProp) {}
};

#endif
