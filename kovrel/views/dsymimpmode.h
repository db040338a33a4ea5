// DSymImpMode: places components (library aliases, as placed symbols) and
// fragments (copies of another sheet's objects) on a sheet. What to place is
// asked when the mode starts and after each right click; every left click
// places one more copy. The window's side supplies the browse step and the
// fragment's copy iterator.
#ifndef KOVREL_VIEWS_DSYMIMPMODE_H
#define KOVREL_VIEWS_DSYMIMPMODE_H

#include <cstdint>

#include "KovObj.h"
#include "dcommonmode.h"
#include "mselect.h"

class KOV_EXPORT DSymImpMode : public DCommonMode {
 public:
  enum { command = 148, cursor = 90, propKind = 11, pathSize = 260 };

  DSymImpMode(DViewer* viewer, DOwnerPic* document);
  // Deletes the fragment and, when owned, the browsed object and its project.
  ~DSymImpMode() override;

  void Activate() override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  int GetPropKind() override;
  // The angle and mirror of new placed symbols, each only when set and not mixed.
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;
  // The window's two: an iterator inserting moved copies into the sheet, and
  // the choice of a component or fragment (true when one was chosen).
  virtual DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) = 0;
  virtual bool BrowseObject() = 0;

  // Drops the chosen component and fragment and what the browse step owns.
  void DropChoice();
  // Browses; nothing chosen ends the mode, else the view is drawn anew.
  void Choose();

  DPoint place;
  DAngle angle;
  uint8_t mirror;
  DAliasPic* component;
  // Owned.
  DSelectorPic* fragment;
  // The browse step's state: the window's side fills it.
  char path[pathSize];
  DContainerPic* object;
  uint8_t ownsObject;
  DProjectPic* project;
  uint8_t ownsProject;
};

#endif
