// WinPolygonMode: the copper polygon mode of a board window, which asks for the
// polygon's net in dialog 82 and cuts its windows through dialog 86.
#ifndef KOVREL_TOOLS_WIN_MWPOLYGON_H
#define KOVREL_TOOLS_WIN_MWPOLYGON_H

#include "NDialog.h"
#include "NString.h"
#include "diterators.h"
#include "dpolygonmode.h"

class DPlatePic;
class NWindow;

// Every net name of a board into a list box.
class DIFillNetList : public DBaseIterator<DBasePic> {
 public:
  explicit DIFillNetList(NControl& list) : list(list) {}
  bool operator()(DBasePic* object) override;

  NControl& list;
};

// The net of a new polygon: OK with an entry chosen answers that net.
class WDSelectNet : public NDialog {
 public:
  enum { resourceId = 82, listId = 490 };

  explicit WDSelectNet(DPlatePic* board);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDSelectNet"; }

  DPlatePic* board;
  DPlateNetPic* net;
  int selected;
  NListBoxControl list;
};

class WinPolygonMode : public DPolygonMode {
 public:
  // window: the parent of the mode's dialogs.
  WinPolygonMode(DViewer* viewer, DOwnerPic* document, NWindow* window, double* clearance);

  DPlateNetPic* ChooseNet() override;
  DPolygonWindowCreator* CreateWindowCreator() override;

  NWindow* window;
  // The profile's clearance in millimetres; null: the creator's own.
  double* clearance;
};

#endif
