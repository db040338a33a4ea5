// Parameter texts: lookup by whole name, replacement, typed accessors and the
// physical-value conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "dparam.h"
#include "dstream.h"
#include "kovtest.h"

using NCommon::NString;

namespace {

// Built from the pointer and Length() rather than up to the first NUL, so a length out of step
// with the text shows in the comparison.
std::string Text(const DParam& p) { return std::string(p.Text(), p.Length()); }

}  // namespace

TEST(DParamTest, SetStringAppendsAndReplacesWholeValues) {
  DParam p;
  p.SetString("R", "10");
  EXPECT_EQ(Text(p), "R=10\r\n");
  p.SetString("R", "4");
  EXPECT_EQ(Text(p), "R=4\r\n");
  p.SetString("C", "1");
  EXPECT_EQ(Text(p), "R=4\r\nC=1\r\n");
  // The value grows from one character to four, and the C line behind it has to move along intact.
  // The length is then 8 for the R line plus 5 for the C line, 13.
  p.SetString("R", "2200");
  EXPECT_EQ(Text(p), "R=2200\r\nC=1\r\n");
  EXPECT_EQ(p.Length(), 13);
}

TEST(DParamTest, NameMatchesOnlyAtLineStartBeforeEquals) {
  // The near misses are a longer name with the same start, the name inside a value, and the name
  // at the end of a value. In the last case "R=" within "RR=1" is skipped because it does not
  // start a line.
  struct Case {
    const char* text;
    const char* name;
    bool found;
    const char* value;
  } cases[] = {
      {"AB=5\r\n", "A", false, ""},
      {"A=1\r\nB=2\r\n", "B", true, "2"},
      {"X=BA\r\n", "A", false, ""},
      {"NET=VCC\r\nC=3\r\n", "C", true, "3"},
      {"NET=VCC\r\n", "C", false, ""},
      {"R=", "R", true, ""},
      {"R=7", "R", true, "7"},
      {"", "R", false, ""},
      {"RR=1\r\nR=2\r\n", "R", true, "2"},
  };
  for (const Case& c : cases) {
    DParam p(c.text);
    // The preset value shows that a failed lookup leaves the output alone, whereas an empty value,
    // as in "R=", counts as found and clears it.
    NString v("old");
    EXPECT_EQ(p.GetString(c.name, v), c.found) << c.text << " / " << c.name;
    EXPECT_STREQ(v.Text(), c.found ? c.value : "old") << c.text << " / " << c.name;
  }
}

TEST(DParamTest, SettingAShortNameLeavesLongerNamesAlone) {
  DParam p("NET=VCC\r\nCX=1\r\n");
  // C ends the value VCC and begins the name CX. Neither is a parameter C, so a new line is
  // appended.
  p.SetString("C", "100");
  EXPECT_EQ(Text(p), "NET=VCC\r\nCX=1\r\nC=100\r\n");
}

TEST(DParamTest, AppendingAfterAnUnterminatedLineStartsANewLine) {
  DParam p("X=1");
  // The missing line end is added first. Without it the text would become "X=1C=2" and X would
  // swallow the new parameter.
  p.SetString("C", "2");
  EXPECT_EQ(Text(p), "X=1\r\nC=2\r\n");
  NString v;
  ASSERT_TRUE(p.GetString("X", v));
  EXPECT_STREQ(v.Text(), "1");
}

TEST(DParamTest, ValueTakenFromTheSameTextSurvivesGrowing) {
  DParam p("A=0123456789\r\n");
  // Points just behind "A=" and runs to the end of the text, line end included, hence the doubled
  // line end in the result. Appending may move the buffer, so the value must not be read through
  // this pointer after that.
  const char* inside = p.Text() + 2;
  p.SetString("B", inside);
  EXPECT_EQ(Text(p), "A=0123456789\r\nB=0123456789\r\n\r\n");
}

TEST(DParamTest, NullNamesAndValuesFail) {
  DParam p("R=1\r\n");
  NString v;
  EXPECT_NERROR(p.GetString(nullptr, v), 0, "DParam::GetString: нет имени");
  EXPECT_NERROR(p.SetString(nullptr, "1"), 0, "DParam::SetString: нет имени");
  EXPECT_NERROR(p.SetString("R", nullptr), 0, "DParam::SetString: нет строки");
  double d = 0;
  EXPECT_NERROR(p.GetPhis("R", nullptr, d), 0, "DParam::GetPhis");
  // The error comes from PrintPhis, which formats the value before anything is stored, so the old
  // R survives.
  EXPECT_NERROR(p.SetPhis("R", nullptr, 1.0), 0, "PrintPhis");
  EXPECT_NERROR(ScanPhis(nullptr, "Ф"), 0, "ScanPhis: нет источника");
  EXPECT_NERROR(ScanPhis("1", nullptr), 0, "ScanPhis: нет имени");
  EXPECT_EQ(Text(p), "R=1\r\n");
}

