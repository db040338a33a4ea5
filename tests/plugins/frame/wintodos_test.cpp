/*
 * Checks the in-place conversions between code pages 1251 and 866, first on a word, then on bytes
 * that stay, then on every nonzero byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "wintodos.h"

namespace {

std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

std::string ToDos(std::string s) {
  // The parameter is a copy, so the conversion overwrites that and not the caller's string.
  WinToDos(&s[0]);
  return s;
}

std::string ToWin(std::string s) {
  DosToWin(&s[0]);
  return s;
}

}  // namespace

TEST(CodePages, RussianWordBothWays) {
  const std::string win = Bytes({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2});
  const std::string dos = Bytes({0x8F, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2});
  EXPECT_EQ(ToDos(win), dos);
  EXPECT_EQ(ToWin(dos), win);
}

TEST(CodePages, YoNumeroAndAsciiStay) {
  std::string s = Bytes({0xA8, 0xB8, 0xB9}) + "Ab 1;~";
  EXPECT_EQ(ToDos(s), s);
  EXPECT_EQ(ToWin("Ab 1;~"), "Ab 1;~");
  std::string empty;
  WinToDos(&empty[0]);
  DosToWin(&empty[0]);
  EXPECT_EQ(empty, "");
}

// Every byte through both tables: 1251 letters to 866 and back, everything
// else kept; 866 pseudo-graphics and 0xF0-0xFF to dots.
TEST(CodePages, AllBytes) {
  // Zero is left out because it ends the text.
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    int dos = static_cast<unsigned char>(ToDos(one)[0]);
    // For example 0xCF becomes 0x8F, and 0xF0 becomes 0xE0.
    int expectDos = b >= 0xC0 && b <= 0xEF ? b - 0x40 : b >= 0xF0 ? b - 0x10 : b;
    EXPECT_EQ(dos, expectDos) << "1251 byte " << b;
    int win = static_cast<unsigned char>(ToWin(one)[0]);
    int expectWin = b < 0x80 ? b : b <= 0xAF ? b + 0x40 : b >= 0xE0 && b <= 0xEF ? b + 0x10 : '.';
    EXPECT_EQ(win, expectWin) << "866 byte " << b;
    // Kept bytes need not return: 0xA8 stays 0xA8 on the way out, but comes back as 0xE8.
    if (expectDos != b) {
      EXPECT_EQ(ToWin(ToDos(one)), one) << "1251 byte " << b;
    }
  }
}
