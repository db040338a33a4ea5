/*
 * Edits a grid step in units of unitFactor and converts it to world units on OK. The recent steps
 * come from the shell settings, the caller's or else the current profile's; with neither, the
 * dialog works on its own array, and a step pushed there goes when the dialog does. Choosing a
 * recent step only fills X and Y.
 */
#include "wdgrid.h"

#include "drecentgrids.h"

const char* const WDGrid::refusal = "Шаг сетки должен быть положительным числом!";

WDGrid::WDGrid(DPoint* grid, double unitFactor, UserShellConfig* shell)
    : NDialog(resourceId), grid(grid), unitFactor(unitFactor), shell(shell                 ? shell
                                                                     : UserConfig::current ? &UserConfig::current->shell
                                                                                           : nullptr),
      grids(ownGrids), show(false), snap(false), x(xId, this), y(yId, this), list(listId, this, nullptr),
      showCheck(showId, this, &show), snapCheck(snapId, this, &snap) {
  for (UserGridStep& g : ownGrids) g = {-1, -1};
  if (this->shell) {
    grids = this->shell->grids;
    show = this->shell->showGrid != 0;
    snap = this->shell->snapToGrid != 0;
  }
}

void WDGrid::InitDialog() {
  NDialog::InitDialog();
  x.SetFloat(grid->x / unitFactor);
  y.SetFloat(grid->y / unitFactor);
  // The item data is the entry's place, so a hole in a loaded profile does no harm.
  int at[DRecentGrids::count];
  int n = DRecentGrids(grids).Listed(at);
  for (int i = 0; i < n; ++i) {
    NCommon::NString text = DRecentGrids::Text(grids[at[i]]);
    LRESULT item = list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.Text()));
    list.Send(LB_SETITEMDATA, item, at[i]);
  }
}

void WDGrid::ControlCommand(NControl* control, int code, long) {
  if (control != &list || code != LBN_SELCHANGE) return;
  LRESULT item = list.Send(LB_GETCURSEL);
  if (item < 0) return;
  // The place in grids, not the list row: with places 0 and 2 filled, the second entry added
  // carries 2.
  LRESULT at = list.Send(LB_GETITEMDATA, item);
  if (at < 0 || at >= DRecentGrids::count) return;
  x.SetFloat(grids[at].x);
  y.SetFloat(grids[at].y);
}

// A step of 0 would reach the divisions of snapping and copying.
void WDGrid::CmOk() {
  double gx = x.GetFloat(), gy = y.GetFloat();
  int32_t wx = 0, wy = 0;
  // Both steps are converted before anything is written, so a refusal leaves the grid and the
  // recent list as they were and the dialog open.
  if (!DRecentGrids::ToWorld(gx, unitFactor, wx) || !DRecentGrids::ToWorld(gy, unitFactor, wy)) {
    MessageBoxA(GetHWND(), refusal, "Ошибка!", MB_OK);
    return;
  }
  DRecentGrids(grids).Push(gx, gy);
  grid->x = wx;
  grid->y = wy;
  NDialog::CmOk();
  // show and snap belong to the check boxes, and nothing before NDialog::CmOk here moves their
  // state over, so the copy comes after it.
  if (shell) {
    shell->showGrid = show ? 1 : 0;
    shell->snapToGrid = snap ? 1 : 0;
  }
}
