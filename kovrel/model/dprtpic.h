// DPrtPic: a part package (also a pad stack) of the project library.
#ifndef KOVREL_DPRTPIC_H
#define KOVREL_DPRTPIC_H

#include <cstdint>

#include "dgraphtoppic.h"
#include "didentpic.h"
#include "dvector.h"

class DPrtPinPic;

class KOV_EXPORT DPrtPic : public DGraphTopPic {
 public:
  enum { childClasses = 0x800703 };

  explicit DPrtPic(DOwnerPic* owner = nullptr);
  DPrtPic(const char* name, const char* param);
  ~DPrtPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  DBasePic* Copy() override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Graphics, then pins, then the designator.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  void UpdateImp();

  int32_t reserved;
  DVector<DGraphObjectPic> graphics;
  DVector<DPrtPinPic> pins;
  DIdentPic ident;
};

#endif
