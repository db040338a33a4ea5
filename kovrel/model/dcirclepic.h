// DCirclePic: a circle.
#ifndef KOVREL_DCIRCLEPIC_H
#define KOVREL_DCIRCLEPIC_H

#include "dlinearpic.h"

// The line properties, layer included, come from DLinearPic; this class adds only the geometry.
class KOV_EXPORT DCirclePic : public DLinearPic {
 public:
  // Leaves the radius at 0 until Read, Restore or the caller sets it.
  explicit DCirclePic(DOwnerPic* owner = nullptr);
  DCirclePic(DPoint centre, int radius, DLineProp& prop);
  DCirclePic(const DCirclePic& other) = default;

  int GetObjType() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  // Has a fixed width because it is streamed as it stands. Move, Rotate and Mirror leave it alone.
  int32_t radius;
  DPoint centre;
};

#endif
