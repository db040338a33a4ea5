// DPrtPic: a part package (also a pad stack) of the project library: its
// drawing, its pads and its designator text.
#ifndef KOVREL_DPRTPIC_H
#define KOVREL_DPRTPIC_H

#include <cstdint>

#include "dgraphtoppic.h"
#include "didentpic.h"
#include "dvector.h"

class DPrtPinPic;

class KOV_EXPORT DPrtPic : public DGraphTopPic {
 public:
  enum { childClasses = 0x800703, block10Size = 16 };

  explicit DPrtPic(DOwnerPic* owner = nullptr);
  DPrtPic(const char* name, const char* param);
  ~DPrtPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  // Owner records, and the part's own fields that SetFromPattern journals.
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Graphics, then pins, then the designator.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  // Replaces the drawing and pads by copies of the pattern's (journaled).
  void SetFromPattern(DPrtPic* pattern);
  // Refreshes the placements of this part on the project's boards.
  void UpdateImp();

  int32_t reserved;
  DVector<DGraphObjectPic> graphics;
  DVector<DPrtPinPic> pins;
  DIdentPic ident;
};

#endif
