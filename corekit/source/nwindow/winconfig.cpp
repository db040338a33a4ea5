// The recent-path items of a popup menu.
#include "NConfig.h"
#include "NMenu.h"

void NConfig::AddPathToMenu(NMenu& menu, int firstId) {
  if (!menu.hMenu || firstId <= 0) throw NCommon::NError(0, "NConfig::AddPathToMenu: плохие аргументы");
  int count = paths.Count();
  // Earlier runs may have shown up to max items.
  int shown = count > max ? count : max;
  for (int j = 0; j < shown; ++j) menu.DeleteCommand(firstId + j);
  int n = menu.GetItemCount();
  if (n > 0 && menu.IsSeparator(n - 1)) {
    if (count == 0) menu.DeletePosition(n - 1);
  } else if (count > 0) {
    menu.InsertSeparator(n);
    ++n;
  }
  for (int j = 0; j < count; ++j) menu.InsertItem(n + j, firstId + j, paths[j].Text());
}
