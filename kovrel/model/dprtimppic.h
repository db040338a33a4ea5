// DPrtImpPic: a part placed on a board; its sections are placed symbols.
#ifndef KOVREL_DPRTIMPPIC_H
#define KOVREL_DPRTIMPPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgraphobjectpic.h"
#include "dparam.h"
#include "dprop.h"

class DPrtPic;
class DSymImpPic;
class DNetListPic;
class DPlateNetPic;
class DPlatePic;

#pragma pack(push, 1)
// The stored 44 bytes of a pin record: the last 4 carry no meaning in a file.
struct KOV_EXPORT DPrtImpPinData {
  char number[8];
  char name[8];
  char net[8];
  DPoint position;
  DPrtPinProp padProp;
  uint8_t connected;
  uint8_t padSlot[4];
};
#pragma pack(pop)
static_assert(sizeof(DPrtImpPinData) == 44, "stored pin record");

// One pad of a placed part; the pad shape is run-time state, never stored.
struct KOV_EXPORT DPrtImpPin : DPrtImpPinData {
  DPrtPic* pad;

  DPrtImpPin();
  void Connect(const char* net);
  void Disconnect();
  void Draw(DContext& context, DAngle angle, DIntProp<char> mirror, DIntProp<char> side);
};

// Pin records hold no pointer into themselves: vectors may move them bytewise.
template <>
struct NCommon::NBitwiseMovable<DPrtImpPin> : std::true_type {};

class KOV_EXPORT DPrtImpPic : public DGraphObjectPic {
 public:
  enum { componentSize = 32 };

  explicit DPrtImpPic(DOwnerPic* owner = nullptr);
  DPrtImpPic(DPoint position, DPrtImpProp& prop, DPrtPic* part, int reserved);
  ~DPrtImpPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;

  bool Insert(DSymImpPic* section);
  void Remove(DSymImpPic* section);
  void GetIdentProp(DProp& prop);
  void SetIdentProp(DProp& prop);
  void MoveIdent(DPoint offset);
  void PinConnect(int pin, const char* net);
  void PinDisconnect(int pin);
  void SelectNets(DSelectorPic& set);
  void DrawOffNet(DContext& context, DPlateNetPic* net);
  DSymImpPic* GetLowerSection();
  void LinkNetList(DNetListPic* block);
  DPlatePic* GetPlate();

  DPoint position;
  DPrtImpProp placement;
  DTextProp identProp;
  NCommon::NConstString<3> prefix;
  DRect overRect;
  int32_t identNumber;
  int32_t sectionCapacity;
  int32_t sectionCount;
  char component[componentSize];
  int32_t netListUses;
  uint8_t keep;
  // One use of it is held.
  DPrtPic* part;
  // sectionCapacity entries, the first sectionCount attached.
  DSymImpPic** sections;
  NCommon::NVector<DPrtImpPin> pins;
  DParam param;
  int32_t spare[2];
  DNetListPic* netList;
  uint8_t placementMark;
};

#endif
