// DSymbolPic: a schematic symbol of the project library: its drawing, its pins
// (one number per section each) and its designator template.
#ifndef KOVREL_DSYMBOLPIC_H
#define KOVREL_DSYMBOLPIC_H

#include <cstdint>

#include "dgraphtoppic.h"
#include "didentpic.h"
#include "dvector.h"

class DSymPinPic;

class KOV_EXPORT DSymbolPic : public DGraphTopPic {
 public:
  enum { childClasses = 0x80001F, block10Size = 28 };

  explicit DSymbolPic(DOwnerPic* owner = nullptr);
  DSymbolPic(const char* name, const char* param);
  ~DSymbolPic() override;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  // Owner records, and the symbol's own fields that SetFromPattern journals.
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Insert(DBasePic* object) override;
  void Remove(DBasePic* object) override;
  // Graphics, then pins, then the identifier.
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  unsigned GetChildClasses() override;

  // Every pin keeps n numbers; then the section count is n.
  void SetNumSection(int n);
  // i when it names a pin, else it fails.
  int CheckPinIndex(int i) const;
  // Replaces the drawing and pins by copies of the pattern's (journaled).
  void SetFromPattern(DSymbolPic* pattern);
  // Refreshes the placed symbols of this symbol on the project's sheets.
  void UpdateImp();

  int32_t sectionCount;
  DVector<DGraphObjectPic> graphics;
  // The index in this vector is the pin index of placed symbols.
  DVector<DSymPinPic> pins;
  DIdentPic ident;
};

#endif
