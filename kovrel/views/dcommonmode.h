// DCommonMode: a mode that follows the pointer with a rubber band drawn
// inverting and takes its properties from a property bar. DLinearMode adds
// the line properties of the drawing modes.
#ifndef KOVREL_VIEWS_DCOMMONMODE_H
#define KOVREL_VIEWS_DCOMMONMODE_H

#include <cstdint>

#include "dcontext.h"
#include "dmode.h"
#include "dprop.h"

// windows.h turns SetProp into SetPropA; the modes' slot keeps its name.
#ifdef SetProp
#undef SetProp
#endif

class KOV_EXPORT DCommonMode : public DMode {
 public:
  // The mark kind of a proposal: where the same object as the last one would end.
  enum { proposal = 2048 };
  // The bar of the line properties.
  enum { lineBar = 3 };

  using DMode::DMode;

  // Shows the mode's bar with the user's defaults.
  void Activate() override;
  // A move to a new point costs one hide, MoveTo and one show.
  void MovePoint(DPoint point, DContext& context) override;
  // Takes the bar's values into the user's defaults and into the mode.
  void Refresh(DContext& context) override;

  // The slots after DMode's, in this order.
  virtual int GetPropKind() = 0;
  virtual void SetProp(DProp& prop) = 0;
  virtual void MoveTo(DPoint point);

  DPoint last;

 protected:
  // The smart-mode switch of the view options.
  bool SmartMode();
  // The characteristic point nearest to the pointer, of the view options' kinds.
  void Search(DPoint pointer, DPoint excluded, DPoint& mark, int32_t& kind);
  // The mark, when the smart mode is on and there is one.
  void ShowMark(DContext& context, DPoint mark, int32_t kind);
  // A right click of the shape modes: in state 0 the mode ends, else the shape
  // begun is dropped.
  void CancelShape(DContext& context);
  // Space or the middle button: the mark is taken as the next point.
  void EnterMark(DContext& context, DPoint mark, int32_t kind);
  // The outline of the polygon-like modes under way: its points, the band from
  // the last one through the corner to the pointer, and the mark at the first
  // point, where a click closes it.
  void ShowOutline(DContext& context, const NCommon::NVector<DPoint>& points, DPoint corner, DPoint pointer,
                   const DLineProp& prop);
  // An outline begun at the point: the band starts there.
  static void StartOutline(NCommon::NVector<DPoint>& points, DPoint point, DPoint& corner, DPoint& pointer);
  // The overlay erased, the call run and the overlay drawn again.
  template <class Call>
  void Redrawn(DContext& context, Call call) {
    context.SetInvertMode();
    Hide(context);
    call();
    context.SetInvertMode();
    Show(context);
  }
};

class KOV_EXPORT DLinearMode : public DCommonMode {
 public:
  DLinearMode(DViewer* viewer, DOwnerPic* document);

  int GetPropKind() override;
  // The line group of the bundle.
  void SetProp(DProp& prop) override;

  DLineProp lineProp;
};

#endif
