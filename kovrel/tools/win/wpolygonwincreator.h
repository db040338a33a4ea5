// WinPolygonWindowCreator: cuts a new polygon's clearance windows from the
// layers the user marks in dialog 86, with the profile's clearance.
#ifndef KOVREL_TOOLS_WIN_WPOLYGONWINCREATOR_H
#define KOVREL_TOOLS_WIN_WPOLYGONWINCREATOR_H

#include <cstdint>

#include <vector>

#include "NDialog.h"
#include "dpolygonwindowcreator.h"

class NWindow;

// The layers that cut windows (one byte per layer of the table) and the
// clearance in millimetres, stored by OK.
class WDLayerSelect : public NDialog {
 public:
  enum { resourceId = 86, listId = 592, clearanceId = 619 };

  WDLayerSelect(std::vector<uint8_t>& selection, double* clearance);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDLayerSelect"; }

  std::vector<uint8_t>& selection;
  NListBoxControl list;
  NFloatControl clearanceField;
};

class WinPolygonWindowCreator : public DPolygonWindowCreator {
 public:
  // clearance: the profile's value, which the dialog changes; null: a value of its own.
  WinPolygonWindowCreator(NWindow* window, double* clearance);

  void CreateWindows(DPolygonPic* polygon) override;

  NWindow* window;
  double* clearance;
  double ownClearance;
};

#endif
