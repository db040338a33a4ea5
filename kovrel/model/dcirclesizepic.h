// DCircleSizePic: a diameter dimension of a circle.
#ifndef KOVREL_DCIRCLESIZEPIC_H
#define KOVREL_DCIRCLESIZEPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DCircleSizePic : public DLinearPic {
 public:
  explicit DCircleSizePic(DOwnerPic* owner = nullptr);
  DCircleSizePic(DPoint centre, int radius, DPoint pos, DLineProp& prop);
  DCircleSizePic(const DCircleSizePic& other) = default;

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
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  // Nothing when pos is the centre.
  static void DrawCircleSize(DContext& context, DPoint centre, int radius, DPoint pos, DLineProp& prop);

  DPoint centre;
  int32_t radius;
  // Gives the direction of the dimension line.
  DPoint pos;
  DRect reserved;
};

#endif
