// What the scenarios on graphic pages share beside the scene kit.
// A profile for scenarios that work a graphic page at world points: the
// first start's guide pane takes nearly the whole frame (the welcome page), so
// the guide is hidden and the page gets the room. The grid snap stays on, so
// a click near a grid point lands on it, as the select mode needs.
#ifndef KOVREL_TEST_PAGESCENE_H
#define KOVREL_TEST_PAGESCENE_H

#include <string>

#include "kovrelscenario.h"

namespace kovscenario {

// The profile bytes for the scenario of that name (its folder).
inline std::string PageProfile(const std::string& scene) {
  kovtest::Driver place(scene);
  NewProfile p(place);
  p.config.shell.guideShown = 0;
  return p.Bytes();
}

// The shown property bar: the frame's visible child dialog that holds control id.
inline HWND ShownBar(HWND frame, int id) {
  for (HWND w = GetWindow(frame, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (IsWindowVisible(w) && kovtest::RemoteClass(w) == "#32770" && GetDlgItem(w, id)) return w;
  return nullptr;
}

}  // namespace kovscenario

#endif
