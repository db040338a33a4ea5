// DTrasePic: a trace segment.
#ifndef KOVREL_DTRASEPIC_H
#define KOVREL_DTRASEPIC_H

#include <cstdint>

#include "droadpic.h"

class KOV_EXPORT DTrasePic : public DRoadPic {
 public:
  enum { v10RecordSize = 44 };

  explicit DTrasePic(DOwnerPic* owner = nullptr);
  DTrasePic(DPoint start, DPoint end, DRoadProp& prop);
  DTrasePic(const DTrasePic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // The start always, the end too unless it is grabbed.
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool IsPointOnRoad(DPoint point, DIntProp<short> layer) override;
  bool IsPinOnRoad(DPoint point, DIntProp<char> sides) override;
  void AccumLinked(DPoint a, DPoint b, DIntProp<short> layer, DSelectorPic& set) override;

  // The bends of an orthogonal jog on the grid step, by the orientation.
  void CalcVertexPoints(DPoint& first, DPoint& second, DPoint step);
  void Exchange();

  DPoint start;
  DPoint end;
  // Editing state; not stored.
  int32_t orientation;
  uint8_t endGrabbed;

 private:
  void TakeOrientation();
};

#endif
