/*
 * Edits the part and the parameter text of a symbol through copies: the constructor fills them,
 * the edit controls work on them and CmOk writes them back. Browse keeps its choice in the browse
 * result until CmOk reads it; the result is reset before each new browse and on destruction.
 */
#include "wdsymparam.h"

#include "KovObj.h"
#include "dbhistory.h"
#include "wframeservices.h"

namespace {
const char* PartName(DSymImpPic* symbol) { return symbol && symbol->package ? symbol->package->GetName() : ""; }
}  // namespace

WDSymParam::WDSymParam(DSymImpPic* symbol)
    : NDialog(resourceId), symbol(symbol), partName(PartName(symbol)), paramText(symbol ? symbol->param.Text() : ""),
      partEdit(partId, this, &partName), paramEdit(paramId, this, &paramText) {
  browse.kind = otPrt;
}

WDSymParam::~WDSymParam() { browse.Reset(); }

void WDSymParam::Browse() {
  browse.Reset();
  if (FrameServices::BrowseObjects(this, &browse, FrameServices::BrowserHistory()) != IDOK) return;
  if (DPrtPic* part = dynamic_cast<DPrtPic*>(browse.object)) partEdit.SetText(part->GetName());
}

bool WDSymParam::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == browseId && HIWORD(wParam) == BN_CLICKED) {
    Browse();
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

void WDSymParam::CmOk() {
  StoreControls();
  if (symbol) {
    DPrtPic* chosen = dynamic_cast<DPrtPic*>(browse.object);
    // A typed name alone never replaces the part: an object must have been browsed too, and an
    // unchanged name changes nothing.
    if (symbol->package && !partName.IsEmpty() && !(partName == symbol->package->GetName()) && chosen)
      symbol->ReplacePrt(chosen);
    symbol->param = paramText.Text();
  }
  End(IDOK);
}
