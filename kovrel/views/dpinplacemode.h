// DPinPlaceMode: what the symbol-pin and the part-pin modes share. A pin is
// placed with three clicks and a typed text: the pin point, the place of the
// typed text, the text itself, then the place of the second text. The typed
// text starts as the previous pin's with its number increased, and both texts
// are proposed at the previous pin's offsets, so a row of pins takes few keys.
#ifndef KOVREL_VIEWS_DPINPLACEMODE_H
#define KOVREL_VIEWS_DPINPLACEMODE_H

#include <cstdint>

#include "NString.h"
#include "dprop.h"
#include "dtextualmode.h"

// What a pin mode class keeps for the whole run, shared by its instances:
// the texts' offsets from the pin point of the last inserted pin, and the
// last typed text.
struct KOV_EXPORT DPinRun {
  DPoint numberOffset;
  DPoint nameOffset;
  NCommon::NConstString<8> lastText;
};

class KOV_EXPORT DPinPlaceMode : public DTextualMode {
 public:
  enum { stPoint = 0, stPlace = 1, stType = 2, stSecond = 3 };
  // The mark kind of a proposal.
  enum { proposal = 2048 };

  DPinPlaceMode(DViewer* viewer, DOwnerPic* document);

  // Shows the bar of the new state first.
  void SetState(int n) override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  // Space bar or middle button: the mark is entered when the smart mode is on.
  void Finish(DContext& context) override;
  void EndEdit(int result) override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  DTextProp numberProp;
  DTextProp nameProp;
  DPoint pinPoint;
  NCommon::NConstString<8> typed;  // the name of a symbol pin, the number of a pad
  DPoint markPoint;
  int32_t markKind;

 protected:
  // The bar of each state.
  virtual int Bar(int state) = 0;
  virtual DPinRun& Run() = 0;
  // The typed text's properties, and its group in a bundle.
  virtual DTextProp& TypedProp() = 0;
  virtual DTextProp& SecondProp() = 0;
  virtual DTextProp& TypedGroup(DProp& prop) = 0;
  virtual DPoint TypedOffset() = 0;
  virtual DPoint SecondOffset() = 0;
  virtual void SetPinGroup(DProp& prop) = 0;
  virtual void DrawPin(DContext& context) = 0;
  virtual DGraphObjectPic* BuildPin() = 0;
  // A click and a right click while typing.
  virtual void TypingClick(DPoint point, DContext& context) = 0;
  virtual void TypingCancel(DPoint point, DContext& context) = 0;
  // Whether the mark goes once a pin is inserted.
  virtual bool ClearsMark() = 0;

  bool SmartMode();
  // The overlay of the current state, erased and drawn again around a change.
  template <class Call>
  void Redrawn(DContext& context, Call call) {
    context.SetInvertMode();
    Hide(context);
    call();
    context.SetInvertMode();
    Show(context);
  }
};

#endif
