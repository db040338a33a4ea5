// DSheetPic: a schematic sheet.
#ifndef KOVREL_DSHEETPIC_H
#define KOVREL_DSHEETPIC_H

#include "NString.h"
#include "dgraphtoppic.h"
#include "dvector.h"

class DGraphObjectPic;
class DSymImpPic;
class DSheetNetPic;
class DAreaPic;
class DPlatePic;

class KOV_EXPORT DSheetPic : public DGraphTopPic {
 public:
  enum { childClasses = 0x8806083 };

  explicit DSheetPic(DOwnerPic* owner = nullptr);
  ~DSheetPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Graphics, placed symbols, nets, areas.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  DSheetNetPic* GetNet(const char* name);
  DSheetNetPic* CreateNet(const char* name);
  bool GetNetFromPoint(DPoint point, NCommon::NConstString<8>& net);
  void NetWirePlace(DPoint start, DPoint end, const char* net);
  void NetWireDelete(DPoint start, DPoint end, const char* net);
  DPlatePic* GetPlate(DPoint point);

  int32_t sheetNumber;
  DVector<DGraphObjectPic> graphics;
  DVector<DSymImpPic> symbols;
  DVector<DSheetNetPic> nets;
  DVector<DAreaPic> areas;
};

#endif
