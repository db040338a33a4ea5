// WinPlaceMode: the part placement mode of a board window, which asks for the
// next component in dialog 24 and shows the chosen sheet for the pick of a
// symbol there; WinBrowseSheetCompMode: that pick on the sheet's window, which
// brings the board back.
#ifndef KOVREL_TOOLS_WIN_MWPLACE_H
#define KOVREL_TOOLS_WIN_MWPLACE_H

#include "NControl.h"
#include "NDialog.h"
#include "dbrowsesheetcomp.h"
#include "dplacemode.h"

class NWindow;

// The next component: the way of choosing it, a designator, a sheet to pick
// on, or the fragments to arrange. Answers one of DPlaceMode's ask answers.
class WDPlace : public NDialog {
 public:
  enum {
    resourceId = 24,
    wayId = 543,
    componentId = 546,
    componentsId = 547,
    sheetsId = 548,
    pickId = 549,
    sourceId = 552,
    similarId = 553,
    arrangeId = 554
  };

  WDPlace(DPlaceMode::Dialog& data, DProjectPic* project, int* way);

  void InitDialog() override;
  void CmOk() override;
  void Cancel() override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  const char* GetHelpTopic() override { return "WDPlace"; }

  DPlaceMode::Dialog& data;
  DProjectPic* project;
  NRadioControl way;
  NEditControl component;
  NListBoxControl components;
  NListBoxControl sheets;
  NEditControl source;
  NEditControl similar;
};

class WinPlaceMode : public DPlaceMode {
 public:
  // window: the parent of the dialog.
  WinPlaceMode(DViewer* viewer, DOwnerPic* document, NWindow* window);

  int AskNext() override;
  // The sheet in the master window, its view told to pick (7502 with this mode).
  void BrowseSheet(DSheetPic* sheet) override;

  NWindow* window;
};

class WinBrowseSheetCompMode : public DBrowseSheetCompMode {
 public:
  using DBrowseSheetCompMode::DBrowseSheetCompMode;
  void ShowBoard(DPlaceMode* place) override;
};

#endif
