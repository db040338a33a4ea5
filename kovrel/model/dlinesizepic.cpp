#include "dlinesizepic.h"

#include <new>

DLineSizePic::DLineSizePic(DOwnerPic* owner)
    : DLinearPic(owner), move1(false), move2(false), movePos(false) {}

DLineSizePic::DLineSizePic(DPoint a, DPoint b, DPoint p, DLineProp& prop)
    : DLinearPic(prop), p1(a), p2(b), pos(p), move1(false), move2(false), movePos(false) {}

int DLineSizePic::GetObjType() { return otLineSize; }

DBasePic* DLineSizePic::Copy() {
  DLineSizePic* copy = new (std::nothrow) DLineSizePic(*this);
  if (!copy) throw NCommon::NError(0, "DLineSizePic::Copy");
  copy->move1 = copy->move2 = copy->movePos = false;
  return copy;
}

DRect DLineSizePic::GetOverRect() const {
  DRect r(p1, p2);
  r.Norm();
  r.Grow(pos);
  return r;
}
