// What the scenarios on graphic pages share beside the scene kit.
#ifndef KOVREL_TEST_PAGESCENE_H
#define KOVREL_TEST_PAGESCENE_H

#include <string>

#include "graphscenario.h"

namespace kovscenario {

// The shown property bar: the frame's visible child dialog that holds control id.
inline HWND ShownBar(HWND frame, int id) {
  for (HWND w = GetWindow(frame, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (IsWindowVisible(w) && kovtest::RemoteClass(w) == "#32770" && GetDlgItem(w, id)) return w;
  return nullptr;
}

}  // namespace kovscenario

#endif
