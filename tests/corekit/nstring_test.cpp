/*
 * Checks the growing NString and the fixed-size NConstString: growth, cutting, termination, and
 * the forms both take in a file. An NMemoryFile serves as the store; the tests write through it,
 * rewind it and read back, or fill it with prepared bytes to see bad lengths refused. NString
 * makes room when text does not fit, whereas NConstString<N> keeps at most N - 1 characters and
 * drops the rest.
 */
#include <gtest/gtest.h>

#include "NString.h"
#include "kovtest.h"

using namespace NCommon;
using kovtest::Bytes;

TEST(NString, DefaultHasNoBufferAndTextThrows) {
  NString s;
  // An unset string owns no buffer, yet Text still gives an empty C string, so callers need no
  // null test.
  EXPECT_EQ(s.data, nullptr);
  EXPECT_EQ(s.size, 0);
  EXPECT_STREQ(s.Text(), "");
  EXPECT_NERROR(s[0], 76, "NString");
  EXPECT_NERROR(NString(0), 168, "NString");
}

TEST(NString, GrowsByLengthPlus256OnlyWhenNeeded) {
  NString s("abc");
  EXPECT_EQ(s.size, 3 + 256);
  s.Assign(std::string(257, 'x').c_str());  // 257 + NUL stays below the room of 259
  EXPECT_EQ(s.size, 259);
  // 258 characters plus NUL make 259, which equals the room, so a new room of 258 + 256 = 514 is
  // taken.
  s.Assign(std::string(258, 'y').c_str());  // length + 1 reaching the room grows
  EXPECT_EQ(s.size, 258 + 256);
  s.Append("zz", 2);
  EXPECT_EQ(s.Length(), 260);
  EXPECT_EQ(s.size, 258 + 256);
}

TEST(NString, NullAndZeroCountLeaveTheText) {
  NString s("keep");
  // A null source is ignored and does not clear the text; a negative count is an error.
  s.Assign(nullptr);
  s.AssignPart(nullptr, 3);
  s.Append(nullptr, 4);
  s.Append("x", 0);
  EXPECT_STREQ(s.Text(), "keep");
  EXPECT_NERROR(s.Append("x", -1), 46, "nstring");
  EXPECT_NERROR(s.Truncate(-1), 91, "NString");
  s.AssignPart("abcdef", 2);
  EXPECT_STREQ(s.Text(), "ab");
}

TEST(NString, AssignFromItsOwnTextSurvivesGrowth) {
  NString s("0123456789");
  // The source points into the string's own buffer, so the old bytes must still be readable while
  // the new text is built.
  s.Append(s.Text() + 2, 3);
  EXPECT_STREQ(s.Text(), "0123456789234");
  std::string big(400, 'q');
  s.Assign(big.c_str());
  // The room is 400 + 256 = 656 here, and 800 characters plus NUL exceed it.
  s.Append(s.Text(), s.Length());  // forces a reallocation while reading from itself
  EXPECT_EQ(s.Length(), 800);
}

TEST(NString, StoredForm) {
  NMemoryFile f(0, 16);
  NString empty, unset, abc("abc");
  // NString(1) owns a buffer holding no text. Set or unset, an empty string is stored as length 0
  // with no bytes after it, not even a NUL.
  empty = NString(1);
  unset.Write(f);
  empty.Write(f);
  abc.Write(f);
  EXPECT_EQ(kovtest::Hex(kovtest::Content(f)), "00 00 00 00 00 00 00 00 03 00 00 00 61 62 63 00");

  f.Seek(0, 0);
  NString r("xyz");
  r.Read(f);
  EXPECT_STREQ(r.Text(), "xyz");  // a stored length 0 leaves the text as it was
  r.Read(f);
  r.Read(f);
  EXPECT_STREQ(r.Text(), "abc");
}

TEST(NString, HostileStoredLengthsGiveReadError) {
  struct Case {
    int32_t len;
    int extra;
  };
  // A stored length n needs n + 1 bytes after it, for the NUL. Five bytes for length 5 and four
  // for length 4 are therefore one short.
  for (Case c : {Case{-1, 8}, Case{0x7fffffff, 8}, Case{5, 5}, Case{4, 4}}) {
    Bytes b;
    kovtest::PutInt(b, c.len);
    b.insert(b.end(), c.extra, 'a');
    NMemoryFile f(0, 16);
    kovtest::Fill(f, b);
    NString s("old");
    SCOPED_TRACE(c.len);
    EXPECT_NERROR_AS(ReadFileError, s.Read(f), 210, "nstring");
  }
}

