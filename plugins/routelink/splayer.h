// SpLayer: one layer as the autorouter sees it (a routing, pad or keepout role).
#ifndef KOVREL_ROUTELINK_SPLAYER_H
#define KOVREL_ROUTELINK_SPLAYER_H

#include <cstdint>

struct SpLayer {
  enum { nameSize = 32, designNameSize = 16 };
  enum { signal = 0, power = 1, mixed = 2, jumper = 3 };
  enum { horizontal = 0, vertical = 1 };

  int32_t layer;  // index in DLayerManager::man
  char name[nameSize];
  char designName[designNameSize];  // "LTop", "LBot", "LIn<n>" or "signal"
  int32_t kind;                     // routing: signal/power/jumper; keepout: its kind 0..4
  int32_t direction;                // preferred direction; 0 for keepouts
};

#endif
