#include <gtest/gtest.h>

#include <string>

#include "NHash.h"
#include "kovtest.h"

using NCommon::NHash;

TEST(NHash, KeysPastTheFirstSizeStayFoundAfterGrowing) {
  NHash h(113, 71);
  for (int i = 1; i <= 300; ++i) h.Insert(("K" + std::to_string(i * 7919)).c_str(), i);
  EXPECT_EQ(h.Count(), 300);
  EXPECT_GE(h.Size(), 300);
  for (int i = 1; i <= 300; ++i) {
    int slot = h.Find(("K" + std::to_string(i * 7919)).c_str());
    ASSERT_GE(slot, 0) << i;
    EXPECT_EQ(h.Value(slot), i);
  }
  EXPECT_EQ(h.Find("K1"), -1);
}

TEST(NHash, AFullTableWithoutGrowthFindsNothingNewAndRefusesMore) {
  NHash h(3, 0);
  // "a" and "d" share their home slot (97 and 100 modulo 3); "d" probes past "a".
  h.Insert("a", 1);
  h.Insert("d", 2);
  h.Insert("c", 3);
  EXPECT_EQ(h.Value(h.Find("d")), 2);
  EXPECT_EQ(h.Value(h.Find("a")), 1);
  EXPECT_EQ(h.Find("zz"), -1);  // every slot used: the search comes back home
  EXPECT_NERROR(h.Insert("e", 4), 0, "Delta для хэш таблицы нулевой!");
  EXPECT_EQ(h.Count(), 3);
}

TEST(NHash, LongKeysAreCutAndResetFreesEverySlot) {
  NHash h(5, 5);
  std::string a(40, 'x'), b = std::string(31, 'x') + "y";
  // Signed bytes of 1251 text and long keys must give a slot inside the table.
  h.Insert("\xcf\xf0\xe8\xe2\xe5\xf2", 1);
  h.Insert(a.c_str(), 2);
  EXPECT_EQ(h.Value(h.Find(b.c_str())), 2);  // the same first 31 characters
  EXPECT_EQ(h.Value(h.Find("\xcf\xf0\xe8\xe2\xe5\xf2")), 1);
  h.Reset();
  EXPECT_EQ(h.Count(), 0);
  EXPECT_EQ(h.Size(), 5);
  EXPECT_EQ(h.Find(a.c_str()), -1);
}
