// DSheetNetPic: a net of a sheet, owning its wires and net-name labels.
#ifndef KOVREL_DSHEETNETPIC_H
#define KOVREL_DSHEETNETPIC_H

#include "NString.h"
#include "downerpic.h"
#include "dvector.h"

class DGraphObjectPic;
class DSheetPic;

class KOV_EXPORT DSheetNetPic : public DOwnerPic {
 public:
  explicit DSheetNetPic(DOwnerPic* owner = nullptr);
  explicit DSheetNetPic(const char* name);
  ~DSheetNetPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  // Wires and labels only.
  void Insert(DBasePic* object) override;
  // A net left without children destroys itself.
  void Remove(DBasePic* object) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;

  void Rename(const char* name);
  void Utilise();
  DSheetPic* GetSheet();

  NCommon::NConstString<8> name;
  DVector<DGraphObjectPic> children;
};

#endif
