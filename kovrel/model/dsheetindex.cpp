/*
 * Maps square cells of a sheet to the serials of the symbols and wires found there. Put works out
 * an object's cells and records them both ways, cell to serial and serial to cells, so Drop can
 * undo it without the old coordinates. That reverse record is needed because the object may have
 * moved since. Near and PinsNear only narrow the choice; the caller still has to test the exact
 * geometry.
 */
#include "dsheetindex.h"

#include <algorithm>

#include "KovObj.h"

DSheetIndex::DSheetIndex(DSheetPic& sheet) {
  for (DSymImpPic* symbol : sheet.symbols) Put(symbol);
  for (DSheetNetPic* net : sheet.nets) {
    for (DGraphObjectPic* child : net->children)
      if (child->GetObjType() == otWire) Put(child);
  }
}

uint64_t DSheetIndex::Cell(int32_t cx, int32_t cy) {
  // Each half goes through uint32_t so that a negative cy does not spread its sign into the cx
  // half: Cell(1, -1) is 0x00000001ffffffff.
  return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

void DSheetIndex::Put(std::unordered_map<uint64_t, std::vector<uint32_t>>& map, uint64_t cell, uint32_t serial) {
  map[cell].push_back(serial);
}

void DSheetIndex::Take(std::unordered_map<uint64_t, std::vector<uint32_t>>& map, uint64_t cell, uint32_t serial) {
  auto it = map.find(cell);
  if (it == map.end()) return;
  std::vector<uint32_t>& list = it->second;
  auto at = std::find(list.begin(), list.end(), serial);
  // Removes one entry only, so a serial must be put into a cell no more than once; Put therefore
  // lists a cell shared by several pins a single time.
  if (at != list.end()) list.erase(at);
  if (list.empty()) map.erase(it);
}

void DSheetIndex::Drop(DBasePic* object) {
  if (!object) return;
  uint32_t serial = object->GetSerial();
  auto pinsAt = placedPins.find(serial);
  if (pinsAt != placedPins.end()) {
    for (uint64_t cell : pinsAt->second) Take(pinCells, cell, serial);
    placedPins.erase(pinsAt);
  }
  auto it = placed.find(serial);
  if (it == placed.end()) return;
  // An empty cell list marks a wire kept in wide, not an object without a place.
  if (it->second.empty()) {
    wide.erase(std::remove(wide.begin(), wide.end(), serial), wide.end());
  } else {
    for (uint64_t cell : it->second) Take(cells, cell, serial);
  }
  placed.erase(it);
}

void DSheetIndex::Put(DBasePic* object) {
  if (!object) return;
  // Dropping first makes a repeated Put move the object instead of listing it twice; a symbol that
  // has no pins then stays out of the index.
  Drop(object);
  uint32_t serial = object->GetSerial();
  std::vector<uint64_t> where;
  int type = object->GetObjType();
  if (type == otSymImp) {
    auto* symbol = static_cast<DSymImpPic*>(object);
    if (symbol->pins.Count() == 0) return;
    std::vector<uint64_t> pinsWhere;
    for (const DSymImpPin& pin : symbol->pins) {
      DPoint p = pin.point;
      uint64_t cell = Cell(p.x >> cellBits, p.y >> cellBits);
      if (std::find(pinsWhere.begin(), pinsWhere.end(), cell) == pinsWhere.end()) pinsWhere.push_back(cell);
    }
    for (uint64_t cell : pinsWhere) Put(pinCells, cell, serial);
    placedPins[serial] = std::move(pinsWhere);
    DPoint p = symbol->pins[0].point;
    where.push_back(Cell(p.x >> cellBits, p.y >> cellBits));
  } else if (type == otWire) {
    auto* wire = static_cast<DWirePic*>(object);
    // Plain copies: the packed fields do not bind to references.
    int32_t ax = wire->start.x, ay = wire->start.y, bx = wire->end.x, by = wire->end.y;
    int32_t x1 = std::min(ax, bx) >> cellBits, x2 = std::max(ax, bx) >> cellBits;
    int32_t y1 = std::min(ay, by) >> cellBits, y2 = std::max(ay, by) >> cellBits;
    // Counts the cells of the whole bounding rectangle. Cells are 2048 units wide, so a wire from
    // (0,0) to (20000,0) takes 10 x 1 and is placed by cell, while one to (20000,20000) takes 10 x
    // 10 = 100, over 64, and goes to wide. The product is 64-bit because a very long diagonal
    // would overflow 32 bits.
    long long count = (static_cast<long long>(x2) - x1 + 1) * (static_cast<long long>(y2) - y1 + 1);
    if (count > maxCells) {
      wide.push_back(serial);
      placed[serial];
      return;
    }
    for (int32_t cx = x1; cx <= x2; ++cx)
      for (int32_t cy = y1; cy <= y2; ++cy) where.push_back(Cell(cx, cy));
  } else {
    return;
  }
  for (uint64_t cell : where) Put(cells, cell, serial);
  placed[serial] = std::move(where);
}

void DSheetIndex::Near(DPoint point, std::vector<DBasePic*>& out) const {
  out.clear();
  auto it = cells.find(Cell(point.x >> cellBits, point.y >> cellBits));
  if (it != cells.end())
    for (uint32_t serial : it->second)
      if (DBasePic* object = DBasePic::FindBySerial(serial)) out.push_back(object);
  for (uint32_t serial : wide)
    if (DBasePic* object = DBasePic::FindBySerial(serial)) out.push_back(object);
}

bool DSheetIndex::PinsNear(DPoint a, DPoint b, std::vector<DBasePic*>& out) const {
  out.clear();
  int32_t ax = a.x, ay = a.y, bx = b.x, by = b.y;
  int32_t x1 = std::min(ax, bx) >> cellBits, x2 = std::max(ax, bx) >> cellBits;
  int32_t y1 = std::min(ay, by) >> cellBits, y2 = std::max(ay, by) >> cellBits;
  if ((static_cast<long long>(x2) - x1 + 1) * (static_cast<long long>(y2) - y1 + 1) > maxCells) return false;
  for (int32_t cx = x1; cx <= x2; ++cx)
    for (int32_t cy = y1; cy <= y2; ++cy) {
      auto it = pinCells.find(Cell(cx, cy));
      if (it == pinCells.end()) continue;
      // A symbol with pins in several of these cells is listed in each, hence the search in out.
      for (uint32_t serial : it->second)
        if (DBasePic* object = DBasePic::FindBySerial(serial))
          if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
    }
  return true;
}

uint32_t DSheetIndex::NetByName(uint64_t key) const {
  auto it = nets.find(key);
  return it == nets.end() ? 0 : it->second;
}
