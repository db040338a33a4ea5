// The code page 1251 letters: Latin, Cyrillic and the letters of the other
// Cyrillic alphabets in 0x80-0xBF, as IsCharAlphaA answers under that page.
#include "rplatform.h"

#include <cstdint>

namespace {

const uint8_t kLetters[32] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xfe, 0xff, 0xff,
                              0x07, 0xfe, 0xff, 0xff, 0x07, 0x0b, 0xf4, 0x01, 0xf4, 0x2e, 0x85,
                              0x3c, 0xf5, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

}  // namespace

const RCodePageLetters RCodePageLetters::instance;

unsigned RMeasurer::NextId() {
  static unsigned last = 0;
  return ++last ? last : ++last;
}

bool RCodePageLetters::IsLetter(unsigned char c) const { return (kLetters[c >> 3] >> (c & 7)) & 1; }
