// Shared helpers of the test programs (portable).
#ifndef KOVREL_TEST_KOVTEST_H
#define KOVREL_TEST_KOVTEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "NDef.h"
#include "NStream.h"

namespace kovtest {

using Bytes = std::vector<uint8_t>;

// The whole content of a memory file, whatever its position.
Bytes Content(NCommon::NMemoryFile& f);
// A memory file holding the given bytes, positioned at 0.
void Fill(NCommon::NMemoryFile& f, const Bytes& b);
// Little-endian int32 bytes, for building stored forms by hand.
void PutInt(Bytes& b, int32_t v);
// "03 00 00 00 61" style dump, for readable failures.
std::string Hex(const Bytes& b);
// The bytes of a text literal (already Windows-1251 in the program).
Bytes Of(const char* s, bool withNul = false);

}  // namespace kovtest

// Runs stmt and checks that it throws an NError of class E (or NError) with the
// given code and text ("" checks the code alone).
#define EXPECT_NERROR_AS(E, stmt, wantCode, wantText)       \
  do {                                                      \
    bool thrown_ = false;                                   \
    try {                                                   \
      stmt;                                                 \
    } catch (const E& e_) {                                 \
      thrown_ = true;                                       \
      EXPECT_EQ(e_.code, (wantCode));                       \
      if (std::strlen(wantText)) {                          \
        EXPECT_STREQ(e_.text ? e_.text : "", (wantText));   \
      }                                                     \
    }                                                       \
    EXPECT_TRUE(thrown_) << "expected " #E " from: " #stmt; \
  } while (0)
#define EXPECT_NERROR(stmt, code, text) EXPECT_NERROR_AS(NCommon::NError, stmt, code, text)

#endif
