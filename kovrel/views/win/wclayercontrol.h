// WCLayerControl: the layer list of a property bar. "Не определен" (-1) and the
// active layers of the global table; the trace bar's list holds only active
// trace layers and no "Не определен".
#ifndef KOVREL_WCLAYERCONTROL_H
#define KOVREL_WCLAYERCONTROL_H

#include "wccombocontrol.h"

class WCLayerControl : public WCComboControl {
 public:
  WCLayerControl(int id, NDialog* dialog, bool traceOnly = false) : WCComboControl(id, dialog), traceOnly(traceOnly) {}
  void Load() override;
  void Select(int layer);
  // The selected entry's layer, -1 when none is selected.
  int GetSelected();

  bool traceOnly;

 private:
  int Find(int layer);
};

#endif
