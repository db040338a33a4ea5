/*
 * Checks the text scanner from the bottom up: the character class table, the stream over a string,
 * the parser's read functions, and the free functions that scan and print values with SI prefixes.
 * The parser takes characters from a stream and moves it forward, so most cases check the value
 * and also the text that is left. A failed read may still have consumed input or stored a number,
 * and the tests fix which of the two happens. Printed values are finally scanned back to show that
 * both directions agree on the prefixes.
 */
#include <gtest/gtest.h>

#include <string>

#include "NParse.h"
#include "kovtest.h"

using namespace NCommon;
using kovtest::Bytes;
using kovtest::Of;

namespace {

struct Sink : NParseErrorSink {
  // Both start at -1, so a test can tell a delivered error from a sink that was not called.
  int code = -1, position = -1;
  void ParseError(int c, int p) override {
    code = c;
    position = p;
  }
};

}  // namespace

TEST(NCharClasses, Table) {
  struct {
    unsigned char c;
    int bits;
  } cases[] = {
      {'\t', ccSpace},
      {'\n', ccSpace},
      {'\r', ccSpace},
      {' ', ccSpace},
      {0x0B, 0},
      {0x0C, 0},
      {'A', ccLetter | ccHexDigit},
      {'g', ccLetter},
      {'_', ccLetter},
      {0x1F, ccLetter},
      {0xC0, ccLetter},
      {0xFF, ccLetter},
      {0xA8, 0},
      {0xB8, 0},
      {0x7F, 0},
      {0xBF, 0},
      {'0', ccBinDigit | ccOctDigit | ccDigit | ccHexDigit},
      {'7', ccOctDigit | ccDigit | ccHexDigit},
      {'9', ccDigit | ccHexDigit},
      {'|', ccPunct},
      {'~', ccPunct},
      {'"', 0},
      {'\\', 0},
      {'/', 0},
      {'#', 0},
      {'@', 0},
      {'\'', 0},
      {0, 0},
  };
  // Compares the whole bit set, so an extra class on a character fails as well as a missing one.
  for (auto& k : cases) EXPECT_EQ(ncharClasses[k.c], k.bits) << int(k.c);
  int letters = 0;
  for (int c = 0; c < 256; ++c) letters += (ncharClasses[c] & ccLetter) ? 1 : 0;
  // 52 Latin letters, the underscore, the 64 codes from 0xC0 to 0xFF and 0x1F, together 118. The
  // count catches a stray letter outside the table above.
  EXPECT_EQ(letters, 26 * 2 + 1 + 64 + 1);
}

TEST(NStringTextStream, NullAndEnd) {
  NStringTextStream none;
  EXPECT_TRUE(none.Eof());
  EXPECT_EQ(none.Get(), 0);
  EXPECT_EQ(none.Peek(), 0);
  NStringTextStream s("ab");
  EXPECT_EQ(s.Peek(), 'a');
  EXPECT_EQ(s.Get(), 'a');
  EXPECT_EQ(s.Get(), 'b');
  EXPECT_TRUE(s.Eof());
  // Reading at the end must leave the pointer on the terminator; one step further would read past
  // the string.
  const char* end = s.cur;
  EXPECT_EQ(s.Get(), 0);
  EXPECT_EQ(s.cur, end);  // no advance past the terminator
}

TEST(NTextParser, NoSourceThrows) {
  NTextParser p(nullptr);
  NString w;
  int i;
  double d;
  const char* text = "NTextParser::Нет источника символов";
  // Without a stream each reader throws before it touches its output, with code 0 and the same
  // text.
  EXPECT_NERROR(p.IsLetter(), 0, text);
  EXPECT_NERROR(p.SkipSpaces(), 0, text);
  EXPECT_NERROR(p.SkipTo('x'), 0, text);
  EXPECT_NERROR(p.ReadWord(w), 0, text);
  EXPECT_NERROR(p.ReadInt(&i, 10), 0, text);
  EXPECT_NERROR(p.ReadDouble(&d), 0, text);
  EXPECT_NERROR(p.ReadValue(&d, "x"), 0, text);
  EXPECT_NERROR(p.ReadString(w), 0, text);
  p.OnError(1, 2);  // no sink: nothing happens
  Sink sink;
  p.errorSink = &sink;
  p.OnError(7, 9);
  EXPECT_EQ(sink.code, 7);
  EXPECT_EQ(sink.position, 9);
}

TEST(NTextParser, ReadWord) {
  NStringParser p("9abc");
  NString w("keep");
  // A word cannot start with a digit. The failed read changes neither w nor the position, so the
  // caller can try another reader.
  EXPECT_FALSE(p.ReadWord(w));
  EXPECT_EQ(p.Position()[0], '9');
  EXPECT_TRUE(w == "keep");

  p.SetText("Ток_1 x");
  EXPECT_TRUE(p.ReadWord(w));
  EXPECT_TRUE(w == "Ток_1");
  EXPECT_EQ(p.Position()[0], ' ');

  std::string longWord(300, 'q');
  longWord += "!";
  p.SetText(longWord.c_str());
  EXPECT_TRUE(p.ReadWord(w));
  // The result holds at most 255 characters, but the whole word is consumed. Otherwise its tail
  // would be read as a second word.
  EXPECT_EQ(w.Length(), 255);
  EXPECT_EQ(p.Position()[0], '!');  // all 300 consumed
}

