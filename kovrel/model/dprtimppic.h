// DPrtImpPic: a part placed on a board; its sections are placed symbols, and
// their pin connections put its pins into the board nets of the same names.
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
class DPadTable;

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
  enum {
    componentSize = 32,
    blockSize = 103,
    block10Size = 139,
    pinSize = 44,
    // More sections than any component has: a larger count is damage.
    maxSections = 65535
  };

  explicit DPrtImpPic(DOwnerPic* owner = nullptr);
  DPrtImpPic(DPoint position, DPrtImpProp& prop, DPrtPic* part, int reserved);
  DPrtImpPic(const DPrtImpPic&) = delete;
  DPrtImpPic& operator=(const DPrtImpPic&) = delete;
  ~DPrtImpPic() override;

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

  DPlatePic* GetPlate();
  // Leaving the board (its Remove calls it): drops the use of the part that
  // Attach took; nothing when it is not held.
  void Detach();
  // The pin points of the connected pins, in the board's nets of their names
  // (made when missing); on leaving, every pin point of this part on that board
  // goes (an emptied net goes too). The pin records keep their connections.
  void EnterNets();
  void LeaveNets(DPlatePic* board);
  bool CanInsert(DPrtPic* p, const char* name, int sections) const;
  // False only when the placement destroyed itself.
  bool Insert(DSymImpPic* section);
  bool Remove(DSymImpPic* section);
  // With journal, each section's state goes into the open action first, so
  // that undo links it again.
  void UcomAllSections(bool journal = false);
  DSymImpPic* GetLowerSection();
  // Journals what it changes into the open action; true when anything changed.
  bool SetRenumInfo(const char* prefix, int number);

  void GetIdent(NCommon::NString& text);
  void GetIdentInfo();
  void MoveIdent(DPoint offset);
  void SetIdentProp(DProp& prop);
  void GetIdentProp(DProp& prop);
  void Flip();

  int GetPinIndex(const char* number);
  void SetPinName(int pin, const char* name);
  int GetPinFromPoint(DPoint point);
  int CheckPinBound(int pin);
  void PinConnect(int pin, const char* net);
  // Every part pin that a connected pin of an attached section stands for is
  // connected to that pin's net.
  void ConnectSectionPins();
  void PinDisconnect(int pin);

  void CreatePins();
  void GetPinInfo();
  void CalcOverRect();
  void UpdateImp(DPrtPic* p);
  void ConnectPads(bool enable, DPadTable& table);
  void AccumUsedPads(DPadTable& table);
  void LinkNetList(DNetListPic* block);
  void UnLinkNetList(DNetListPic* block);
  void SelectNets(DSelectorPic& set);
  void DrawOffNet(DContext& context, DPlateNetPic* net);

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

  // While a file is read: the sections that named this placement before its
  // record came (its record must list them), and whether the record came.
  NCommon::NPointerVector<DSymImpPic> claims;
  uint8_t recordRead;
  // The use of the part is held (taken by Attach or stored in the file).
  uint8_t attached;

 private:
  // The table, while it is still alive: a stored link need not be one its rows confirm.
  DNetListPic* LiveNetList() const;
  uint32_t netListSerial = 0;
  bool IsMirrored() const;
  DPoint ToBoard(DPoint p);
  DPoint FromBoard(DPoint p);
  void DrawBody(DContext& context, DPlateNetPic* skip);
  void WriteBlock(NCommon::NFile& f);
  void ReadBlock(NCommon::NFile& f);
  void Read10(DStream& stream);
  void AllocSections(int capacity, const char* error);
  // Pin positions from the part's pads, without rebuilding the pin records.
  void PlacePins();
  // Journal records: the placement (0), with every pin record (1), with the
  // connection of one pin (2), or with the list of sections (3).
  void JournalState(int32_t kind, int pin = -1);
  void JournalPin(int pin);
  void JournalSections() { JournalState(3); }
  void RestorePin(DUndo* undo);
  void RestoreSections(DUndo* undo);
  // Takes a section out of the list alone: no journal, no unlinking.
  void DropSection(DSymImpPic* section);
};

#endif
