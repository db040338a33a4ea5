// DPlateNetPic: a net of a board, owning its conductors.
#ifndef KOVREL_DPLATENETPIC_H
#define KOVREL_DPLATENETPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "downerpic.h"
#include "dvector.h"

class DRoadPic;
class DPrtImpPic;
class DSelectorPic;
class DContext;

// A pad of a placed part that belongs to the net.
struct KOV_EXPORT DNetPinPoint {
  DPrtImpPic* part;
  int32_t pin;
  uint8_t spare;

  DNetPinPoint() : part(nullptr), pin(0), spare(0) {}
};

class KOV_EXPORT DPlateNetPic : public DOwnerPic {
 public:
  explicit DPlateNetPic(DOwnerPic* owner = nullptr);
  explicit DPlateNetPic(const char* name);
  ~DPlateNetPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  // Traces, copper polygons and vias only.
  void Insert(DBasePic* object) override;
  // A net left with neither roads nor pin points destroys itself.
  void Remove(DBasePic* object) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;

  void InsertPinPoint(DPrtImpPic* part, int pin);
  void DrawRatNet(DContext& context);

  NCommon::NConstString<8> name;
  DVector<DRoadPic> roads;
  NCommon::NVector<DNetPinPoint> pinPoints;
  // The set through which a placed part last picked the net; null when none.
  DSelectorPic* selector;
};

#endif
