// WDRowValue: picks one standard series value of a value-spec record, one tab
// per series the record allows.
#ifndef KOVREL_WDROWVALUE_H
#define KOVREL_WDROWVALUE_H

#include "NTabControl.h"
#include "pbinfo.h"

class KOV_EXPORT WDRowValue : public NDialog {
 public:
  enum { resourceId = 92, tabId = 604, listId = 605 };

  // Registers the list class "KovRowValue" the first time.
  WDRowValue(PBPhisValue* record, const char* unit);

  void InitDialog() override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  const char* GetHelpTopic() override { return "WDRowValue"; }

  PBPhisValue* record;
  const char* unit;
  NTabControl tabs;
  NControl list;
  int series[7];
  int seriesCount;

 private:
  void Show(int tab);
};

#endif
