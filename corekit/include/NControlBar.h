// NControlBar: a strip that flows its child windows into rows; the frame keeps
// one at the top (side 2) and one at the bottom (side 3).
#ifndef KOVREL_NCONTROLBAR_H
#define KOVREL_NCONTROLBAR_H

#include <utility>

#include "NVector.h"
#include "NWindow.h"

struct NBarItem {
  enum { newRow = 1, stretch = 2 };
  int flags;
  NWindow* window;  // not owned
};

class NControlBar : public NProcedWindow {
 public:
  explicit NControlBar(HWND h);

  void Append(const NBarItem& item);
  void Add(int flags, NWindow* window);
  void InsertAfter(const NBarItem& item, NWindow* after);
  void InsertAfter(int flags, NWindow* window, NWindow* after);
  void Remove(NWindow* window);
  int IndexOf(NWindow* window) const;
  void SetSide(int side);
  int GetSide() const { return side; }
  void InvalidateItems();
  // Flows the items into rows across width and sizes and places the bar itself.
  void Arrange(int width, int parentHeight);

  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;

  int side;
  NCommon::NVector<NBarItem> items;
};

#endif
