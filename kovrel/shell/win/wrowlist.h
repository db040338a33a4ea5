// WRowList: the list of the standard series values between the bounds of a
// value-spec record; a click takes the value as the record's lower bound.
#ifndef KOVREL_WROWLIST_H
#define KOVREL_WROWLIST_H

#include "NHListBrowser.h"
#include "pbinfo.h"

class KOV_EXPORT WRowList : public NHListBrowser {
 public:
  enum { itemHeight = 20, columnWidth = 100, room = 200 };

  explicit WRowList(HWND h);

  int GetItemHeight() override { return itemHeight; }
  int GetColumnWidth() override { return columnWidth; }
  // One static buffer for all lists, overwritten by each call.
  const char* GetItemText(int index) override;
  int GetCount() override { return values.Count(); }
  void OnClick(int index) override;

  // wParam: the PBPhisValue record, lParam: the unit text.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  // wParam: a series bit; fills the list.
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;

  void Fill(int series);

  PBPhisValue* record;
  const char* unit;
  NCommon::NVector<double> values;
};

#endif
