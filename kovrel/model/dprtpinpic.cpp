#include "dprtpinpic.h"

#include <new>

DPrtPinPic::DPrtPinPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), padSelected(0), numberSelected(0), nameSelected(0) {
  padProp.flags = 7;
}

DPrtPinPic::DPrtPinPic(DPoint p, DPrtPinProp& prop, NCommon::NConstString<8> text, DTextProp& numberText,
                       DTextProp& nameText)
    : DPrtPinPic(static_cast<DOwnerPic*>(nullptr)) {
  position = p;
  padProp = prop;
  number = text;
  numberProp.Assign(numberText);
  nameProp.Assign(nameText);
}

int DPrtPinPic::GetObjType() { return otPrtPin; }

unsigned DPrtPinPic::GetClass() const {
  return (padSelected ? +ocPrtPin : 0u) | (nameSelected ? +ocPrtPinName : 0u) | (numberSelected ? +ocPrtPinNum : 0u);
}

DBasePic* DPrtPinPic::Copy() {
  DPrtPinPic* copy = new (std::nothrow) DPrtPinPic(*this);
  if (!copy) throw NCommon::NError(0, "DPrtPinPic::Copy");
  copy->padSelected = copy->numberSelected = copy->nameSelected = 0;
  return copy;
}

DRect DPrtPinPic::GetOverRect() const { return DRect(position, position); }
