// NSplitterWindow: two panes divided by a movable 5-pixel bar whose position is
// kept as a fraction (per mille) of the extent.
#ifndef KOVREL_NSPLITTERWINDOW_H
#define KOVREL_NSPLITTERWINDOW_H

#include "NWindow.h"

class NSplitterWindow : public NProcedWindow {
 public:
  enum { barSize = 5 };

  explicit NSplitterWindow(HWND h);

  // Panes stacked top and bottom (true) or side by side.
  void SetHorizontal(bool h) { horizontal = h; }
  bool IsHorizontal() const { return horizontal; }
  NWindow* SetFirstPane(NWindow* pane);
  NWindow* SetSecondPane(NWindow* pane);
  NWindow* GetFirstPane() const { return firstPane; }
  NWindow* GetSecondPane() const { return secondPane; }
  void PlaceSecondPane();
  void SetProportions(int barPerMille, int minimumPerMille);
  void SetBarPercent(int percent);
  void MoveBar(int coordinate);
  virtual void BarMoved() {}

  int GetBarPosition() const { return barPos; }
  int GetBarPerMille() const { return barPerMille; }

  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonUp(WPARAM wParam, LPARAM lParam) override;
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;

  NWindow* firstPane;
  NWindow* secondPane;
  int minPos, maxPos;
  int minPerMille;
  int barPerMille;
  int barPos;
  int anchor;
  int height, width;
  bool dragging;
  bool horizontal;

 protected:
  int Extent() const { return horizontal ? height : width; }
  void Recompute();
  void LayOut();
};

#endif
