// DLinePic: a straight segment.
#ifndef KOVREL_DLINEPIC_H
#define KOVREL_DLINEPIC_H

#include "dlinearpic.h"

// The drag flags are working state of a selection: a newly constructed segment has both clear and
// stays put under Move until a selecting method sets them.
class KOV_EXPORT DLinePic : public DLinearPic {
 public:
  explicit DLinePic(DOwnerPic* owner = nullptr);
  DLinePic(DPoint a, DPoint b, DLineProp& prop);
  // Takes over the drag flags as well, whereas Copy builds from the ends and properties and so
  // starts with them clear.
  DLinePic(const DLinePic& other) = default;

  int GetObjType() override;
  void SaveState() override;
  // Leaves the drag flags as they are.
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  // Move and Rotate act on the flagged ends only.
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint p, DPoint q) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  DPoint a;
  DPoint b;
  // Which ends a move drags; not stored.
  bool moveA;
  bool moveB;
};

#endif
