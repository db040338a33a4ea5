// DPrtImpMode: inserts into a board placed parts (from a part of the project
// library) and fragments (copies of everything on another board). What to
// insert is asked when the mode starts and after each right click; every left
// click inserts one more copy. The window's side supplies the browse step and
// the fragment's copy iterator.
#ifndef KOVREL_TOOLS_DPRTIMPMODE_H
#define KOVREL_TOOLS_DPRTIMPMODE_H

#include <cstdint>

#include "KovObj.h"
#include "dcommonmode.h"
#include "mselect.h"

class KOV_EXPORT DPrtImpMode : public DCommonMode {
 public:
  enum { command = 207, cursor = 90, propKind = 14, pathSize = 260 };

  DPrtImpMode(DViewer* viewer, DOwnerPic* document);
  // Deletes the fragment and, when owned, the browsed object and its project.
  ~DPrtImpMode() override;

  void Activate() override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  int GetPropKind() override;
  // The angle, side and mirror of new placements, each only when set and not mixed.
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;
  // The window's two: an iterator inserting moved copies into the board, and
  // the choice of a part or a board (true when one was chosen).
  virtual DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) = 0;
  virtual bool BrowseObject() = 0;

  // Drops the chosen part and fragment and what the browse step owns.
  void DropChoice();
  // Browses; nothing chosen ends the mode, else the view is drawn anew.
  void Choose();

  DPoint place;
  DAngle angle;
  DIntProp<char> side;
  DIntProp<char> mirror;
  DPrtPic* part;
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
