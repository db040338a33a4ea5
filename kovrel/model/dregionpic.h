// DRegionPic: a closed polygonal outline.
#ifndef KOVREL_DREGIONPIC_H
#define KOVREL_DREGIONPIC_H

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dlinearpic.h"

class KOV_EXPORT DRegionPic : public DLinearPic {
 public:
  explicit DRegionPic(DOwnerPic* owner = nullptr);
  DRegionPic(NCommon::NVector<DPoint>& points, DLineProp& prop);
  DRegionPic(const DRegionPic& other);

  int GetObjType() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  // The rectangle of the vertices; the inverted start rectangle without any.
  void CorrectOverRect();

  DRect overRect;
  // Closed: the last vertex joins the first, which is not repeated.
  NCommon::NVector<DPoint> vertices;
  // Indices a move drags; not stored.
  NCommon::NVector<int> selected;
};

#endif
