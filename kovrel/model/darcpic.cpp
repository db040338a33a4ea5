#include "darcpic.h"

#include <new>

DArcPic::DArcPic(DOwnerPic* owner) : DLinearPic(owner), radius(0) {}

DArcPic::DArcPic(DPoint c, DPoint s, DPoint e, DLineProp& prop)
    : DLinearPic(prop), centre(c), radius(DTrunc(c.GetDistance(s))), start(s), end(e) {}

int DArcPic::GetObjType() { return otArc; }

DBasePic* DArcPic::Copy() {
  DArcPic* copy = new (std::nothrow) DArcPic(*this);
  if (!copy) throw NCommon::NError(0, "DArcPic::Copy");
  return copy;
}

// The bulge of the arc is not included.
DRect DArcPic::GetOverRect() const {
  DRect r(start, end);
  r.Norm();
  return r;
}
