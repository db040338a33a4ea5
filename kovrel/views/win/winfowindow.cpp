#include "winfowindow.h"

#include <cstring>

#include "KovObj.h"

void WInfoWindow::Go(const char* link) {
  if (!link) return;
  if (link[0] == '#') {
    NHTextViewer::Go(link);  // an anchor of the page itself
    return;
  }
  if (std::strstr(link, ".kvpl")) return;  // a play file runs in the help library
  OpenOutside(link);
}

bool WInfoWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  DBasePic* argument = reinterpret_cast<DBasePic*>(lParam);
  switch (LOWORD(wParam)) {
    case CM_SETOBJECT:
      project = reinterpret_cast<DProjectPic*>(lParam);
      if (project) {
        remark.Assign(project->remark.Text());
        SetText(remark.Text());
      }
      SetResult(1);
      return true;
    case CM_ISOBJECT:
    case CM_ISPROJECT:
      SetResult(argument && argument == reinterpret_cast<DBasePic*>(project) ? 1 : 0);
      return true;
    case CM_GETLASTUSE:
      if (lParam) *reinterpret_cast<uint32_t*>(lParam) = LastUse();
      SetResult(1);
      return true;
    case CM_ACTIVATE:
      Activate(this);
      SetResult(1);
      return true;
    case CM_DEACTIVATE:
      Deactivate();
      SetResult(1);
      return true;
    default:
      return false;
  }
}
