// DArcPic: an arc running counterclockwise from start to end about its centre.
#ifndef KOVREL_DARCPIC_H
#define KOVREL_DARCPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DArcPic : public DLinearPic {
 public:
  explicit DArcPic(DOwnerPic* owner = nullptr);
  // The radius is the truncated distance from centre to start.
  DArcPic(DPoint centre, DPoint start, DPoint end, DLineProp& prop);
  DArcPic(const DArcPic& other) = default;

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DPoint centre;
  int32_t radius;
  DPoint start;
  DPoint end;
};

#endif
