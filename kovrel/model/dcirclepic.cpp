#include "dcirclepic.h"

#include <new>

DCirclePic::DCirclePic(DOwnerPic* owner) : DLinearPic(owner), radius(0) {}

DCirclePic::DCirclePic(DPoint c, int r, DLineProp& prop) : DLinearPic(prop), radius(r), centre(c) {}

int DCirclePic::GetObjType() { return otCircle; }

DBasePic* DCirclePic::Copy() {
  DCirclePic* copy = new (std::nothrow) DCirclePic(centre, radius, lineProp);
  if (!copy) throw NCommon::NError(0, "DCirclePic::Copy");
  return copy;
}

DRect DCirclePic::GetOverRect() const {
  DRect r(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
  r.Norm();
  return r;
}
