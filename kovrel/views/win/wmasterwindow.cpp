#include "wmasterwindow.h"

WMasterWindow::WMasterWindow(HWND h) : NProcedWindow(h), projectWindow(nullptr), shown(nullptr) {}

void WMasterWindow::ViewObject(DBasePic* object) {
  shown = object;
  Invalidate(true);
}

void WMasterWindow::CloseProject(DProjectPic* project) {
  if (reinterpret_cast<DBasePic*>(project) == shown) shown = nullptr;
}
