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
  // The 7 bytes of the line group, raw.
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  // On an active layer: only then is the object hit, snapped or edited.
  bool IsEditable() override;

  DLineProp lineProp;

 protected:
  // 0 missed (or not editable), 1 hit, 2 hit and selected.
  int HitAnswer(bool hit);
  // Selection by a click or a rectangle: only editable objects not yet selected.
  bool CanSelect();
};

#endif
