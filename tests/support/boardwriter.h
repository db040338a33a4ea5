// Test fixtures of boards: the bodies of boards, board nets, traces, vias and
// copper polygons as versions 10 and 11 store them, laid out field by field.
#ifndef KOVREL_TEST_BOARDWRITER_H
#define KOVREL_TEST_BOARDWRITER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "projectwriter.h"

namespace kovtest {

// Version 11 conductors: width and layer first.
Bytes Trase11(int32_t width, int16_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
Bytes Via11(int32_t width, int16_t layer, int32_t x, int32_t y, int32_t type, const Bytes& padRef);
// A 33-byte cut-out: the kind, then up to eight int32 (the rest 0).
Bytes PolyWindow(uint8_t kind, const std::vector<int32_t>& data);
// The same record in both versions.
Bytes Polygon(int32_t width, int16_t layer, const std::vector<int32_t>& overRect,
              const std::vector<std::pair<int32_t, int32_t>>& outline, const std::vector<Bytes>& windows,
              int32_t growth = 5);
// A net: 8-byte name, owned roads, pin points {part reference, pin index}.
Bytes PlateNet11(const std::string& name, const std::vector<Bytes>& roads,
                 const std::vector<std::pair<Bytes, int32_t>>& pins = {});
struct PadEntry11 {
  int32_t type;
  Bytes padRef;
};
Bytes Plate11(const Bytes& graphTop, const std::vector<Bytes>& nets = {}, const std::vector<PadEntry11>& pads = {},
              uint8_t padsEnabled = 1, int32_t number = 0, const std::vector<int32_t>& strip = {0, 0, 0, 0},
              const std::vector<Bytes>& graphics = {}, const std::vector<Bytes>& parts = {});

// Version 10: fixed records in old units.
Bytes Trase10(int32_t width, int32_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
Bytes Via10(int32_t layer, int32_t type, int32_t x, int32_t y);
Bytes PlateNet10(const std::string& name, const std::vector<Bytes>& roads);
struct PadEntry10 {
  int32_t type;
  std::string pad;  // empty: no pad
};
Bytes Plate10(const std::string& name, const std::vector<Bytes>& nets = {}, const std::vector<PadEntry10>& pads = {},
              const std::string& params = "", const std::vector<Bytes>& graphics = {},
              const std::vector<Bytes>& parts = {});

}  // namespace kovtest

#endif
