/*
 * Chooses what to insert on a board, either a single part or a whole board taken as a fragment.
 * BrowseObject repeats the browser until an object fits or the user cancels; each new run frees
 * what the refused one left in the fields.
 */
#include "mwprtimp.h"

#include "KovObj.h"
#include "mwbrowsestep.h"
#include "mwselector.h"

WinPrtImpMode::WinPrtImpMode(DViewer* viewer, DOwnerPic* document, NWindow* window)
    : DPrtImpMode(viewer, document), window(window) {}

DCopyIterator* WinPrtImpMode::CreateCopyIterator(DSelectorPic& target, int dx, int dy) {
  return new WinCopyIterator(target, document, window, DPoint(dx, dy));
}

bool WinPrtImpMode::BrowseObject() {
  // The old fragment selects from the earlier document, so it goes before BrowseOnce may delete
  // that document.
  DropPick(*this, part);
  for (;;) {
    DContainerPic* chosen = BrowseOnce(*this, window, otPrt, otPlate);
    if (!chosen) return false;
    if (auto* chosenPart = dynamic_cast<DPrtPic*>(chosen)) {
      // A part of another project is used through this project's own.
      DProjectPic* own = document ? document->GetProject() : nullptr;
      part = own && chosenPart->GetProject() != own ? NCHECKCAST(DPrtPic, own->CheckPresent(chosenPart)) : chosenPart;
      return true;
    }
    if (TakeWhole<DPlatePic>(*this, chosen)) return true;
    BrowseRefusal(window, "Выбранный Вами объект не подходит для вставки в лист схемы!");
  }
}
