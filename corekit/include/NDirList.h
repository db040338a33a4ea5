// NDirList: the modal folder picker over the drives c: to y:, filling each
// branch one level ahead when it opens.
#ifndef KOVREL_NDIRLIST_H
#define KOVREL_NDIRLIST_H

#include "NDialog.h"
#include "NTreeControl.h"

class NDirList : public NDialog {
 public:
  NDirList(int resourceId, int treeId);

  void InitDialog() override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void CmOk() override;

  void AddDrive(char letter);
  void FillSubfolders(HTREEITEM item);
  void GetItemPath(HTREEITEM item, NCommon::NString& path);
  // The chosen folder with its final backslash, after Execute returned 1.
  const char* GetPath() const { return path.Text(); }

  NTreeControl tree;
  NCommon::NString path;
};

#endif
