// DRoadPic: a conductor of a board net (trace, via, copper polygon).
#ifndef KOVREL_DROADPIC_H
#define KOVREL_DROADPIC_H

#include "dgraphobjectpic.h"
#include "dprop.h"

class DPlateNetPic;
class DPlatePic;

class KOV_EXPORT DRoadPic : public DGraphObjectPic {
 public:
  explicit DRoadPic(DOwnerPic* owner = nullptr) : DGraphObjectPic(owner), roadProp(0, 0) {}
  // Takes the set fields of prop.
  explicit DRoadPic(DRoadProp& prop);
  DRoadPic(const DRoadPic& other) = default;

  // The point lies on this conductor's copper in that layer.
  virtual bool IsPointOnRoad(DPoint point, DIntProp<short> layer) = 0;
  // A pad at the point with that side mask is reached by this conductor.
  virtual bool IsPinOnRoad(DPoint point, DIntProp<char> sides) = 0;
  // Selects this conductor when it is linked to the segment.
  virtual void AccumLinked(DPoint a, DPoint b, DIntProp<short> layer, DSelectorPic& set) = 0;

  // The 6 bytes of the conductor group, raw.
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  bool IsEditable() override;
  bool GetInfo(DPoint point, NCommon::NString& text, bool detail) override;

  DPlateNetPic* GetNet();
  DPlatePic* GetPlate();
  const char* GetNetName();

  DRoadProp roadProp;

 protected:
  // A trace layer of the table whose sides share a bit with the pad's side mask.
  bool IsLayerOfSides(DIntProp<char> sides);
  // 0 missed (or not editable), 1 hit, 2 hit and selected.
  int HitAnswer(bool hit);
};

#endif
