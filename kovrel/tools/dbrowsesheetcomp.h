// DBrowseSheetCompMode: the board's placement mode lets the user pick its next
// part on a schematic sheet. A click on a placed symbol whose part lies on that
// board hands the part to the placement mode and ends this mode; the right
// button ends it and the pick. The placement mode is looked up before each
// event: when it has gone, this mode ends too.
#ifndef KOVREL_TOOLS_DBROWSESHEETCOMP_H
#define KOVREL_TOOLS_DBROWSESHEETCOMP_H

#include <cstdint>

#include "dmode.h"

class DPlaceMode;
class DSymImpPic;

class KOV_EXPORT DBrowseSheetCompMode : public DMode {
 public:
  enum { onSymbol = 83, elsewhere = 80 };

  // A null placement mode fails with {39, "mbrowsesheetcomp"}.
  DBrowseSheetCompMode(DViewer* viewer, DOwnerPic* sheet, DPlaceMode* place);

  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  // The window brings the placement mode's board to the front; nothing here.
  virtual void ShowBoard(DPlaceMode* place);

  // The placement mode while it lives; null once it has gone.
  DPlaceMode* Place() const;
  // The symbol under the pointer while it is still on this sheet.
  DSymImpPic* Symbol() const;

  // Held by serial: an undo may take it away.
  uint32_t symbol;

 private:
  // Ends this mode when the placement mode has gone; true then.
  bool Orphaned();

  DPlaceMode* place;
  uint32_t placeRun;
};

#endif