TEST(NTextParser, ReadInt) {
  struct {
    const char* text;
    // With 0 the radix is taken from the digits, the smallest of 2, 8, 10 and 16 that fits: "101"
    // is binary 5, "777" octal 511 and "19" decimal. The choice is reported in found, which stays
    // 0 when the caller gave the radix.
    int radix;
    int value;
    int found;
    const char* rest;
  } cases[] = {
      {"101", 0, 5, 2, ""},     {"777", 0, 511, 8, ""},  {"17", 0, 15, 8, ""},          {"19", 0, 19, 10, ""},
      {"1F", 0, 31, 16, ""},    {"1F", 10, 1, 0, "F"},   {"1012", 2, 5, 0, "2"},        {"789", 8, 7, 0, "89"},
      {"ffz", 16, 255, 0, "z"}, {"12a", 10, 12, 0, "a"}, {"4294967295", 10, -1, 0, ""},
  };
  for (auto& k : cases) {
    NStringParser p(k.text);
    int v = 0, found = -1;
    EXPECT_TRUE(p.ReadInt(&v, k.radix, &found)) << k.text;
    // Too large values wrap: 4294967295 fills 32 bits and comes back as -1. The first digit
    // outside the radix ends the number and stays in the text.
    EXPECT_EQ(v, k.value) << k.text;
    EXPECT_EQ(found, k.found) << k.text;
    EXPECT_STREQ(p.Position(), k.rest) << k.text;
  }
  NStringParser p("x1");
  int v = 42;
  EXPECT_FALSE(p.ReadInt(&v, 10));
  EXPECT_EQ(v, 42);
  EXPECT_STREQ(p.Position(), "x1");
}

TEST(NTextParser, ReadDouble) {
  struct {
    const char* text;
    double value;
    const char* rest;
  } cases[] = {
      {"3,5", 3.5, ""}, {"  -2.5e-3x", -0.0025, "x"}, {"e5;", 0, ";"}, {"+7", 7, ""}, {"-", 0, ""},
      {".", 0, ""},     {"1.5E+2 kg", 150, " kg"},    {"12,", 12, ""},
  };
  for (auto& k : cases) {
    NStringParser p(k.text);
    double v = -1;
    // Comma and point both work as the decimal sign. A lone sign, point or exponent counts as a
    // number with the value 0, so true does not prove that digits were present.
    EXPECT_TRUE(p.ReadDouble(&v)) << k.text;
    EXPECT_DOUBLE_EQ(v, k.value) << k.text;
    EXPECT_STREQ(p.Position(), k.rest) << k.text;
  }
  NStringParser p("   ");
  double v = 9;
  // Nothing but spaces is no number: v is untouched, yet the spaces are gone.
  EXPECT_FALSE(p.ReadDouble(&v));
  EXPECT_EQ(v, 9);
  EXPECT_TRUE(p.TextStream().Eof());
  p.SetText("x");
  EXPECT_FALSE(p.ReadDouble(&v));
}

TEST(NTextParser, ReadValue) {
  struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"4.7 кОм", true, 4700}, {"100 Ом", true, 100},     {"5 ХОм", false, 5},
      {"5 В", false, 5},       {"2,2мкОм", true, 2.2e-6}, {"3 МОм", true, 3e6},
      {"1 мОм", true, 1e-3},   {"7 Омега", true, 7},      {"7", false, 7},
  };
  for (auto& k : cases) {
    NStringParser p(k.text);
    double v = -1;
    // The result tells whether the unit matched. Characters after the unit do not matter, so "7
    // Омега" passes, while an unknown prefix as in "5 ХОм" or a missing unit fails.
    EXPECT_EQ(p.ReadValue(&v, "Ом"), k.ok) << k.text;
    // The number is stored even when the unit fails, without a factor. Prefix case matters: "мОм"
    // is 1e-3 and "МОм" is 1e6.
    EXPECT_DOUBLE_EQ(v, k.value) << k.text;
  }
  NStringParser p("4.7 кОм;");
  double v;
  EXPECT_TRUE(p.ReadValue(&v, "Ом"));
  EXPECT_DOUBLE_EQ(v, 4700);
  EXPECT_STREQ(p.Position(), ";");
  p.SetText("1..10 кОм");  // a range as the parameter-base scanners read it
  EXPECT_TRUE(p.ReadDouble(&v));
  EXPECT_DOUBLE_EQ(v, 1);
  // ReadDouble has taken "1." with the first point. This step removes the second one, which would
  // otherwise start the next number.
  EXPECT_TRUE(p.SkipTo('.'));
  EXPECT_TRUE(p.ReadValue(&v, "Ом"));
  EXPECT_DOUBLE_EQ(v, 10000);
  p.SetText("5 ХОм");
  EXPECT_FALSE(p.ReadValue(&v, "Ом"));
  EXPECT_TRUE(p.TextStream().Eof());  // number and word are consumed
}

