// WDRowValue: the tabs of the allowed series over one WRowList.
#include "wdrowvalue.h"

#include <commctrl.h>

#include "rowgenerator.h"
#include "wrowlist.h"

namespace {

void RegisterListClass() {
  // Kept to the end of the program, which frees its name.
  static NWindowClass<WRowList> listClass("KovRowValue", nullptr, nullptr, 0, nullptr, 0, currentProgram,
                                          currentErrorHandler);
}

}  // namespace

WDRowValue::WDRowValue(PBPhisValue* record, const char* unit)
    : NDialog(resourceId), record(record), unit(unit), tabs(tabId, this, 0, nullptr), list(listId, this), series(),
      seriesCount(0) {
  RegisterListClass();
}

void WDRowValue::InitDialog() {
  NDialog::InitDialog();
  // The list learns its record and unit before Show sends it a series.
  list.Send(WM_USER, reinterpret_cast<WPARAM>(record), reinterpret_cast<LPARAM>(unit));
  seriesCount = 0;
  // A null record gives an empty mask, hence no tabs, and the dialog ends with 0 below.
  int mask = record ? PGetPhis(record).series : 0;
  for (const RowSeries& s : rowSeries) {
    if (!(mask & s.bit)) continue;
    // Entry n is the series bit of tab n. With the first and third series allowed, tab 1 stands
    // for the third. The array holds 7, so rowSeries must not yield more.
    series[seriesCount++] = s.bit;
    tabs.AddTab(s.name);
  }
  if (seriesCount == 0) {
    End(0);
    return;
  }
  tabs.Send(TCM_SETCURSEL, 0);
  // TCM_SETCURSEL sends no change notification, so the first series is shown by hand.
  Show(0);
}

void WDRowValue::Show(int tab) {
  // Also catches the -1 that TCM_GETCURSEL gives without a selection.
  if (tab < 0 || tab >= seriesCount) return;
  list.Send(WM_USER + 1, series[tab]);
}

void WDRowValue::ControlCommand(NControl* control, int code, long) {
  if (control != &tabs || code != NTabControl::codeSelChange) return;
  tabs.current = static_cast<int>(tabs.Send(TCM_GETCURSEL));
  Show(tabs.current);
}
