// NMarkerWindow: the system tooltip control ("tooltips_class32") of a window.
#ifndef KOVREL_NMARKERWINDOW_H
#define KOVREL_NMARKERWINDOW_H

#include "NWindow.h"

// Tools are rectangles inside an owner window, each with a text resource; the owner together with
// the tool id names the tool again when it is moved or deleted.
class NMarkerWindow : public NWindow {
 public:
  NMarkerWindow(NWindow* owner, NProgram* program);
  ~NMarkerWindow() override;

  void AddTool(NWindow* owner, const RECT& rect, int textId, int toolId, NProgram* program);
  void DeleteTool(NWindow* owner, int toolId);
  void SetToolRect(NWindow* owner, const RECT& rect, int toolId);
  void RelayEvent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

#endif
