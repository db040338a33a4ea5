// The command table of the graphic windows and its enabling.
#include "KovObj.h"
#include "wgraphwindow.h"

bool WGraphWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case CM_SETOBJECT:
      SetObjectCommand(reinterpret_cast<DBasePic*>(lParam));
      break;
    case CM_FITWINDOW:
      FitWindow();
      break;
    case CM_REDRAW:
      Redraw();
      break;
    default:
      return WObjectWindow::WmCommand(wParam, lParam);
  }
  SetResult(1);
  return true;
}

int WGraphWindow::GetCommandState(int id) {
  switch (id) {
    case CM_FITWINDOW:
    case CM_REDRAW:
      return 1;
    default:
      return WObjectWindow::GetCommandState(id);
  }
}
