// WPropBox: the bar of properties under the frame's tool bar, a modeless dialog
// that shows and edits one group of a DProp. The frame makes the bar of a kind
// through propBoxMakers. Bars show what the mode gives and write back only the
// values their controls hold; they tell the frame of a change with PropChanged.
#ifndef KOVREL_WPROPBOX_H
#define KOVREL_WPROPBOX_H

#include "NDialog.h"

struct DProp;
class WSwitchControl;

class WPropBox : public NDialog {
 public:
  explicit WPropBox(int resourceId) : NDialog(resourceId) {}
  virtual int GetKind() = 0;
  virtual void SetProps(DProp* props) = 0;
  virtual void GetProps(DProp* props) = 0;
  // Enter tells the frame; the bar stays. Escape does nothing.
  void CmOk() override { Ok(); }
  void Cancel() override {}
  virtual void Ok();

 protected:
  // The active window's unit factor (100 when none answers, at least 1).
  static double UnitFactor();
  static void Changed(int code = 3);
  // The right edge of a child in the bar's client coordinates (0 when missing).
  int RightOf(int id);
  // A radio row of bitmaps with its left edge at x.
  WSwitchControl* AddSwitch(int id, int x, const int* bitmaps, int count);
  // Rows start below the bar's top, centred on its height.
  int RowTop();
};

// The empty bar (dialog 30), shown when no mode needs one.
class WDPPlug : public WPropBox {
 public:
  enum { resourceId = 30, editId = 527, scrollId = 528 };
  WDPPlug() : WPropBox(resourceId) {}
  int GetKind() override { return 0; }
  void SetProps(DProp*) override {}
  void GetProps(DProp*) override {}
};

enum { propBoxKinds = 18 };
enum { rowGap = 10 };
typedef WPropBox* (*PropBoxMaker)();
// Indexed by kind.
extern PropBoxMaker propBoxMakers[propBoxKinds];
// A new bar of the kind (2..17), not yet created as a window.
WPropBox* MakePropBox(int kind);

#endif
