/*
 * Fills the list with the layers its kind admits and keeps each layer's number as item data, so a
 * layer is found by number, not by place.
 */
#include "wclayercontrol.h"

#include "dlayermanager.h"

void WCLayerControl::Load() {
  // Read before the reset, which drops the selection along with the entries.
  int kept = GetSelected();
  Send(CB_RESETCONTENT);
  if (!traceOnly) AddEntry("Не определен", -1);
  DLayerManager& man = DLayerManager::man;
  for (int i = 0; i < man.Count(); ++i) {
    const DLayer* layer = man.GetLayer(i);
    if (!(layer->state & DLayer::active)) continue;
    if (traceOnly && layer->GetKind() == 0) continue;
    AddEntry(layer->name, i);
  }
  if (traceOnly) {
    int i = Find(kept);
    if (i >= 0) Send(CB_SETCURSEL, i);
  } else {
    Select(kept);
  }
}

int WCLayerControl::Find(int layer) {
  int count = GetCount();
  for (int i = 0; i < count; ++i)
    if (static_cast<int>(Send(CB_GETITEMDATA, i)) == layer) return i;
  return -1;
}

void WCLayerControl::Select(int layer) {
  int i = Find(layer < 0 && !traceOnly ? -1 : layer);
  if (i < 0) {
    if (traceOnly) return;  // the selection stays
    // In the full list a layer without an entry, such as an inactive one, falls to entry 1, the
    // first active layer.
    i = layer < 0 ? 0 : 1;
  }
  Send(CB_SETCURSEL, i);
}

int WCLayerControl::GetSelected() {
  int i = GetCurSel();
  return i < 0 ? -1 : static_cast<int>(Send(CB_GETITEMDATA, i));
}
