// WNominalTable: a read-only table of a DNInfo, one record a row; repeated
// leading values show once, at the first record of their group.
#ifndef KOVREL_WNOMINALTABLE_H
#define KOVREL_WNOMINALTABLE_H

#include "NWindow.h"
#include "dninfo.h"

class KOV_EXPORT WNominalTable : public NProcedWindow {
 public:
  enum { firstPage = 10, listId = 1, listExtra = 20, errNoTable = 232, fontHeight = 15 };
  static const COLORREF headerColor = RGB(128, 128, 128);
  static const COLORREF currentColor = RGB(0, 0, 255);

  explicit WNominalTable(HWND h);
  ~WNominalTable() override;

  // lParam: the DNInfo shown (not owned).
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmRButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyDown(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  int WmGetDlgCode() override { return info ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0; }

  bool ListOpen() const { return listOpen; }
  HWND List() const { return list; }

  DNInfo* info;
  int rowHeight;
  int top;
  int page;
  HWND list;
  bool listOpen;

 private:
  void MeasureRow(HDC dc);
  void CloseList();
  int ClampRecord(int i) const;
  void UpdateScroll();
};

#endif
