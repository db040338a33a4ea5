// DSheetIndex: where the wiring of a large sheet lies, so that looking up the net
// at a point costs what lies near it, not a walk over the sheet. Placed symbols
// are kept by their first pin (the only place they name a net), wires by the
// cells they cross; nets by name. Entries are serial numbers, checked at every
// lookup (the object must still exist and stand on the sheet), so an entry that
// an object left behind is skipped. The sheet and its wiring keep it up to date.
#ifndef KOVREL_DSHEETINDEX_H
#define KOVREL_DSHEETINDEX_H

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "dgeometry.h"

class DBasePic;
class DSheetPic;

class DSheetIndex {
 public:
  explicit DSheetIndex(DSheetPic& sheet);
  DSheetIndex(const DSheetIndex&) = delete;
  DSheetIndex& operator=(const DSheetIndex&) = delete;

  // A placed symbol or a wire of the sheet, at its current place.
  void Put(DBasePic* object);
  void Drop(DBasePic* object);
  // The objects that may name a net at the point (more may be listed, none is missing).
  void Near(DPoint point, std::vector<DBasePic*>& out) const;
  // The placed symbols that may have a pin on the section a-b; false when the
  // section crosses too many cells to ask (then every symbol may).
  bool PinsNear(DPoint a, DPoint b, std::vector<DBasePic*>& out) const;

  // The serial of the net last found under a name (0 when none).
  uint32_t NetByName(uint64_t key) const;
  void RememberNet(uint64_t key, uint32_t serial) { nets[key] = serial; }

 private:
  enum { cellBits = 11, maxCells = 64 };
  static uint64_t Cell(int32_t cx, int32_t cy);

  static void Put(std::unordered_map<uint64_t, std::vector<uint32_t>>& map, uint64_t cell, uint32_t serial);
  static void Take(std::unordered_map<uint64_t, std::vector<uint32_t>>& map, uint64_t cell, uint32_t serial);

  std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
  // Every pin of the placed symbols, by cell.
  std::unordered_map<uint64_t, std::vector<uint32_t>> pinCells;
  std::unordered_map<uint32_t, std::vector<uint64_t>> placedPins;
  // The cells each object was put into (empty for a wire among the wide ones).
  std::unordered_map<uint32_t, std::vector<uint64_t>> placed;
  // Wires crossing more than maxCells cells: asked at every lookup.
  std::vector<uint32_t> wide;
  std::unordered_map<uint64_t, uint32_t> nets;
};

#endif
