// The object blocks: distinct while taken, reused by size once given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dobjectpool.h"

namespace {

TEST(DObjectPool, BlocksNeverOverlapAcrossChunks) {
  const size_t sizes[] = {1, 24, 100, 1000};
  for (size_t size : sizes) {
    // Enough blocks of the size to take several chunks.
    int n = static_cast<int>(3 * DObjectPool::chunk / size) + 5;
    std::vector<char*> blocks;
    for (int i = 0; i < n; ++i) {
      auto* b = static_cast<char*>(DObjectPool::Take(size));
      std::memset(b, i & 0xff, size);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 8, 0u);
      blocks.push_back(b);
    }
    for (int i = 0; i < n; ++i) ASSERT_EQ(blocks[i][size - 1], static_cast<char>(i & 0xff)) << size;
    std::vector<char*> sorted(blocks);
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i) ASSERT_GE(static_cast<size_t>(sorted[i] - sorted[i - 1]), size);
    for (char* b : blocks) DObjectPool::Give(b, size);
  }
}

TEST(DObjectPool, AGivenBlockServesTheNextOfItsSizeClass) {
  void* a = DObjectPool::Take(40);
  DObjectPool::Give(a, 40);
  EXPECT_EQ(DObjectPool::Take(33), a);  // 33 and 40 share the class of 48
  void* b = DObjectPool::Take(40);
  EXPECT_NE(b, a);
  DObjectPool::Give(a, 40);
  DObjectPool::Give(b, 40);
  // Beyond the largest class: the general heap, given back there.
  void* big = DObjectPool::Take(DObjectPool::largest + 1);
  std::memset(big, 1, DObjectPool::largest + 1);
  DObjectPool::Give(big, DObjectPool::largest + 1);
  DObjectPool::Give(nullptr, 40);
}

TEST(DObjectPool, OnceNothingIsInUseBlocksComeAgainInAddressOrder) {
  if (DObjectPool::Live() != 0) GTEST_SKIP() << "blocks of other tests are in use";
  void* first[3];
  for (void*& b : first) b = DObjectPool::Take(64);
  EXPECT_LT(first[0], first[1]);
  EXPECT_LT(first[1], first[2]);
  // Given back out of order; the last one leaves nothing in use.
  DObjectPool::Give(first[2], 64);
  DObjectPool::Give(first[0], 64);
  DObjectPool::Give(first[1], 64);
  EXPECT_EQ(DObjectPool::Live(), 0u);
  for (void* b : first) {
    EXPECT_EQ(DObjectPool::Take(64), b);
  }
  for (void* b : first) DObjectPool::Give(b, 64);
}

}  // namespace
