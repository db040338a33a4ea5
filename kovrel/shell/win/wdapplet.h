// WDApplet: the list of the installed programs (every master of the frame's
// list, the built-in ones included); "Запустить" runs the chosen one.
#ifndef KOVREL_WDAPPLET_H
#define KOVREL_WDAPPLET_H

#include "NControl.h"
#include "NDialog.h"
#include "NVector.h"

class DBMaster;

class WDApplet : public NDialog {
 public:
  enum { resourceId = 49, listId = 485, addId = 468, removeId = 477 };

  explicit WDApplet(NCommon::NPointerVector<DBMaster>* masters);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDApplet"; }

  NCommon::NPointerVector<DBMaster>* masters;
  NListBoxControl list;
};

#endif
