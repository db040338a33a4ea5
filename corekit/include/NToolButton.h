// Tool bars: child windows that paint a row of 24 x 24 bitmap buttons themselves,
// with plain, check and radio-group buttons, tooltips from the string resource
// id + 6000, and commands posted as WM_COMMAND to the application's main window.
#ifndef KOVREL_NTOOLBUTTON_H
#define KOVREL_NTOOLBUTTON_H

#include <utility>

#include "NGdi.h"
#include "NVector.h"
#include "NWindow.h"

class NToolButton {
 public:
  enum { stateDown = 1, stateDisabled = 2 };
  enum {
    styleCheck = 0x10,
    styleRadio = 0x20,
    styleGroup = 0x40,
    stylePress = 0x80,
    styleRelease = 0x100,
    styleBind = 0x200,
    styleTip = 0x400,
    styleSeparator = 0x2000
  };
  enum { size = 24, separatorWidth = 6, tipOffset = 6000 };

  NToolButton() : state(0), style(0), x(0), y(0), pressId(0), releaseId(0), bound(nullptr) {}
  NToolButton(const NToolButton&) = delete;
  NToolButton& operator=(const NToolButton&) = delete;

  bool IsSeparator() const { return (style & styleSeparator) != 0; }
  bool IsDown() const { return (state & stateDown) != 0; }
  bool IsDisabled() const { return (state & stateDisabled) != 0; }
  int Width() const { return IsSeparator() ? separatorWidth : size; }
  void Draw(NContext& dc);

  int state;
  int style;
  int x, y;
  int pressId;
  int releaseId;
  int* bound;
  NBitMap bitmap;
};

// One row for SetButtons: the command (and bitmap resource) id; the style with
// the initial state in its low 4 bits.
struct NToolButtonInfo {
  int id;
  int style;
};

class NToolButtonWindow : public NProcedWindow {
 public:
  explicit NToolButtonWindow(HWND h);
  ~NToolButtonWindow() override;

  void AddButton(NToolButton* b, bool relayout);
  void DeleteButton(int index, bool relayout);
  void SetButtons(const NToolButtonInfo* rows, int count);
  void Layout();
  void PressButton(NToolButton* b, NContext& dc, bool down);

  int ButtonCount() const { return buttons.Count(); }
  NToolButton* GetButton(int i) { return buttons[i]; }
  // The first button that is no separator under x, -1 when none.
  int HitTest(int x);

  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonUp(WPARAM wParam, LPARAM lParam) override;
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;

  NCommon::NVector<NToolButton*> buttons;
  int held;

 protected:
  void DeleteAll();
};

// The kind used on the frame's bars: the main window's command states decide the
// down and disabled looks at every paint; RefreshButtonWindows repaints them all.
class NButtonControlWindow : public NToolButtonWindow {
 public:
  explicit NButtonControlWindow(HWND h);
  ~NButtonControlWindow() override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
};

#endif
