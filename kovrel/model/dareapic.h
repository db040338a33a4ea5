// DAreaPic: a board area drawn on a sheet, bound to a board.
#ifndef KOVREL_DAREAPIC_H
#define KOVREL_DAREAPIC_H

#include <cstdint>

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class DPlatePic;

class KOV_EXPORT DAreaPic : public DGraphObjectPic {
 public:
  explicit DAreaPic(DOwnerPic* owner = nullptr);
  DAreaPic(NCommon::NVector<DPoint>& points, DLineProp& prop, DPlatePic* board);
  DAreaPic(const DAreaPic& other) = default;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  DLineProp lineProp;
  int32_t boardNumber;
  DRect overRect;
  NCommon::NVector<DPoint> vertices;
  // Indices a move drags; not stored.
  NCommon::NVector<int> selected;
  // Not owned.
  DPlatePic* board;
};

#endif
