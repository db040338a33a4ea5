// NHListBrowser: an owner-drawn list of small pictures with texts, in one column
// or many. Resting the mouse on an item for 400 ms selects it; a click opens it.
// Derived classes supply the items.
#ifndef KOVREL_NHLISTBROWSER_H
#define KOVREL_NHLISTBROWSER_H

#include "NGdi.h"
#include "NWindow.h"

class NHListBrowser : public NProcedWindow {
 public:
  enum {
    multiColumn = 1,  // items run down a column and continue in the next one
    hoverTimer = 1,
    hoverDelay = 400,
    handCursorId = 80
  };
  static const COLORREF selectionColor = 0xC00000;  // dark blue bar
  static const COLORREF hoverTextColor = 0xFF0000;  // blue

  explicit NHListBrowser(HWND h);

  virtual int GetItemHeight() { return 25; }
  virtual int GetColumnWidth() { return 1; }
  virtual void GetItemBitmap(int index, NBitMap& bitmap) {}
  virtual const char* GetItemText(int index) { return nullptr; }
  virtual int GetCount() { return 0; }
  virtual void OnClick(int index) {}
  virtual void OnHoverEnter(int index) {}
  virtual void OnHoverLeave(int index) {}
  virtual void OnSelect(int index) {}
  virtual void OnDeselect(int index) {}

  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmTimer(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmHScroll(WPARAM wParam, LPARAM lParam) override;

  // No range check: callers compare with the count.
  int ItemFromPoint(int x, int y);
  void PaintItems(NContext& dc, int width, int height);
  void PaintItem(NContext& dc, int index, int x, int y, int width);

  int selected;
  int hovered;
  int first;    // the scroll position
  int rows;     // rows that fit, set by the paint
  int columns;  // columns that fit, set by the paint
  int flags;
  HCURSOR arrowCursor;
  HCURSOR handCursor;
  COLORREF background;

 private:
  int ItemHeight();
  int ColumnWidth();
  bool InRange(int index) { return index >= 0 && index < GetCount(); }
  void Scroll(int code, int pos, int line, int page, int bar);
};

#endif
