/*
 * Holds what the property bars have in common and makes a bar from its kind number. WPropBox asks
 * for the unit scale and reports changes through DAutomation, so it keeps no pointer to the window
 * it serves. RightOf, RowTop and AddSwitch let a bar place its controls from left to right.
 */
#include "wpropbox.h"

#include "NToolButton.h"
#include "dautomation.h"
#include "dpropvalue.h"
#include "wdplines.h"
#include "wdpsymimp.h"
#include "wdpsympin.h"
#include "wdptextpattern.h"
#include "wdpwire.h"
#include "wswitchcontrol.h"

void WPropBox::Ok() { Changed(); }

double WPropBox::UnitFactor() {
  double factor = 100.0;
  DAutomation(GetUnitScale, 0, 0, &factor);
  return DPropValue::UnitFactor(factor);
}

void WPropBox::Changed(int code) { DAutomation(code, 0, 0, nullptr); }

int WPropBox::RightOf(int id) {
  HWND item = GetDlgItem(GetHWND(), id);
  if (!item) return 0;
  RECT r = {};
  GetWindowRect(item, &r);
  // A null source window means screen coordinates. Passing two points converts both corners of the
  // rectangle in one call.
  MapWindowPoints(nullptr, GetHWND(), reinterpret_cast<POINT*>(&r), 2);
  return r.right;
}

int WPropBox::RowTop() {
  RECT r = {};
  GetClientRect(GetHWND(), &r);
  // With a bar 40 high and a button of 24 the top would be 8. A bar lower than a button gives a
  // negative value, which becomes 0.
  int top = (r.bottom - NToolButton::size) / 2;
  return top < 0 ? 0 : top;
}

WSwitchControl* WPropBox::AddSwitch(int id, int x, const int* bitmaps, int count) {
  WSwitchControl* row = WSwitchControl::Make(this, id, x, RowTop());
  row->SetButtons(bitmaps, count, this);
  return row;
}

namespace {
// Stands for a bar of a kind that has no maker: dialog 30, answering its kind.
class WDPPlaceholder : public WPropBox {
 public:
  explicit WDPPlaceholder(int kind) : WPropBox(WDPPlug::resourceId), kind(kind) {}
  int GetKind() override { return kind; }
  void SetProps(DProp*) override {}
  void GetProps(DProp*) override {}
  int kind;
};

// Gives each bar class a plain function of one common type, so that they fit in a table. The class
// needs a default constructor.
template <class T>
WPropBox* Make() {
  return new T;
}
}  // namespace

// The position is the kind, so the order is fixed; a new kind also needs propBoxKinds raised.
// Entries 0 and 1 stay null because MakePropBox refuses those kinds.
PropBoxMaker propBoxMakers[propBoxKinds] = {nullptr,
                                            nullptr,
                                            Make<WDPPlug>,
                                            Make<WDPLines>,
                                            Make<WDPText>,
                                            Make<WDPWire>,
                                            Make<WDPWireName>,
                                            Make<WDPSymPin>,
                                            Make<WDPPrtPin>,
                                            Make<WDPPinName>,
                                            Make<WDPPinNumber>,
                                            Make<WDPSymImp>,
                                            Make<WDPSymIdent>,
                                            Make<WDPPartIdent>,
                                            Make<WDPPrtImp>,
                                            Make<WDPPrtImpPlace>,
                                            Make<WDPTrase>,
                                            Make<WDPVia>};

// Kind 5 runs Make<WDPWire>, while 1 and 18 give null. A kind within the range whose entry is null
// gets the placeholder.
WPropBox* MakePropBox(int kind) {
  if (kind < 2 || kind >= propBoxKinds) return nullptr;
  if (PropBoxMaker make = propBoxMakers[kind]) return make();
  return new WDPPlaceholder(kind);
}
