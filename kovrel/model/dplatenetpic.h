// DPlateNetPic: a net of a board, owning its conductors and listing its pins.
#ifndef KOVREL_DPLATENETPIC_H
#define KOVREL_DPLATENETPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "downerpic.h"
#include "dprop.h"
#include "dvector.h"

class DRoadPic;
class DPrtImpPic;
class DSelectorPic;
class DContext;

// A pin record of a placed part that belongs to the net. Stored field by
// field: the part as a stream reference, never as an address.
struct KOV_EXPORT DNetPinPoint {
  DPrtImpPic* part;
  int32_t pin;
  uint8_t spare;

  DNetPinPoint() : part(nullptr), pin(0), spare(0) {}
  DNetPinPoint(DPrtImpPic* part, int pin) : part(part), pin(pin), spare(0) {}
  void Write(DStream& stream);
  void Read(DStream& stream);
  // Board position and pad side mask of the pin record; the index must be valid.
  DPoint GetPoint();
  DIntProp<char> GetSide();
  // The part is set and the index names one of its pin records.
  bool IsValid() const;
};

class KOV_EXPORT DPlateNetPic : public DOwnerPic {
 public:
  enum { nameSize = 8 };

  explicit DPlateNetPic(DOwnerPic* owner = nullptr);
  // The name is cut to 7 characters.
  explicit DPlateNetPic(const char* name);
  ~DPlateNetPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  // Its roads from the last to the first, then the net itself, once.
  void Destroy() override;
  void Attach() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // Traces, copper polygons and vias only.
  void Insert(DBasePic* object) override;
  // A net left with neither roads nor pin points destroys itself.
  void Remove(DBasePic* object) override;
  // An undone removal puts the object back where it stood.
  void Restore(DUndo* undo) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;

  int FindPinPoint(DPrtImpPic* part, int pin);
  void InsertPinPoint(DPrtImpPic* part, int pin);
  // A net left with neither pin points nor roads destroys itself.
  void DeletePinPoint(DPrtImpPic* part, int pin);
  // Every pin point of the part; an emptied net destroys itself.
  void DeletePinPointsOf(DPrtImpPic* part);
  // Gives every road to the board's net of that name, made when there is none.
  void MoveTo(const char* name);
  // Lines joining the pins that no road reaches.
  void DrawRatNet(DContext& context);

  // While true (a project's load, its layer table merged before its tree), a
  // net renumbers its roads' layers as it reads them, while they are at hand.
  static bool renumberOnRead;

  NCommon::NConstString<nameSize> name;
  DVector<DRoadPic> roads;
  NCommon::NVector<DNetPinPoint> pinPoints;
  // The set through which a placed part last picked the net; null when none.
  DSelectorPic* selector;

 private:
  bool IsEmpty() const { return roads.Count() == 0 && pinPoints.Count() == 0; }
  // Pin points of a version-10 net: the board's connected pins of its name.
  void CollectPinPoints10();
  // A pin record of a part on this net's board, connected to this net.
  bool IsOwnConnectedPin(const DNetPinPoint& pp) const;

  // While Destroy takes the roads away, their removal does not destroy the net again.
  uint8_t destroying;
};

#endif
