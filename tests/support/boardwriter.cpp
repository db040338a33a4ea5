/*
 * Builds the byte images of board records by appending fields in the order they are stored. Small
 * helpers write the shared pieces, a conductor's head and a counted list, and the record functions
 * join them with bodies the caller has already built. Nets thus take finished roads, and boards
 * take finished nets, graphics and parts. Nothing is validated, so a test can also lay out unusual
 * records.
 */
#include "boardwriter.h"

namespace kovtest {

namespace {

// Writes the low byte first. A negative value keeps its two's complement form: -7 is 0xFFF9 and is
// stored as F9 FF.
void Put16(Bytes& b, int16_t v) {
  Put8(b, static_cast<uint8_t>(v & 0xff));
  Put8(b, static_cast<uint8_t>((v >> 8) & 0xff));
}

Bytes Road(int32_t width, int16_t layer) {
  Bytes b;
  Put32(b, width);
  Put16(b, layer);
  return b;
}

// The count comes first and the bodies follow without separators, so an empty list is just a zero
// count.
Bytes Counted(const std::vector<Bytes>& objects) {
  Bytes b;
  Put32(b, static_cast<int32_t>(objects.size()));
  for (const Bytes& o : objects) PutBytes(b, o);
  return b;
}

// Bytes nobody reads in the old fixed records.
enum { junk = -7 };

}  // namespace

Bytes Trase11(int32_t width, int16_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Bytes b = Road(width, layer);
  for (int32_t v : {x1, y1, x2, y2}) Put32(b, v);
  return b;
}

Bytes Via11(int32_t width, int16_t layer, int32_t x, int32_t y, int32_t type, const Bytes& padRef) {
  Bytes b = Road(width, layer);
  for (int32_t v : {x, y, type}) Put32(b, v);
  PutBytes(b, padRef);
  return b;
}

Bytes PolyWindow(uint8_t kind, const std::vector<int32_t>& data) {
  Bytes b;
  Put8(b, kind);
  // Runs to eight whatever the length of data: missing values become 0 and further ones are
  // dropped, which keeps the record at 1 + 8 * 4 = 33 bytes.
  for (size_t i = 0; i < 8; ++i) Put32(b, i < data.size() ? data[i] : 0);
  return b;
}

Bytes Polygon(int32_t width, int16_t layer, const std::vector<int32_t>& overRect,
              const std::vector<std::pair<int32_t, int32_t>>& outline, const std::vector<Bytes>& windows,
              int32_t growth) {
  Bytes b = Road(width, layer);
  // Written exactly as long as it is given, without padding, so the caller must pass as many
  // values as the record holds.
  for (int32_t v : overRect) Put32(b, v);
  Put32(b, static_cast<int32_t>(outline.size()));
  // Stored after each of the two counts, but it has no influence on how many points or windows
  // follow.
  Put32(b, growth);
  for (const auto& p : outline) {
    Put32(b, p.first);
    Put32(b, p.second);
  }
  Put32(b, static_cast<int32_t>(windows.size()));
  Put32(b, growth);
  for (const Bytes& w : windows) PutBytes(b, w);
  return b;
}

Bytes PlateNet11(const std::string& name, const std::vector<Bytes>& roads,
                 const std::vector<std::pair<Bytes, int32_t>>& pins) {
  Bytes b;
  PutField(b, name, 8);
  PutBytes(b, Counted(roads));
  Put32(b, static_cast<int32_t>(pins.size()));
  for (const auto& p : pins) {
    PutBytes(b, p.first);
    Put32(b, p.second);
    Put8(b, 0);
  }
  return b;
}

Bytes Plate11(const Bytes& graphTop, const std::vector<Bytes>& nets, const std::vector<PadEntry11>& pads,
              uint8_t padsEnabled, int32_t number, const std::vector<int32_t>& strip,
              const std::vector<Bytes>& graphics, const std::vector<Bytes>& parts) {
  Bytes b = graphTop;
  // The stored order differs from that of the parameters: strip, number and flag come before the
  // lists, and the nets follow the graphics and parts.
  for (int32_t v : strip) Put32(b, v);
  Put32(b, number);
  Put8(b, padsEnabled);
  PutBytes(b, Counted(graphics));
  PutBytes(b, Counted(parts));
  PutBytes(b, Counted(nets));
  Put32(b, static_cast<int32_t>(pads.size()));
  for (const PadEntry11& e : pads) {
    Put32(b, e.type);
    PutBytes(b, e.padRef);
  }
  return b;
}

Bytes Trase10(int32_t width, int32_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Bytes b;
  // Eleven int32 fields, 44 bytes, with the layer in four bytes here instead of two. The filler is
  // not zero, so a reader that takes a wrong field gets -7 and not a plausible 0.
  for (int32_t v : {width, int32_t(junk), layer, x1, y1, x2, y2}) Put32(b, v);
  for (int i = 0; i < 4; ++i) Put32(b, junk);
  return b;
}

Bytes Via10(int32_t layer, int32_t type, int32_t x, int32_t y) {
  Bytes b;
  for (int32_t v : {int32_t(junk), int32_t(junk), layer, int32_t(junk), type, x, y}) Put32(b, v);
  return b;
}

Bytes PlateNet10(const std::string& name, const std::vector<Bytes>& roads) {
  Bytes b;
  PutField(b, name, 8);
  PutBytes(b, Counted(roads));
  return b;
}

Bytes Plate10(const std::string& name, const std::vector<Bytes>& nets, const std::vector<PadEntry10>& pads,
              const std::string& params, const std::vector<Bytes>& graphics, const std::vector<Bytes>& parts) {
  Bytes b = GraphTop10(name);
  PutBytes(b, Counted(graphics));
  PutBytes(b, Counted(parts));
  PutBytes(b, Counted(nets));
  Put32(b, junk);
  Put32(b, static_cast<int32_t>(pads.size()));
  Put32(b, junk);
  // Pads are written in two passes with the parameters between them. The table holds 1 or 0 for
  // each entry, and the names follow later for the entries marked 1, in the same order. Three
  // entries with the middle one empty give 1, 0, 1 and then two 32-byte names.
  for (const PadEntry10& e : pads) {
    Put32(b, e.type);
    Put32(b, junk);
    Put32(b, e.pad.empty() ? 0 : 1);
  }
  PutBytes(b, String10(params));
  for (const PadEntry10& e : pads)
    if (!e.pad.empty()) PutField(b, e.pad, 32);
  return b;
}

}  // namespace kovtest
