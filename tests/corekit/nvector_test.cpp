/*
 * Tests three layers of array: NBuffer with its raw room, NVector with a count and a growth delta
 * on top, and NPointerVector, which may own what its pointers refer to. In the vectors, size is
 * the room held and count the elements in use; the checks depend on keeping the two apart. Stored
 * vectors go through an NMemoryFile, both as written and with counts the data cannot back.
 */
#include <gtest/gtest.h>

#include "NString.h"
#include "NVector.h"
#include "kovtest.h"

using namespace NCommon;
using kovtest::Bytes;

TEST(NBuffer, ResizeKeepsThePrefixAndZeroFrees) {
  NBuffer<int> b(4);
  for (int i = 0; i < 4; ++i) b.data[i] = i + 1;
  // Resizing keeps the values up to the smaller of the old and new sizes: 1 and 2 survive the
  // shrink to 2 and the growth to 10.
  b.Resize(2);
  EXPECT_EQ(b.size, 2);
  EXPECT_EQ(b.data[1], 2);
  b.Resize(10);
  EXPECT_EQ(b.data[0], 1);
  EXPECT_EQ(b.data[1], 2);
  b.Resize(0);
  EXPECT_EQ(b.data, nullptr);
  EXPECT_EQ(b.size, 0);
}

TEST(NBuffer, ImpossibleSizesThrowAndKeepTheArray) {
  NBuffer<double> b(3);
  b.data[2] = 7.5;
  EXPECT_NERROR(b.Resize(-1), 57, "NBuffer");
  // That many doubles need nearly 16 GB, more than an int can count in bytes. The size is refused
  // before the old array is given up.
  EXPECT_NERROR(b.Resize(0x7fffffff), 57, "NBuffer");
  EXPECT_EQ(b.size, 3);
  EXPECT_EQ(b.data[2], 7.5);
}

TEST(NVector, AddGrowsByDeltaAndFailsWithoutOne) {
  NVector<int> v(1, 3);
  for (int i = 0; i < 5; ++i) v.Add(i);
  EXPECT_EQ(v.count, 5);
  EXPECT_EQ(v.size, 7);  // 1, then +3 twice
  // A delta of 0 forbids growth, so Add on a full vector throws and leaves the count alone.
  NVector<int> fixed(0, 0);
  EXPECT_NERROR(fixed.Add(1), 71, "NVector");
  EXPECT_EQ(fixed.count, 0);
}

TEST(NVector, InsertDeleteAndTheirLimits) {
  NVector<int> v(0, 2);
  v.Add(1);
  v.Add(3);
  v.Insert(0, 0);
  v.Insert(2, 2);
  // Insert accepts 0..count, where count means append; Delete accepts 0..count - 1. With three
  // elements left, Insert at 4 and Delete at 3 are therefore both refused.
  v.Insert(4, v.count);
  EXPECT_EQ(std::vector<int>(v.begin(), v.end()), (std::vector<int>{0, 1, 2, 3, 4}));
  v.Delete(0);
  v.Delete(v.count - 1);
  EXPECT_EQ(std::vector<int>(v.begin(), v.end()), (std::vector<int>{1, 2, 3}));
  EXPECT_NERROR(v.Insert(9, -1), 76, "NVector");
  EXPECT_NERROR(v.Insert(9, 4), 76, "NVector");
  EXPECT_NERROR(v.Delete(-1), 104, "NVector");
  EXPECT_NERROR(v.Delete(3), 104, "NVector");
  NVector<int> full(1, 0);
  full.Add(1);
  EXPECT_NERROR(full.Insert(2, 0), 78, "NVector");
  EXPECT_EQ(v.IndexOf(3), 2);
  EXPECT_EQ(v.IndexOf(9), -1);
}

TEST(NVector, StoredForm) {
  NVector<int> v(0, 10);
  v.Add(5);
  v.Add(7);
  NMemoryFile f(0, 16);
  v.Write(f);
  // The form is count, delta, then the elements: 2, 10, 5, 7. The room is not stored, so after
  // Read it equals the count.
  EXPECT_EQ(kovtest::Hex(kovtest::Content(f)), "02 00 00 00 0A 00 00 00 05 00 00 00 07 00 00 00");
  f.Seek(0, 0);
  NVector<int> r(50, 1);
  r.Read(f);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.size, 2);
  EXPECT_EQ(r.delta, 10);
  EXPECT_EQ(r[1], 7);

  NVector<int> empty(4, 3);
  f.Reset();
  empty.Write(f);
  EXPECT_EQ(kovtest::Hex(kovtest::Content(f)), "00 00 00 00 03 00 00 00");
}

