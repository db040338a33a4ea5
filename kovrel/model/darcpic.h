// DArcPic: an arc running counterclockwise from start to end about its centre.
#ifndef KOVREL_DARCPIC_H
#define KOVREL_DARCPIC_H

#include "dlinearpic.h"

class KOV_EXPORT DArcPic : public DLinearPic {
 public:
  explicit DArcPic(DOwnerPic* owner = nullptr);
  // The radius is the truncated distance from centre to start.
  DArcPic(DPoint centre, DPoint start, DPoint end, DLineProp& prop);
  DArcPic(const DArcPic& other) = default;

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

  DPoint centre;
  int32_t radius;
  DPoint start;
  DPoint end;
};

#endif
