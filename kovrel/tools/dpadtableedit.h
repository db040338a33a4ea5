// DPadTableEdit: the edits of a board's pad table that its editor offers. Every
// stored pad holds one use of its part; a pad given up returns that use. The
// table is no journalled object: the edits take effect at once, without undo.
#ifndef KOVREL_TOOLS_DPADTABLEEDIT_H
#define KOVREL_TOOLS_DPADTABLEEDIT_H

#include "KovObj.h"

class KOV_EXPORT DPadTableEdit {
 public:
  enum Result { stored, duplicateType, padNotFound };

  // A missing board throws {98, "wdpadstack"}.
  explicit DPadTableEdit(DPlatePic* board);

  // A pin type another entry has (the edited one included) is refused;
  // -1 and -2 are ignored.
  Result SetType(int entry, const char* text);
  // An empty name leaves the entry without a pad; else the project's part of
  // that name.
  Result SetPad(int entry, const char* name);
  // The part (brought into the board's project) as the entry's pad.
  void ChoosePad(int entry, DPrtPic* part);
  void Append();
  void Remove(int entry);
  void Sort();
  // An entry for each pin type the placed parts use that the table lacks.
  void AccumUsed();
  // Each entry takes the pad the other board's table has for its pin type.
  void TakeFrom(DPlatePic& other);

  DPlatePic* board;
  DPadTable& table;

 private:
  void Store(DPadAssotiation& entry, DPrtPic* pad);
};

#endif
