#include "dlinepic.h"

#include <new>

DLinePic::DLinePic(DOwnerPic* owner) : DLinearPic(owner), moveA(false), moveB(false) {}

DLinePic::DLinePic(DPoint pa, DPoint pb, DLineProp& prop)
    : DLinearPic(prop), a(pa), b(pb), moveA(false), moveB(false) {}

int DLinePic::GetObjType() { return otLine; }

DBasePic* DLinePic::Copy() {
  DLinePic* copy = new (std::nothrow) DLinePic(a, b, lineProp);
  if (!copy) throw NCommon::NError(0, "DLinePic::Copy");
  return copy;
}

DRect DLinePic::GetOverRect() const {
  DRect r(a, b);
  r.Norm();
  return r;
}
