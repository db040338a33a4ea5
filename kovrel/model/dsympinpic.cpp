#include "dsympinpic.h"

#include <new>

DSymPinPic::DSymPinPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), numberCount(0), reserved(0), numbers(nullptr), markSelected(false),
      numberSelected(false), nameSelected(false) {}

DSymPinPic::DSymPinPic(DPoint p, DSymPinProp& prop, NCommon::NConstString<8> pinName, DTextProp& nameText,
                       DTextProp& numberText)
    : DSymPinPic(nullptr) {
  point = p;
  pinProp = prop;
  name = pinName;
  nameProp.Assign(nameText);
  numberProp.Assign(numberText);
}

DSymPinPic::DSymPinPic(const DSymPinPic& other)
    : DGraphObjectPic(other), point(other.point), pinProp(other.pinProp), numberProp(other.numberProp),
      nameProp(other.nameProp), name(other.name), numberCount(0), reserved(other.reserved), numbers(nullptr),
      markSelected(false), numberSelected(false), nameSelected(false) {
  SetNumberCount(other.numberCount);
  for (int i = 0; i < numberCount; ++i) numbers[i] = other.numbers[i];
}

DSymPinPic::~DSymPinPic() { delete[] numbers; }

int DSymPinPic::GetObjType() { return otSymPin; }

unsigned DSymPinPic::GetClass() const {
  return (markSelected ? +ocSymPin : 0u) | (nameSelected ? +ocSymPinName : 0u) | (numberSelected ? +ocSymPinNum : 0u);
}

DBasePic* DSymPinPic::Copy() {
  DSymPinPic* copy = new (std::nothrow) DSymPinPic(*this);
  if (!copy) throw NCommon::NError(0, "DSymPinPic::Copy");
  return copy;
}

DRect DSymPinPic::GetOverRect() const { return DRect(point, point); }

void DSymPinPic::SetNumberCount(int n) {
  if (n < 0) n = 0;
  if (n == numberCount) return;
  NCommon::NConstString<8>* fresh = n ? new NCommon::NConstString<8>[n] : nullptr;
  for (int i = 0; i < n && i < numberCount; ++i) fresh[i] = numbers[i];
  delete[] numbers;
  numbers = fresh;
  numberCount = n;
}