TEST(NVector, HostileStoredCountsGiveReadError) {
  // 0x40000000 ints of 4 bytes make 2^32, which wraps to 0 in 32 bits. A check on a product of
  // that width would let this count pass.
  for (int32_t n : {-1, 3, 0x40000000, 0x7fffffff}) {
    Bytes b;
    kovtest::PutInt(b, n);
    kovtest::PutInt(b, 10);
    kovtest::PutInt(b, 1);
    kovtest::PutInt(b, 2);  // room for 2 ints only
    NMemoryFile f(0, 16);
    kovtest::Fill(f, b);
    NVector<int> v;
    SCOPED_TRACE(n);
    EXPECT_NERROR_AS(ReadFileError, v.Read(f), 160, "NVector");
  }
}

TEST(NVector, IndexOutsideThrows) {
  NVector<int> v(2, 2);
  v.Add(1);
  // The index is checked against the count of 1, not the room of 2.
  EXPECT_NERROR(v[1], 62, "NVector");
  EXPECT_NERROR(v[-1], 62, "NVector");
}

namespace {
struct Tracked {
  explicit Tracked(int* c) : counter(c) {}
  // Counting through a pointer keeps the total readable after the object is gone.
  virtual ~Tracked() { ++*counter; }
  int* counter;
};
}  // namespace

TEST(NPointerVector, OwningDestroysEachElementOnce) {
  int destroyed = 0;
  {
    // Three objects and one null go in. Delete(0) destroys the first at once, and the end of the
    // block destroys the other two, bringing the total to 3. An index out of range returns false
    // here, where NVector throws.
    NPointerVector<Tracked> v(1, 1, true);
    v.Add(new Tracked(&destroyed));
    v.Add(nullptr);
    v.Add(new Tracked(&destroyed));
    v.Add(new Tracked(&destroyed));
    EXPECT_TRUE(v.Delete(0));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(v.Delete(-1));
    EXPECT_FALSE(v.Delete(v.count));
  }
  EXPECT_EQ(destroyed, 3);

  destroyed = 0;
  // These live on the stack, so a vector that owned them would delete memory that never came from
  // new. Their own destructors run after the final check.
  Tracked a(&destroyed), b(&destroyed);
  {
    NPointerVector<Tracked> refs(2, 2, false);
    refs.Add(&a);
    refs.Add(&b);
    EXPECT_EQ(refs.IndexOf(&b), 1);
    EXPECT_EQ(refs.IndexOf(nullptr), -1);
    refs.Flush();
    EXPECT_EQ(refs.count, 0);
  }
  EXPECT_EQ(destroyed, 0);
}

TEST(MinTemplate, SmallerOfTwo) {
  EXPECT_EQ(min<int>(3, -2), -2);
  EXPECT_EQ(min<int>(4, 4), 4);
}

// Growth by half of what is held, never less than the delta; the delta stays.
TEST(NVector, AddGrowsGeometricallyKeepingTheDelta) {
  // A full vector grows by the larger of delta and half its size: 4 becomes 6 and then 9 for seven
  // adds, while 0 with delta 2 becomes 2 and then 4.
  struct Case {
    int size, delta, adds, capacity;
  } cases[] = {{10, 1, 11, 15}, {10, 8, 11, 18}, {0, 2, 3, 4}, {100, 1, 101, 150}, {4, 1, 7, 9}};
  for (const Case& c : cases) {
    NVector<int> v(c.size, c.delta);
    for (int i = 0; i < c.adds; ++i) v.Add(i);
    EXPECT_EQ(v.size, c.capacity) << c.size << "/" << c.delta;
    EXPECT_EQ(v.GetDelta(), c.delta);
  }
  NVector<int> many(0, 1);
  for (int i = 0; i < 100000; ++i) many.Add(i);
  EXPECT_EQ(many[99999], 99999);
  EXPECT_LT(many.size, 150001);
}