TEST(NTextParser, ReadString) {
  NStringParser p("  \"a\\\"b\\n\" rest");
  NString s("x:");
  EXPECT_TRUE(p.ReadString(s));
  // The string is appended to what s already held. A backslash just passes on the next character,
  // so \" does not end the string and \n gives a plain n.
  EXPECT_TRUE(s == "x:a\"bn");
  EXPECT_STREQ(p.Position(), " rest");

  p.SetText("\"open to the end");
  NString t;
  // A missing closing quote is accepted and the string runs to the end. A backslash as the last
  // character is dropped.
  EXPECT_TRUE(p.ReadString(t));
  EXPECT_TRUE(t == "open to the end");
  p.SetText("\"tail\\");
  NString u;
  EXPECT_TRUE(p.ReadString(u));
  EXPECT_TRUE(u == "tail");
  p.SetText("word");
  EXPECT_FALSE(p.ReadString(u));
  EXPECT_STREQ(p.Position(), "word");
  std::string big = "\"" + std::string(1000, 'z') + "\"";
  p.SetText(big.c_str());
  NString b;
  EXPECT_TRUE(p.ReadString(b));
  // Strings have no 255-character limit as words do.
  EXPECT_EQ(b.Length(), 1000);
}

TEST(NTextParser, SkipSpacesAndSkipTo) {
  NStringParser p(" \t\r\n\vx;y");
  p.SkipSpaces();
  EXPECT_EQ(p.Position()[0], '\v');  // VT is no space
  // SkipTo consumes the character it looks for. When there is none, it runs to the end and returns
  // false.
  EXPECT_TRUE(p.SkipTo(';'));
  EXPECT_STREQ(p.Position(), "y");
  EXPECT_FALSE(p.SkipTo(';'));
  EXPECT_TRUE(p.TextStream().Eof());
}

TEST(SIValue, Scan) {
  struct {
    const char* text;
    const char* unit;
    double value;
  } cases[] = {
      {"10 кОм", "Ом", 10000}, {"2.2мкФ", "Ф", 2.2e-6}, {"5", "В", 5},
      {"5 XYZВ", "В", 5},      {"  3 МГц", "Гц", 3e6},  {"1 В", "В", 1},
      {"7 ХВ", "В", 7},        {"-4 нФ", "Ф", -4e-9},   {"1e3 пФ", "Ф", 1e-9},
  };
  // More lenient than ReadValue: with an unknown prefix or no unit at all the plain number is
  // returned, as for "5 XYZВ".
  for (auto& k : cases) EXPECT_DOUBLE_EQ(ScanSIValue(k.text, k.unit), k.value) << k.text;
  EXPECT_EQ(ScanSIValue(nullptr, "В"), 0);
  EXPECT_DOUBLE_EQ(ScanSIValue("6 кВ", nullptr), 6);
}

TEST(SIValue, Print) {
  char buf[64];
  PrintSIValue(buf, "Ом", 1500);
  // Compared as bytes to pin the single-byte encoding: "1.5 " and then one byte for each of the
  // three letters.
  EXPECT_EQ(Of(buf), (Bytes{0x31, 0x2E, 0x35, 0x20, 0xEA, 0xCE, 0xEC}));
  struct {
    double value;
    const char* text;
  } cases[] = {
      {1e-6, "1 мкФ"},     {4.7, "4.7  Ф"},   {0, "0 пФ"},       {-5, "-5e+12 пФ"},
      {1e-15, "0.001 пФ"}, {2.2e9, "2.2 ГФ"}, {1e15, "1000 ТФ"}, {999, "999  Ф"},
  };
  for (auto& k : cases) {
    PrintSIValue(buf, "Ф", k.value);
    // Between 1 and 1000 the prefix is itself a space, hence two spaces in "4.7  Ф". Zero,
    // negative and very small values fall to the lowest prefix, very large ones to the highest.
    EXPECT_STREQ(buf, k.text) << k.value;
  }
  // The size counts the terminator: 6 leaves room for the five characters "1.5 к".
  PrintSIValue(buf, 6, "Ом", 1500);
  EXPECT_STREQ(buf, "1.5 к");
}

TEST(SIValue, PrintThenScanRoundTrips) {
  const double values[] = {1.5e-12, 3.3e-9, 4.7e-6, 0.12, 1, 47.5, 1200, 5.6e6, 7.2e9, 3e12, 123456};
  char buf[64];
  for (double v : values) {
    PrintSIValue(buf, "Ом", v);
    // The tolerance grows with v, so picofarad-sized and tera-sized values are held to the same
    // relative precision.
    EXPECT_NEAR(ScanSIValue(buf, "Ом"), v, v * 1e-5) << buf;
    NStringParser p(buf);
    double r = 0;
    if (v >= 1 && v < 1000) continue;  // the space prefix is no word
    EXPECT_TRUE(p.ReadValue(&r, "Ом")) << buf;
    EXPECT_NEAR(r, v, v * 1e-5) << buf;
  }
}
