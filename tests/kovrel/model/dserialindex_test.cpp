// The stream's serial index against a plain map, through growth, collisions and removals.
#include <gtest/gtest.h>

#include <map>

#include "dserialindex.h"

namespace {

TEST(DSerialIndex, AgreesWithAMapThroughAddsAndRemovals) {
  DSerialIndex index;
  std::map<uint32_t, int> model;
  uint32_t state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  for (int step = 0; step < 60000; ++step) {
    // Serials cluster like real ones (consecutive runs) with some far away.
    uint32_t serial = (next() >> 8) % 3 == 0 ? next() | 1 : 1 + (next() >> 12) % 5000;
    int value = static_cast<int>(next() >> 16);
    switch ((next() >> 20) % 4) {
      case 0:
      case 1: index.Add(serial, value), model[serial] = value; break;
      case 2: {
        auto it = model.find(serial);
        int stored = it == model.end() ? value : it->second;
        index.Remove(serial, stored);
        model.erase(serial);
        break;
      }
      default:
        // Removal under another index leaves the entry.
        if (model.count(serial)) index.Remove(serial, model[serial] + 1);
    }
    if (step % 1000 == 0)
      for (uint32_t s = 1; s < 5001; ++s) {
        auto it = model.find(s);
        ASSERT_EQ(index.Find(s), it == model.end() ? -1 : it->second) << s << " at " << step;
      }
  }
  for (auto& [serial, stored] : model) EXPECT_EQ(index.Find(serial), stored);
  EXPECT_EQ(index.Find(0), -1);
}

}  // namespace
