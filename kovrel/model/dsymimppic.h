// DSymImpPic: a symbol placed on a sheet, a section of a placed part.
#ifndef KOVREL_DSYMIMPPIC_H
#define KOVREL_DSYMIMPPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dparam.h"
#include "dprop.h"
#include "dwiringpic.h"

class DPrtImpPic;
class DPrtPic;
class DSymbolPic;
struct DNetListItem;

#pragma pack(push, 1)
// One pin of a placed symbol; stored as it lies.
struct KOV_EXPORT DSymImpPin {
  int16_t layer;
  // Pin index of the linked placed part, -1 when none.
  int32_t partPin;
  DPoint point;
  NCommon::NConstString<8> net;
  uint8_t connected;

  DSymImpPin() : layer(0), partPin(-1), connected(0) {}
};
#pragma pack(pop)
static_assert(sizeof(DSymImpPin) == 23, "stored pin record");

class KOV_EXPORT DSymImpPic : public DWiringPic {
 public:
  explicit DSymImpPic(DOwnerPic* owner = nullptr);
  DSymImpPic(DPoint point, DSymImpProp& prop, const char* component, DSymbolPic* symbol, DPrtPic* part,
             const char* param);
  DSymImpPic(const DSymImpPic& other) = default;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;
  void PrepareMove() override;
  void MoveComplete(DPoint grid) override;
  bool GetNetOnPoint(DPoint point, NCommon::NConstString<8>& net) override;

  void GetIdent(NCommon::NString& text);
  void GetIdentInfo(NCommon::NConstString<3>& prefix, int& number, int& section);
  void SetIdentInfo(const char* prefix, int number, int section);
  void GetListItem(NCommon::NString& text);
  void ReplacePrt(DPrtPic* part);
  void GetIdentProp(DProp& prop);
  void SetIdentProp(DProp& prop);
  void MoveIdent(DPoint offset);
  void UcomPin(DPoint point);
  void AutoNet(NCommon::NVector<DNetListItem>& rows);
  void ConnectToComp(DPrtImpPic* part);
  void UnLinkPrt();
  bool CheckPrtImp(int key, DPrtImpPic* part);

  int32_t reserved;
  int32_t sectionIndex;
  int32_t subNumber;
  int32_t identNumber;
  NCommon::NConstString<32> component;
  DPoint position;
  DSymImpProp placement;
  DTextProp identProp;
  NCommon::NConstString<3> prefix;
  DRect overRect;
  int32_t v10Key;
  // Not owned.
  DPrtImpPic* placedPart;
  // Not owned; a use of each is held.
  DPrtPic* package;
  DSymbolPic* symbol;
  NCommon::NVector<DSymImpPin> pins;
  DParam param;
};

#endif
