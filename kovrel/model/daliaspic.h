// DAliasPic: a component page pairing a symbol with a part package.
#ifndef KOVREL_DALIASPIC_H
#define KOVREL_DALIASPIC_H

#include "dcontainerpic.h"

class DSymbolPic;
class DPrtPic;

class KOV_EXPORT DAliasPic : public DContainerPic {
 public:
  explicit DAliasPic(DOwnerPic* owner = nullptr);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  // No children.
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  // A use of each is held; null when not set.
  DSymbolPic* symbol;
  DPrtPic* prt;
};

#endif
