// DSymImpPic: a symbol placed on a sheet, one section of a placed part; its
// pins carry the sheet nets over to the part's pins on the board.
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
class DSheetPic;
struct DNetListItem;

#pragma pack(push, 1)
// One pin of a placed symbol: 23 bytes, stored field by field.
struct KOV_EXPORT DSymImpPin {
  enum { storedSize = 23 };

  int16_t layer;
  // Pin index of the linked placed part, -1 when none.
  int32_t partPin;
  DPoint point;
  NCommon::NConstString<8> net;
  uint8_t connected;

  DSymImpPin() : layer(0), partPin(-1), connected(0) {}

  // Whether the part pin index names a pin of that part (a stale or stored
  // index may not).
  bool IsLinked(DPrtImpPic* part) const;
  void Connect(DPoint a, DPoint b, const NCommon::NConstString<8>& name, DPrtImpPic* part);
  void Disconnect(DPoint a, DPoint b, const NCommon::NConstString<8>& name, DPrtImpPic* part);
  void Ucom(DPrtImpPic* part);
  // The part pin follows the own state; the own flag stays.
  void IfDisconnect(DPrtImpPic* part);
  void IfConnect(DPrtImpPic* part);
  void ConnectTest(DSheetPic& sheet, DPrtImpPic* part);
  void PrepareMove(DSheetPic& sheet, DSelectorPic& set);
  void Draw(DContext& context);

  void Write(NCommon::NFile& f) const;
  void Read(NCommon::NFile& f);
};
#pragma pack(pop)
static_assert(sizeof(DSymImpPin) == 23, "stored pin record");

// The extent of a library drawing as placed (corners through to, normalised);
// false when the drawing has no graphics.
template <class Graphics, class Convert>
bool DPlacedExtent(Graphics& graphics, Convert to, DRect& out) {
  DRect rect = DRect::UnionStart();
  bool any = false;
  for (DGraphObjectPic* g : graphics) {
    rect.Grow(g->GetOverRect());
    any = true;
  }
  if (!any) return false;
  out = DRect(to(rect.LeftBottom()), to(rect.RightTop()));
  out.Norm();
  return true;
}

class KOV_EXPORT DSymImpPic : public DWiringPic {
 public:
  enum { blockSize = 101, block10Size = 127, pin10Size = 28, componentSize = 32 };

  explicit DSymImpPic(DOwnerPic* owner = nullptr);
  DSymImpPic(DPoint point, DSymImpProp& prop, const char* component, DSymbolPic* symbol, DPrtPic* part,
             const char* param);
  // Use counts and links make a plain copy wrong: Copy builds a new one.
  DSymImpPic(const DSymImpPic&) = delete;
  DSymImpPic& operator=(const DSymImpPic&) = delete;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  void Destroy() override;
  void Attach() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  void CorrectFonts() override;
  bool CanDelFont(int font) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool GetInfo(DPoint point, NCommon::NString& text, bool listItem) override;
  bool SnapPoint(DSnapInfo& snap) override;
  void PrepareMove() override;
  void MoveComplete(DPoint grid) override;
  bool GetNetOnPoint(DPoint point, NCommon::NConstString<8>& net) override;

  // Links.
  // Leaving the sheet (its Remove calls it): unlinks and drops the uses that
  // Attach took; nothing when they are not held.
  void Detach();
  void ConnectToComp(DPrtImpPic* part);
  void LinkPrt(DPrtImpPic* part, int section);
  // The part pin that pin i of this section takes on the part by its number, -1 for none.
  int PartPinFor(DPrtImpPic* part, int section, int i) const;
  void UnLinkPrt();
  void ReplacePrt(DPrtPic* part);
  void SetAliasName(const char* name);
  bool CheckPrtImp(int key, DPrtImpPic* part);
  void UpdateImp(DSymbolPic* s);
  DSheetPic* GetSheet();

  // Pins.
  void CreatePins();
  void GetPinInfo();
  void UcomAllPins();
  void UcomPin(DPoint point);
  void NetWirePlace(DPoint a, DPoint b, const char* net);
  void NetWireDelete(DPoint a, DPoint b, const char* net);
  // Every pin on a-b: ConnectTest.
  void NetWireRetest(DPoint a, DPoint b);
  void AccumLinked(DPoint a, DPoint b, DSelectorPic& set);

  // Designator and texts.
  void GetIdent(NCommon::NString& text);
  void GetIdentInfo(NCommon::NConstString<3>& prefix, int& number, int& section);
  void SetIdentInfo(const char* prefix, int number, int section);
  // Takes the look and prefix of the symbol's identifier.
  void GetIdentInfo();
  void MoveIdent(DPoint offset);
  void SetIdentProp(DProp& prop);
  void GetIdentProp(DProp& prop);
  void GetRenumSect(DPoint& point, int& sheet, NCommon::NConstString<3>& prefix);
  bool GetListItem(NCommon::NString& text);
  void AutoNet(NCommon::NVector<DNetListItem>& rows);
  void CalcOverRect();

  int32_t reserved;
  int32_t sectionIndex;
  int32_t subNumber;
  int32_t identNumber;
  NCommon::NConstString<componentSize> component;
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
  // The uses of symbol and package are held (taken by Attach or stored in the file).
  uint8_t attached;

 private:
  // In an undo: the part lists this section and stands on a board. The parts'
  // records give the links back, so the section stays where they put it.
  bool KeepsPartInUndo();
  bool IsMirrored() const { return placement.mirror.value == 1; }
  DPoint ToSheet(DPoint p);
  DPoint FromSheet(DPoint p);
  void WriteBlock(NCommon::NFile& f);
  void ReadBlock(NCommon::NFile& f);
  void Read10(DStream& stream);
};

#endif
