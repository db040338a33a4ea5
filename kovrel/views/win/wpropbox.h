// WPropBox: the bar of properties under the frame's tool bar, a modeless dialog
// that shows and edits one group of a DProp. The frame makes the box of a kind
// through propBoxMakers; a kind with no maker yet gets a placeholder.
#ifndef KOVREL_WPROPBOX_H
#define KOVREL_WPROPBOX_H

#include "NDialog.h"

struct DProp;

class WPropBox : public NDialog {
 public:
  explicit WPropBox(int resourceId) : NDialog(resourceId) {}
  virtual int GetKind() = 0;
  virtual void SetProps(DProp* props) = 0;
  virtual void GetProps(DProp* props) = 0;
  // Enter and Escape in the bar close nothing.
  void CmOk() override {}
  void Cancel() override {}
};

// The empty box (dialog 30), shown when no mode needs one.
class WDPPlug : public WPropBox {
 public:
  enum { resourceId = 30, editId = 527, scrollId = 528 };
  WDPPlug() : WPropBox(resourceId) {}
  int GetKind() override { return 0; }
  void SetProps(DProp*) override {}
  void GetProps(DProp*) override {}
};

enum { propBoxKinds = 18 };
typedef WPropBox* (*PropBoxMaker)();
// Indexed by kind; the boxes of the modes fill their entries.
extern PropBoxMaker propBoxMakers[propBoxKinds];
// A new box of the kind (2..17), not yet created as a window.
WPropBox* MakePropBox(int kind);

#endif