TEST(DParamTest, CopyAndAssignment) {
  DParam p("A=1\r\n");
  // The cast selects the assignment from a C string. Assigning null keeps the text, while
  // Copy(nullptr) below empties it.
  p = static_cast<const char*>(nullptr);
  EXPECT_EQ(Text(p), "A=1\r\n");
  p.Copy(nullptr);
  EXPECT_EQ(Text(p), "");
  EXPECT_EQ(p.Length(), 0);
  std::string big(1000, 'x');
  p.Copy(big.c_str());
  EXPECT_EQ(p.Length(), 1000);
  // The buffer needs room for the 1000 characters and the closing NUL.
  EXPECT_GE(p.size, 1001);
  DParam q(p);
  EXPECT_EQ(Text(q), big);
  q = DParam("B=2\r\n");
  EXPECT_EQ(Text(q), "B=2\r\n");
}

TEST(DParamTest, GetEndStrStopsAtCarriageReturnOrEnd) {
  DParam p("A=1\r\nB=2");
  EXPECT_EQ(p.GetEndStr(p.Text()), p.Text() + 3);
  // The second line starts at offset 5 and has no carriage return, so the search stops at the end
  // of the text, offset 8.
  EXPECT_EQ(p.GetEndStr(p.Text() + 5), p.Text() + 8);
}

TEST(DParamTest, IntegersAndDoubles) {
  DParam p;
  p.SetInt("N", -42);
  p.SetDouble("K", 0.25);
  EXPECT_EQ(Text(p), "N=-42\r\nK=0.25\r\n");
  int n = 7;
  double k = 0;
  EXPECT_TRUE(p.GetInt("N", n));
  EXPECT_EQ(n, -42);
  EXPECT_TRUE(p.GetDouble("K", k));
  EXPECT_DOUBLE_EQ(k, 0.25);
  EXPECT_FALSE(p.GetInt("M", n));
  EXPECT_EQ(n, -42);
}

// Users type any number: one beyond 32 bits reads the same in both builds,
// held at the nearest end of the int range.
TEST(DParamTest, IntegerBeyondThirtyTwoBitsSaturates) {
  // Plain 32-bit wrapping would turn 4294967297 into 1; it must be held at the maximum instead.
  // Leading blanks are skipped and reading stops at the first character that is no digit, so "
  // 12abc" gives 12.
  const struct {
    const char* text;
    int want;
  } cases[] = {
      {"N=2147483647\r\n", 2147483647},
      {"N=2147483648\r\n", 2147483647},
      {"N=4294967297\r\n", 2147483647},
      {"N=99999999999999999999\r\n", 2147483647},
      {"N=-2147483648\r\n", INT32_MIN},
      {"N=-4294967297\r\n", INT32_MIN},
      {"N= 12abc\r\n", 12},
      {"N=x\r\n", 0},
  };
  for (const auto& c : cases) {
    DParam p(c.text);
    // Preset to a value no case expects. For "N=x" the name exists, so GetInt returns true and
    // must overwrite this with 0.
    int n = 5;
    EXPECT_TRUE(p.GetInt("N", n));
    EXPECT_EQ(n, c.want) << c.text;
  }
}

TEST(DParamTest, SetPhisStoresPrefixedValue) {
  DParam p;
  p.SetPhis("R", "Ом", 4700);
  NString v;
  ASSERT_TRUE(p.GetString("R", v));
  // Compared as bytes to pin the encoding: "4.7 " followed by the prefix and unit in Windows-1251,
  // one byte per letter.
  EXPECT_EQ(kovtest::Hex(kovtest::Of(v.Text())), "34 2E 37 20 EA CE EC");
  double x = 0;
  EXPECT_TRUE(p.GetPhis("R", "Ом", x));
  EXPECT_DOUBLE_EQ(x, 4700);

  p.SetPhis("R", "Ом", 5);
  ASSERT_TRUE(p.GetString("R", v));
  // Without a prefix a second blank stands in its place, and GetPhis has to read that form back
  // too.
  EXPECT_EQ(std::string(v.Text()), std::string("5  ") + "Ом");
  EXPECT_TRUE(p.GetPhis("R", "Ом", x));
  EXPECT_DOUBLE_EQ(x, 5);
}

