// DLinearPic: base of the drawn primitives that carry line properties.
#ifndef KOVREL_DLINEARPIC_H
#define KOVREL_DLINEARPIC_H

#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DLinearPic : public DGraphObjectPic {
 public:
  explicit DLinearPic(DOwnerPic* owner = nullptr) : DGraphObjectPic(owner), lineProp(0, 0, 0) {}
  // Takes the set fields of prop.
  explicit DLinearPic(DLineProp& prop);
  DLinearPic(const DLinearPic& other) = default;

  unsigned GetClass() const override;

  DLineProp lineProp;
};

#endif
