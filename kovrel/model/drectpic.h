// DRectPic: a rectangle given by two opposite corners in any order.
#ifndef KOVREL_DRECTPIC_H
#define KOVREL_DRECTPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DRectPic : public DLinearPic {
 public:
  explicit DRectPic(DOwnerPic* owner = nullptr);
  DRectPic(DPoint p1, DPoint p2, DLineProp& prop);
  DRectPic(const DRectPic& other) = default;

  int GetObjType() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  // p1 always, p2 unless a corner was picked.
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  // A click on a corner makes it p1 and its opposite p2, for a corner drag.
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  DPoint p1;
  DPoint p2;
  // A move drags p1 alone; not stored.
  bool cornerOnly;
};

#endif
