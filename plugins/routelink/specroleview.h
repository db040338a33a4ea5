// SpecRoleView: what the design writer and the session reader need of the
// board's layer roles (the board preparation fills it from its own tables).
#ifndef KOVREL_SPECROLEVIEW_H
#define KOVREL_SPECROLEVIEW_H

#include <string>
#include <vector>

struct SpecRole {
  int layer;               // index in the global layer table
  std::string designName;  // "LTop", "LBot", "LIn<n>", "signal"
  int kind;                // 0 signal, 1 power, 2 mixed, 3 jumper
  int direction;           // 0 horizontal, 1 vertical
};

struct SpecRoleView {
  std::vector<SpecRole> routing;
  std::vector<SpecRole> pads;
  int outlineLayer = -1;
  int boundaryLayer = -1;

  // The routing role of the layer, null when it has none.
  const SpecRole* RoutingOf(int layer) const {
    for (auto& r : routing)
      if (r.layer == layer) return &r;
    return nullptr;
  }
};

#endif
