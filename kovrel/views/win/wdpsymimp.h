// The placed-object bars: WDPSymImp (kind 11, dialog 61: angle, mirror),
// WDPPrtImp (kind 14, dialog 18: angle, mirror, bottom side) and WDPPrtImpPlace
// (kind 15, dialog 93: as the part bar, with the choice by designator and the
// side filter of part placement).
#ifndef KOVREL_WDPSYMIMP_H
#define KOVREL_WDPSYMIMP_H

#include "dpropvalue.h"
#include "wpropbox.h"

class WSwitchControl;

// A check box that writes only a value it knows or the user set.
struct WCCheckField {
  WCCheckField(int id, NDialog* dialog) : box(id, dialog) {}
  void Show(int value, bool on);
  bool Read(int* value);
  NButtonControl box;
  DPropValue::Toggle shown;
  bool touched = false;
};

class WDPSymImp : public WPropBox {
 public:
  enum { resourceId = 61, mirrorId = 408, angleId = 300, angleX = 3 };
  WDPSymImp();
  int GetKind() override { return 11; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;

  WCCheckField mirror;
  WSwitchControl* angle;
};

class WDPPrtImp : public WPropBox {
 public:
  enum { resourceId = 18, mirrorId = 408, sideId = 579, angleId = 300 };
  WDPPrtImp(int resource = resourceId, int angleX = 0);
  int GetKind() override { return 14; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void GetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void Ok() override {}

  int angleX;
  WCCheckField mirror;
  WCCheckField side;
  WSwitchControl* angle;
};

class WDPPrtImpPlace : public WDPPrtImp {
 public:
  enum { resourceId = 93, chooseId = 606, nameId = 607, filterId = 616, nameSize = 260 };
  WDPPrtImpPlace();
  int GetKind() override { return 15; }
  void InitDialog() override;
  void SetProps(DProp* props) override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void Ok() override;

  NControl name;  // keeps its text when the bar reloads
  NButtonControl filter;

 private:
  // The user's default properties hold the filter; a bar without them keeps its own.
  int8_t& Filter();
  int8_t ownFilter;
};

#endif
