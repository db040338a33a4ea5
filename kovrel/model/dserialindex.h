// DSerialIndex: serial number -> table index of one stream, a flat open-addressed
// table (no node per entry): saving a project looks up every referable object.
#ifndef KOVREL_DSERIALINDEX_H
#define KOVREL_DSERIALINDEX_H

#include <cstdint>
#include <utility>

#include "NBuffer.h"

class DSerialIndex {
 public:
  DSerialIndex() : used(0) {}
  DSerialIndex(const DSerialIndex&) = delete;
  DSerialIndex& operator=(const DSerialIndex&) = delete;

  // The index stored for serial, -1 when none.
  int Find(uint32_t serial) const {
    if (slots.size == 0 || serial == 0) return -1;
    for (int i = Home(serial);; i = (i + 1) & (slots.size - 1)) {
      const Slot& s = slots.data[i];
      if (s.serial == serial) return s.index;
      if (s.serial == 0) return -1;
    }
  }
  // Stores index for serial, replacing an earlier one.
  void Add(uint32_t serial, int index) {
    if (serial == 0) return;
    if (2 * (used + 1) > slots.size) Rehash(slots.size ? slots.size * 2 : 256);
    int i = Home(serial);
    while (slots.data[i].serial != 0) {
      if (slots.data[i].serial == serial) {
        slots.data[i].index = index;
        return;
      }
      i = (i + 1) & (slots.size - 1);
    }
    slots.data[i] = Slot{serial, index};
    ++used;
  }
  // Removes serial when it stands for index.
  void Remove(uint32_t serial, int index) {
    if (slots.size == 0 || serial == 0) return;
    int mask = slots.size - 1, i = Home(serial);
    while (slots.data[i].serial != serial) {
      if (slots.data[i].serial == 0) return;
      i = (i + 1) & mask;
    }
    if (slots.data[i].index != index) return;
    // Shifts the following run back so no search stops at the hole too early.
    for (int j = (i + 1) & mask; slots.data[j].serial != 0; j = (j + 1) & mask) {
      int home = Home(slots.data[j].serial);
      bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (between) continue;
      slots.data[i] = slots.data[j];
      i = j;
    }
    slots.data[i] = Slot{0, 0};
    --used;
  }

 private:
  struct Slot {
    uint32_t serial;  // 0: empty (serials start at 1)
    int32_t index;
  };

  // Neighbouring serials land far apart.
  int Home(uint32_t serial) const {
    serial ^= serial >> 16;
    serial *= 0x85ebca6bu;
    serial ^= serial >> 13;
    serial *= 0xc2b2ae35u;
    serial ^= serial >> 16;
    return static_cast<int>(serial & static_cast<uint32_t>(slots.size - 1));
  }
  void Rehash(int size) {
    NCommon::NBuffer<Slot> old(std::move(slots));
    slots.Resize(size);
    for (int i = 0; i < size; ++i) slots.data[i] = Slot{0, 0};
    used = 0;
    for (int i = 0; i < old.size; ++i)
      if (old.data[i].serial) Add(old.data[i].serial, old.data[i].index);
  }

  NCommon::NBuffer<Slot> slots;
  int used;
};

#endif
