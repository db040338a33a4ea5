// A random run of field transfers (the inline operators and Get/Put) mixed with
// the file's virtual operations, checked step by step against a plain byte
// model: a file's window must never show in positions, lengths or bytes.
#ifndef KOVREL_TESTS_FILESCRIPT_H
#define KOVREL_TESTS_FILESCRIPT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "NStream.h"

namespace kovtest {

// Runs steps on f (empty, readable and writable); the model's bytes go to out.
inline void RunFieldScript(NCommon::NFile& f, unsigned seed, int steps, int largest,
                           std::vector<uint8_t>* out = nullptr) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> model;
  int pos = 0;
  auto below = [&](int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto put = [&](const uint8_t* p, int n) {
    if (model.size() < static_cast<size_t>(pos + n)) model.resize(pos + n);
    std::copy(p, p + n, model.begin() + pos);
    pos += n;
  };
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
    int left = static_cast<int>(model.size()) - pos;
    switch (below(10)) {
      case 0:
      case 1: {  // an int32 field
        int32_t v = static_cast<int32_t>(rng());
        f << v;
        put(reinterpret_cast<const uint8_t*>(&v), 4);
        break;
      }
      case 2: {  // a byte field
        uint8_t c = static_cast<uint8_t>(rng());
        f << c;
        put(&c, 1);
        break;
      }
      case 3: {  // a run of bytes, now and then larger than any buffer
        std::vector<uint8_t> run(1 + (below(20) == 0 ? below(largest) : below(300)));
        for (uint8_t& b : run) b = static_cast<uint8_t>(rng());
        f.Put(run.data(), static_cast<int>(run.size()));
        put(run.data(), static_cast<int>(run.size()));
        break;
      }
      case 4:
      case 5:
        if (left >= 4) {
          int32_t v = 0;
          f >> v;
          ASSERT_EQ(0, std::memcmp(&v, model.data() + pos, 4));
          pos += 4;
        }
        break;
      case 6:
        if (left > 0) {
          std::vector<uint8_t> got(1 + below(below(20) == 0 ? left : std::min(left, 300)));
          f.Get(got.data(), static_cast<int>(got.size()));
          ASSERT_EQ(got, std::vector<uint8_t>(model.begin() + pos, model.begin() + pos + got.size()));
          pos += static_cast<int>(got.size());
        }
        break;
      case 7:
        pos = below(static_cast<int>(model.size()) + 1);
        f.Seek(pos, 0);
        break;
      case 8:
        if (left > 0) {
          ASSERT_EQ(static_cast<uint8_t>(f.Peek()), model[pos]);
        }
        break;
      default: break;
    }
    ASSERT_EQ(f.Pos(), pos);
    ASSERT_EQ(f.Length(), static_cast<int>(model.size()));
    ASSERT_EQ(f.Eof(), pos == static_cast<int>(model.size()));
  }
  if (!model.empty()) {
    std::vector<uint8_t> whole(model.size());
    f.Seek(0, 0);
    for (uint8_t& b : whole) f >> b;
    EXPECT_EQ(whole, model);
  }
  if (out) *out = model;
}

}  // namespace kovtest

#endif
