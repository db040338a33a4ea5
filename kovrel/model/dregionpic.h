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

  // The other's vertices and its set line fields.
  DRegionPic& operator=(const DRegionPic& other);

  int GetObjType() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  // Only the selected vertices change.
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  // Marks the vertices of the edges hit; the closing edge is not tested.
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  // The rectangle of the vertices; the inverted start rectangle without any.
  void CorrectOverRect();
  void AddSelIndex(int index);
  // On any edge, the closing one included.
  bool IsPointOnSegment(DPoint p);
  bool IsPointInside(DPoint p);

  DRect overRect;
  // Closed: the last vertex joins the first, which is not repeated.
  NCommon::NVector<DPoint> vertices;
  // Indices a move drags; not stored.
  NCommon::NVector<int> selected;
};

#endif