TEST(DParamTest, ScanPhisReadsPrefixes) {
  // Covers one- and two-letter prefixes, with and without a blank before them. An unknown prefix
  // or a missing unit leaves the number unscaled, and text without a number gives 0.
  struct Case {
    const char* text;
    const char* unit;
    double want;
  } cases[] = {
      {"100 мкФ", "Ф", 1e-4},   {"3 xyФ", "Ф", 3},     {"7", "Ф", 7},         {"  2.2кОм", "Ом", 2200},
      {"1.5 МГц", "Гц", 1.5e6}, {"10 пФ", "Ф", 1e-11}, {"4 ГОм", "Ом", 4e9},  {"2 ТОм", "Ом", 2e12},
      {"33 нФ", "Ф", 3.3e-8},   {"5 мВ", "В", 5e-3},   {"1e3 Ом", "Ом", 1e3}, {"abc", "Ом", 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ScanPhis(c.text, c.unit), c.want, std::fabs(c.want) * 1e-12) << c.text;
}

TEST(DParamTest, PrintPhisChoosesLargestFittingPrefix) {
  // Zero and negative values fit no prefix and fall to the smallest, so -5 prints as -5e+12 with
  // the pico prefix. At the other end 1e13 stays with tera as 10.
  struct Case {
    double x;
    const char* unit;
    std::string want;
  } cases[] = {
      {0, "Ф", std::string("0 пФ")},         {-5, "Ф", std::string("-5e+12 пФ")}, {1e-4, "Ф", std::string("100 мкФ")},
      {2.2e-9, "Ф", std::string("2.2 нФ")},  {1, "В", std::string("1  В")},       {1e3, "Ом", std::string("1 кОм")},
      {3.3e6, "Гц", std::string("3.3 МГц")}, {1e13, "Ом", std::string("10 ТОм")},
  };
  for (const Case& c : cases) {
    // The preset "=" shows that PrintPhis appends to the string and does not replace it.
    NString out("=");
    PrintPhis(out, c.unit, c.x);
    EXPECT_EQ(std::string(out.Text()), "=" + c.want) << c.x;
  }
}

TEST(DParamTest, StoredFormRoundTripsEveryByte) {
  std::string all;
  // Starts at 1 because the constructor takes a C string, which a zero byte would end.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  DParam p(all.c_str());
  NCommon::NMemoryFile f(0, 512);
  DStream out(f);
  p.Write(out);
  DParam empty;
  empty.Write(out);
  kovtest::Bytes b = kovtest::Content(f);
  kovtest::Bytes want;
  // The stored length is 255 and leaves out the NUL that follows the text. An empty text is a bare
  // zero length with no NUL after it.
  kovtest::PutInt(want, 255);
  for (int c = 1; c < 256; ++c) want.push_back(static_cast<uint8_t>(c));
  want.push_back(0);
  kovtest::PutInt(want, 0);
  EXPECT_EQ(kovtest::Hex(b), kovtest::Hex(want));

  f.Seek(0, 0);
  DStream in(f);
  DParam q("old");
  q.Read(in);
  EXPECT_EQ(Text(q), all);
  // The second read must replace the long text with an empty one, and the end of the file then
  // proves that both records were consumed exactly.
  q.Read(in);
  EXPECT_EQ(Text(q), "");
  EXPECT_TRUE(f.Eof());
}

TEST(DParamTest, Version10TextHasNoNul) {
  kovtest::Bytes b;
  kovtest::PutInt(b, 5);
  for (char c : std::string("R=1\r\n")) b.push_back(static_cast<uint8_t>(c));
  // A byte belonging to whatever follows. The read must stop at position 9, after 4 bytes of
  // length and 5 of text, and not take this one for a NUL.
  b.push_back('X');
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, b);
  DStream in(f);
  in.version = 10;
  DParam p;
  p.Read(in);
  EXPECT_EQ(Text(p), "R=1\r\n");
  EXPECT_EQ(f.Pos(), 9);
}

TEST(DParamTest, StoredLengthIsBoundedByTheBytesLeft) {
  // Ten bytes follow the length. A length of 10 still fails, as the NUL would be the eleventh
  // byte, and adding 1 for it to 0x7fffffff would overflow an int.
  for (int len : {-1, 10, 0x7fffffff}) {
    kovtest::Bytes b;
    kovtest::PutInt(b, len);
    for (int i = 0; i < 10; ++i) b.push_back('a');
    NCommon::NMemoryFile f(0, 64);
    kovtest::Fill(f, b);
    DStream in(f);
    DParam p("A=1\r\n");
    EXPECT_NERROR_AS(NCommon::ReadFileError, p.Read(in), DParam::errNoFit, "dparam");
    // The length is refused before the old text is given up.
    EXPECT_EQ(Text(p), "A=1\r\n");
  }
}
