/*
 * Paints the name of its object and repaints when the object is replaced; without a DContainerPic
 * the page stays blank.
 */
#include "wnamepage.h"

#include "KovObj.h"

void WNamePage::SetObject(DBasePic* o) {
  object = o;
  Invalidate(true);
}

bool WNamePage::WmPaint(WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hWnd, &ps);
  if (DContainerPic* named = dynamic_cast<DContainerPic*>(object)) {
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 10, named->GetName(), static_cast<int>(strlen(named->GetName())));
  }
  EndPaint(hWnd, &ps);
  return true;
}
