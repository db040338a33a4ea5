#include "dcirclesizepic.h"

#include <new>

DCircleSizePic::DCircleSizePic(DOwnerPic* owner) : DLinearPic(owner), radius(0) {}

DCircleSizePic::DCircleSizePic(DPoint c, int r, DPoint p, DLineProp& prop)
    : DLinearPic(prop), centre(c), radius(r), pos(p) {}

int DCircleSizePic::GetObjType() { return otCircleSize; }

DBasePic* DCircleSizePic::Copy() {
  DCircleSizePic* copy = new (std::nothrow) DCircleSizePic(*this);
  if (!copy) throw NCommon::NError(0, "DCircleSizePic::Copy");
  return copy;
}

// Of centre and pos, not of the circle.
DRect DCircleSizePic::GetOverRect() const {
  DRect r(centre, pos);
  r.Norm();
  return r;
}
