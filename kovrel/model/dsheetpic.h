// DSheetPic: one page of the schematic: free graphics, placed symbols, sheet
// nets and board areas, each in its own vector.
#ifndef KOVREL_DSHEETPIC_H
#define KOVREL_DSHEETPIC_H

#include <cstdint>
#include <memory>
#include <vector>

#include "NString.h"
#include "dgraphtoppic.h"
#include "dvector.h"

class DGraphObjectPic;
class DSymImpPic;
class DSheetNetPic;
class DAreaPic;
class DPlatePic;
class DSelectorPic;
class DSheetIndex;

class KOV_EXPORT DSheetPic : public DGraphTopPic {
 public:
  enum { childClasses = 0x8806083 };

  explicit DSheetPic(DOwnerPic* owner = nullptr);
  DSheetPic(const char* name, const char* param);
  ~DSheetPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // A sheet is not duplicated: null.
  DBasePic* Copy() override;
  // Wires and labels enter through a net, never here.
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Graphics, placed symbols, nets, areas.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  // Names are compared exactly, cut to 7 characters.
  DSheetNetPic* GetNet(const char* name);
  // The net of that name, made and inserted (journaled) when there is none.
  DSheetNetPic* CreateNet(const char* name);
  // The first wiring object that names a net at the point; the name stays when none does.
  bool GetNetFromPoint(DPoint point, NCommon::NConstString<8>& net);
  void NetWirePlace(DPoint a, DPoint b, const char* net);
  void NetWireDelete(DPoint a, DPoint b, const char* net);
  // Every pin on a-b asks the sheet again for its net (a wire's segment changed under it).
  void NetWireRetest(DPoint a, DPoint b);
  void AccumLinked(DPoint a, DPoint b, DSelectorPic& set);
  // The board of the first area holding the point, else the default board,
  // which is created in the project on first use.
  DPlatePic* GetPlate(DPoint point);
  int GetPlateIndex(DPoint point);

  // The types kept among the free graphics.
  static bool IsGraphicsType(int type);

  // From this many placed symbols on, nets are looked up through an index of
  // the sheet (built at the first lookup); smaller sheets are walked.
  static int indexFrom;
  // A placed symbol or wire of this sheet came or moved: the index follows.
  void Reindex(DBasePic* object);
  void Unindex(DBasePic* object);

  static const char* const defaultBoard;

  int32_t sheetNumber;
  DVector<DGraphObjectPic> graphics;
  DVector<DSymImpPic> symbols;
  DVector<DSheetNetPic> nets;
  DVector<DAreaPic> areas;

 private:
  bool GetNetFromPointByWalk(DPoint point, NCommon::NConstString<8>& net);
  // The placed symbols that may have a pin on a-b, in sheet order; false when
  // the sheet is walked instead.
  bool SymbolsNear(DPoint a, DPoint b, std::vector<uint32_t>& out);
  // Null until a lookup needs it; not part of the stored sheet.
  std::unique_ptr<DSheetIndex> index;
};

#endif
