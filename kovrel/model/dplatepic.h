// DPlatePic: a printed-circuit board with its placed parts, nets and pad table.
#ifndef KOVREL_DPLATEPIC_H
#define KOVREL_DPLATEPIC_H

#include <cstdint>

#include <memory>
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgraphtoppic.h"
#include "dprop.h"
#include "dvector.h"

class DGraphObjectPic;
class DPrtPic;
class DPrtImpPic;
class DPlateNetPic;

// A pin type and the pad stack the board uses for it; the table holds one use
// of the pad. Stored field by field: the pad as a stream reference.
struct KOV_EXPORT DPadAssotiation {
  int32_t pinType;
  DPrtPic* pad;

  DPadAssotiation() : pinType(-1), pad(nullptr) {}
  void Write(DStream& stream);
  // A reference that is not a part reads as no pad.
  void Read(DStream& stream);
};

class KOV_EXPORT DPadTable : public NCommon::NVector<DPadAssotiation> {
 public:
  DPadTable(int size = 10, int delta = 10) : NCommon::NVector<DPadAssotiation>(size, delta) {}
  // Index of the first entry of that pin type, -1 when none.
  int Find(int pinType) const;
};

class KOV_EXPORT DPlatePic : public DGraphTopPic {
 public:
  enum { childClasses = 0x10801003 };
  // Automatic placement: rows up to this width, positions on this grid.
  enum { stripWidth = 60000, placeGrid = 2500 };
  // The journal record of the strip, beside the owner's insertions and removals.
  enum { undoStrip = undoOwnerOps };
  explicit DPlatePic(DOwnerPic* owner = nullptr);
  DPlatePic(const char* name, const char* param);
  ~DPlatePic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  // Boards are not copied: null.
  DBasePic* Copy() override;
  // The sheet areas naming this board let go of it first (journaled).
  void Destroy() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Also puts a placed part back at its place in the list (the order decides
  // which part a symbol joins).
  void Restore(DUndo* undo) override;
  void JournalStrip();
  // Nets of one name become the first of them; nets left with neither roads nor
  // pin points go.
  void JoinNets();
  // The same for the nets of these serials only, in this order.
  void JoinNets(const NCommon::NVector<uint32_t>& serials);
  // Graphics, then parts, then nets.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  // The undo record of the pad table (SavePadTable).
  enum { undoPadTable = undoOwnerOps + 1 };
  // Journals the pad table into the open action before a change of it: undo
  // then takes the entries back before it takes out a pad stack they name.
  void SavePadTable();
  // Pads enabled := enable; parts and vias take their pads from the own table.
  void ConnectPads(bool enable);
  // Rebuilds the own table from the pin types in use, without pads.
  void AccumUsedPads();
  // Appends each pin type of the parts and vias that the table lacks.
  void AccumUsedPads(DPadTable& table);
  DPrtImpPic* FindCompById(const char* ident);
  DPlateNetPic* GetNet(const char* name);
  // The own table's pad of the type, else the library's (fetched once).
  DPrtPic* GetPad(DIntProp<int> type);
  // A placement of the part that can take another section, else a new one
  // placed on the strip.
  DPrtImpPic* GetCompPart(DPrtPic* part, const char* component, int sections);

  // The pad table of the pad-set library's board; null until the shell sets it.
  static DPadTable* altPadSource;
  // Boards with at least this many nets find a net by name through an index.
  static int netIndexFrom;

  DRect strip;
  int32_t boardNumber;
  uint8_t padsEnabled;
  DVector<DGraphObjectPic> graphics;
  DVector<DPrtImpPic> parts;
  DVector<DPlateNetPic> nets;
  DPadTable padTable;
  int32_t spare;

 private:
  struct NetIndex;

  void Read10(DStream& stream);
  void ReadGraphics(DStream& stream);
  DPlateNetPic* GetNetByWalk(const char* name);
  void RestorePadTable(DUndo& undo);

  // Name -> first net of that name; built on the first lookup, kept by Insert and Remove.
  std::unique_ptr<NetIndex> netIndex;
};

#endif
