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
  delete fragment;
  fragment = nullptr;
  part = nullptr;
  for (;;) {
    DContainerPic* chosen = BrowseOnce(*this, window, otPrt, otPlate);
    if (!chosen) return false;
    if (auto* chosenPart = dynamic_cast<DPrtPic*>(chosen)) {
      // A part of another project is used through this project's own.
      DProjectPic* own = document ? document->GetProject() : nullptr;
      part = own && chosenPart->GetProject() != own ? NCHECKCAST(DPrtPic, own->CheckPresent(chosenPart)) : chosenPart;
      return true;
    }
    if (auto* board = dynamic_cast<DPlatePic*>(chosen)) {
      auto* all = new DSelectorPic(false);
      SelectAllIterator select(*all);
      select(board);
      fragment = all;
      return true;
    }
    BrowseRefusal(window, "Выбранный Вами объект не подходит для вставки в лист схемы!");
  }
}
