// DPinParts: what a symbol's pin and a part's pad share: a mark point and the
// texts of a name and a number, each part selected on its own. The edits act
// on the selected parts only.
#ifndef KOVREL_DPINPARTS_H
#define KOVREL_DPINPARTS_H

#include "dfontmanager.h"
#include "dgeometry.h"
#include "dlayermanager.h"
#include "dprop.h"

// Flag is the type of the pin's selection flags.
template <class Flag>
struct DPinParts {
  DPoint& point;
  DIntProp<short>& pointLayer;
  Flag& pointSelected;
  DTextProp& nameProp;
  Flag& nameSelected;
  DTextProp& numberProp;
  Flag& numberSelected;

  void Move(DPoint d) const {
    if (pointSelected) point.Move(d);
    if (nameSelected) nameProp.position.Move(d);
    if (numberSelected) numberProp.position.Move(d);
  }

  void Rotate(DPoint c, DAngle a) const {
    if (pointSelected) point.Rotate(c, a);
    if (nameSelected) RotateText(nameProp, c, a);
    if (numberSelected) RotateText(numberProp, c, a);
  }

  void Mirror(DPoint a, DPoint b) const {
    if (pointSelected) point.Mirror(a, b);
    if (nameSelected) nameProp.position.Mirror(a, b);
    if (numberSelected) numberProp.position.Mirror(a, b);
  }

  // The texts' groups; the mark's group is the pin's own.
  void SetTextProps(DProp& p) const {
    if (nameSelected) nameProp = p.pinNameProp;
    if (numberSelected) numberProp = p.pinNumberProp;
  }

  void GetTextProps(DProp& p) const {
    if (nameSelected) p.pinNameProp.Append(nameProp);
    if (numberSelected) p.pinNumberProp.Append(numberProp);
  }

  void SelectAll() const { pointSelected = nameSelected = numberSelected = true; }

  void CorrectLayers() const {
    DLayerManager::man.CorrectLayer(pointLayer);
    DLayerManager::man.CorrectLayer(nameProp.layer);
    DLayerManager::man.CorrectLayer(numberProp.layer);
  }

  bool CanDelLayer(int layer) const {
    return layer != pointLayer && layer != numberProp.layer && layer != nameProp.layer;
  }

  void CorrectFonts() const {
    DFontManager::man.CorrectFont(numberProp.font);
    DFontManager::man.CorrectFont(nameProp.font);
  }

  bool CanDelFont(int font) const { return font != numberProp.font && font != nameProp.font; }

 private:
  static void RotateText(DTextProp& prop, DPoint c, DAngle a) {
    prop.position.Rotate(c, a);
    prop.angle += a.value;
  }
};

#endif
