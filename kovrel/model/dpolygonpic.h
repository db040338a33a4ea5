// DPolygonPic: a copper polygon with its clearance cut-outs.
#ifndef KOVREL_DPOLYGONPIC_H
#define KOVREL_DPOLYGONPIC_H

#include <cstdint>

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dpolywindow.h"
#include "droadpic.h"

class KOV_EXPORT DPolygonPic : public DRoadPic {
 public:
  explicit DPolygonPic(DOwnerPic* owner = nullptr);
  // What the polygon tool builds: the outline, no cut-outs.
  DPolygonPic(NCommon::NVector<DPoint>& points, DRoadProp& prop);
  DPolygonPic(const DPolygonPic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  // One form for both versions, unscaled.
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // Act on the selected corners; the cut-outs stay.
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

  void CorrectOverRect();
  // Inside the outline (even-odd); the cut-outs are not consulted.
  bool IsPointInside(DPoint p);
  void AddSelIndex(int index);

  DRect overRect;
  NCommon::NVector<DPoint> outline;
  NCommon::NVector<DPolyWindow> windows;
  // Indices a move drags; not stored.
  NCommon::NVector<int> selected;
};

#endif
