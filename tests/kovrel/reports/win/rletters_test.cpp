// The portable letter table against IsCharAlphaA, byte by byte, under code page 1251.
#include <gtest/gtest.h>

#include "rwinplatform.h"

TEST(RLetters, TableEqualsIsCharAlphaA) {
  ASSERT_EQ(GetACP(), 1251u) << "the tests run under a Russian locale";
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(RCodePageLetters::instance.IsLetter(static_cast<unsigned char>(c)),
              RWinLetters::instance.IsLetter(static_cast<unsigned char>(c)))
        << "byte " << c;
}
