// DLineSizePic: a linear dimension between two points.
#ifndef KOVREL_DLINESIZEPIC_H
#define KOVREL_DLINESIZEPIC_H

#include "dlinearpic.h"

// Holds a linear dimension as three points and overrides the calls for streams, undo, selection,
// geometry and drawing that DLinearPic users make. The points are public plain values, so code
// that changes them directly goes through none of these methods, SaveState included.
class KOV_EXPORT DLineSizePic : public DLinearPic {
 public:
  explicit DLineSizePic(DOwnerPic* owner = nullptr);
  DLineSizePic(DPoint p1, DPoint p2, DPoint pos, DLineProp& prop);
  DLineSizePic(const DLineSizePic& other) = default;

  int GetObjType() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  // The same record in versions 10 and 11.
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  // Static and given the points and properties as arguments, so a dimension can be drawn from bare
  // values with no DLineSizePic object behind it.
  static void DrawLineSize(DContext& context, DPoint p1, DPoint p2, DPoint pos, DLineProp& prop);

  DPoint p1;
  DPoint p2;
  // A point on the dimension line.
  DPoint pos;
  DRect reserved;
  bool move1;
  bool move2;
  bool movePos;
};

#endif
