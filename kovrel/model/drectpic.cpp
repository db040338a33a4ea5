#include "drectpic.h"

#include <new>

DRectPic::DRectPic(DOwnerPic* owner) : DLinearPic(owner), cornerOnly(false) {}

DRectPic::DRectPic(DPoint a, DPoint b, DLineProp& prop) : DLinearPic(prop), p1(a), p2(b), cornerOnly(false) {}

int DRectPic::GetObjType() { return otRect; }

DBasePic* DRectPic::Copy() {
  DRectPic* copy = new (std::nothrow) DRectPic(p1, p2, lineProp);
  if (!copy) throw NCommon::NError(0, "DRectPic::Copy");
  return copy;
}

DRect DRectPic::GetOverRect() const {
  DRect r(p1, p2);
  r.Norm();
  return r;
}
