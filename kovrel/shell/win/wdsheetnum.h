// WDSheetNum: the sheets of a project moved one by one from their current
// order (left) into a new one (right), which numbers them from 0 on OK.
#ifndef KOVREL_WDSHEETNUM_H
#define KOVREL_WDSHEETNUM_H

#include "KovObj.h"
#include "NDialog.h"
#include "NControl.h"

class KOV_EXPORT WDSheetNum : public NDialog {
 public:
  enum { resourceId = 16, currentId = 612, newId = 613, clearId = 614 };

  explicit WDSheetNum(DProjectPic* project);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDSheetNum"; }

  NListBoxControl current;
  NListBoxControl chosen;
  DProjectPic* project;
  NCommon::NString item;

 private:
  // The left list in sheet-number order, each item's data its number.
  void FillCurrent();
  void MoveSelected();
};

#endif
