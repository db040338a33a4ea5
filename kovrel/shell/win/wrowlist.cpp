// WRowList: filling, printing and picking series values.
#include "wrowlist.h"

#include "NParse.h"
#include "rowgenerator.h"

WRowList::WRowList(HWND h) : NHListBrowser(h), record(nullptr), unit(nullptr), values(room, room) {
  flags |= multiColumn;
}

const char* WRowList::GetItemText(int index) {
  static char text[64];
  if (index < 0 || index >= values.Count()) return nullptr;
  NCommon::PrintSIValue(text, sizeof text, unit, values[index]);
  return text;
}

// Stores the chosen value in lo and zeroes series, while hi keeps its old content. The record is
// written before IDOK is sent, so the parent's handler already finds the new value.
void WRowList::OnClick(int index) {
  if (!record || index < 0 || index >= values.Count()) return;
  PBPhisValue v = PGetPhis(record);
  v.lo = values[index];
  v.series = 0;
  PSetPhis(record, v);
  SendMessageA(GetParent(hWnd), WM_COMMAND, IDOK, 0);
}

// Both pointers are stored as they come, so the record and unit text must outlive their use here.
// This message has to precede WmUser1, whose Fill takes its bounds from the record.
bool WRowList::WmUser0(WPARAM wParam, LPARAM lParam) {
  record = reinterpret_cast<PBPhisValue*>(wParam);
  unit = reinterpret_cast<const char*>(lParam);
  SetResult(TRUE);
  return true;
}

bool WRowList::WmUser1(WPARAM wParam, LPARAM) {
  Fill(static_cast<int>(wParam));
  SetResult(TRUE);
  return true;
}

void WRowList::Fill(int series) {
  values.Flush();
  first = 0;
  rows = 0;
  if (record) {
    PBPhisValue v = PGetPhis(record);
    RowValues(values, series, v.lo, v.hi);
  } else {
    RowGenerator check(series, 1);  // an unknown bit is refused even without a record
  }
  Invalidate(true);
}
