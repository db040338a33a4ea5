// DSymbolPic: a schematic symbol of the project library.
#ifndef KOVREL_DSYMBOLPIC_H
#define KOVREL_DSYMBOLPIC_H

#include "dgraphtoppic.h"
#include "didentpic.h"
#include "dvector.h"

class DSymPinPic;

class KOV_EXPORT DSymbolPic : public DGraphTopPic {
 public:
  enum { childClasses = 0x80001F };

  explicit DSymbolPic(DOwnerPic* owner = nullptr);
  ~DSymbolPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Graphics, then pins, then the identifier.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  void SetNumSection(int n);
  // i when it names a pin, else it fails.
  int CheckPinIndex(int i);
  void UpdateImp();

  int32_t sectionCount;
  DVector<DGraphObjectPic> graphics;
  // The index in this vector is the pin index of placed symbols.
  DVector<DSymPinPic> pins;
  DIdentPic ident;
};

#endif
