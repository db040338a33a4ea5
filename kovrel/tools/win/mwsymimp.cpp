/*
 * Chooses what to insert on a sheet, either a component or everything on another sheet as a
 * fragment. BrowseObject loops until a choice is accepted and returns false on cancel, with
 * component and fragment both null.
 */
#include "mwsymimp.h"

#include "KovObj.h"
#include "mwbrowsestep.h"
#include "mwselector.h"

using NCommon::NError;

WinSymImpMode::WinSymImpMode(DViewer* viewer, DOwnerPic* document, NWindow* window)
    : DSymImpMode(viewer, document), window(window) {}

DCopyIterator* WinSymImpMode::CreateCopyIterator(DSelectorPic& target, int dx, int dy) {
  return new WinCopyIterator(target, document, window, DPoint(dx, dy));
}

bool WinSymImpMode::BrowseObject() {
  DropPick(*this, component);
  for (;;) {
    DContainerPic* chosen = BrowseOnce(*this, window, otAlias, otSheet);
    if (!chosen) return false;
    if (auto* alias = dynamic_cast<DAliasPic*>(chosen)) {
      // A missing symbol refuses the component and reopens the browser, while a missing prt below
      // only brings a warning and the component is taken.
      if (!alias->symbol) {
        BrowseRefusal(window, "В компоненте не задан символ. Выбери другой компонент.");
        continue;
      }
      if (!alias->prt)
        BrowseRefusal(window, "В компоненте не задан корпус! Рекомендуем выбрать другой компонент.", "Внимание!");
      component = alias;
      return true;
    }
    if (TakeWhole<DSheetPic>(*this, chosen)) return true;
    BrowseRefusal(window, "Выбранный Вами объект не подходит для вставки в лист схемы!");
  }
}
