// WDGrid: the grid of a graphic window (dialog 50): its step in user units, the
// profile's show and snap flags and its five recent grids.
#ifndef KOVREL_WDGRID_H
#define KOVREL_WDGRID_H

#include "NDialog.h"
#include "dgeometry.h"
#include "userconfig.h"

class WDGrid : public NDialog {
 public:
  enum { resourceId = 50, xId = 420, yId = 438, listId = 504, showId = 452, snapId = 455 };

  // shell: the profile's block; null takes the current profile's (none: the
  // flags and recent grids of this dialog only).
  WDGrid(DPoint* grid, double unitFactor, UserShellConfig* shell = nullptr);

  void InitDialog() override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDGrid"; }

  DPoint* grid;
  double unitFactor;
  UserShellConfig* shell;
  UserGridStep ownGrids[UserShellConfig::gridCount];
  UserGridStep* grids;
  bool show, snap;
  NControl x, y;
  NListBoxControl list;
  NCheckControl showCheck, snapCheck;
  static const char* const refusal;
};

#endif