TEST(NString, ReadTerminatesWhateverTheFileSays) {
  Bytes b;
  kovtest::PutInt(b, 3);
  for (char c : {'a', 'b', 'c', 'd'}) b.push_back(c);  // no NUL where it belongs
  NMemoryFile f(0, 16);
  kovtest::Fill(f, b);
  NString s;
  s.Read(f);
  EXPECT_STREQ(s.Text(), "abc");
}

TEST(NString, ReadToEndAndWriteText) {
  NMemoryFile f(0, 16);
  f.Write("head:tail", 9);
  f.Seek(5, 0);
  NString s;
  s.ReadToEnd(f);
  EXPECT_STREQ(s.Text(), "tail");
  // ReadToEnd takes exactly 4 + 1 bytes of room, without the spare 256.
  EXPECT_EQ(s.size, 5);
  NMemoryFile out(0, 16);
  s.WriteText(out);
  NString().WriteText(out);
  EXPECT_EQ(kovtest::Content(out), kovtest::Of("tail"));
}

TEST(NString, CopiesAreDeep) {
  NString a("one");
  NString b(a);
  b.Assign("two");
  NString c;
  c = a;
  a.Assign("three");
  EXPECT_STREQ(b.Text(), "two");
  EXPECT_STREQ(c.Text(), "one");
}

TEST(NString, RussianLiteralsAreWindows1251) {
  const char* s = "Ошибка!";
  // One byte per letter makes 7 bytes; UTF-8 would give 13, so this fails if the compiler's
  // execution charset changes.
  EXPECT_EQ(kovtest::Hex(kovtest::Of(s)), "CE F8 E8 E1 EA E0 21");
}

TEST(NConstString, AssignAndAppendCutSilently) {
  NConstString<32> s;
  s.Assign(std::string(40, 'a').c_str());
  EXPECT_EQ(s.Length(), 31);
  // Null empties an NConstString, while NString keeps its text.
  s.Assign(nullptr);
  EXPECT_STREQ(s.Text(), "");

  NConstString<12> t("12345");
  t.Append("abcdefghij", 10);
  // Room 12 takes 11 characters: the 5 held and the first 6 of the new ones.
  EXPECT_STREQ(t.Text(), "12345abcdef");
  t.Append("x", 0);
  EXPECT_NERROR(t.Append("x", -1), 153, "NString");
  EXPECT_NERROR(t[12], 76, "NString");
  EXPECT_NERROR(t[-1], 76, "NString");
  // Index 11 is the last byte of the room and may be read; 12 is refused.
  EXPECT_EQ(t[11], 0);
  t.Truncate(3);
  EXPECT_STREQ(t.Text(), "123");
  t.Truncate(40);
  EXPECT_STREQ(t.Text(), "123");
}

TEST(NConstString, ReadOfKnownLength) {
  NMemoryFile f(0, 16);
  f.Write("ABCDEFGHIJ", 10);
  f.Seek(0, 0);
  NConstString<8> s;
  // Eight characters would leave no place for the NUL. The refusal comes before anything is read,
  // as the later Read still starts at 'A'.
  EXPECT_NERROR(s.Read(f, 8), 194, "NString");
  EXPECT_NERROR_AS(ReadFileError, s.Read(f, -3), 194, "NString");
  s.Read(f, 7);
  EXPECT_STREQ(s.Text(), "ABCDEFG");
}

TEST(NConstString, RecordsAreZeroFilledAndTerminated) {
  NMemoryFile f(0, 16);
  NConstString<8> s("net1");
  s.WriteRecord(f);
  EXPECT_EQ(kovtest::Hex(kovtest::Content(f)), "6E 65 74 31 00 00 00 00");
  f.Reset();
  // A full record has no NUL of its own, so its eighth byte gives way to one.
  f.Write("ABCDEFGH", 8);
  f.Seek(0, 0);
  s.ReadRecord(f);
  EXPECT_STREQ(s.Text(), "ABCDEFG");
}

TEST(Format, IntAndDouble) {
  char buf[32];
  IntToStr(buf, -42);
  EXPECT_STREQ(buf, "-42");
  DoubleToStr(buf, 0.5);
  EXPECT_STREQ(buf, "0.5");
  DoubleToStr(buf, 1e20);
  EXPECT_STREQ(buf, "1e+20");
}
