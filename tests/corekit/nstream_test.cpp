/*
 * Drives NMemoryFile through writing, seeking, block storage and copying, then uses it as the
 * carrier for the text helpers and the binary << and >> operators. The tests share one pattern:
 * fill a file, move its position, call, then compare the content, position or error code. Error
 * checks name the exception type where it matters, together with its code and source name. Two
 * derived files check the copy inherited from NFile and the virtual calls behind the field
 * operators.
 */
#include <gtest/gtest.h>

#include "NString.h"
#include "NStream.h"
#include "filescript.h"
#include "kovtest.h"

using namespace NCommon;
using kovtest::Bytes;

TEST(NMemoryFile, FreshFile) {
  NMemoryFile f(0, 10);
  EXPECT_EQ(f.Length(), 0);
  EXPECT_EQ(f.Pos(), 0);
  EXPECT_TRUE(f.Eof());
  char c;
  EXPECT_NERROR(f.Peek(), 117, "nstream");
  // Reading past the end throws instead of giving a short count, so a caller must know how much is
  // left.
  EXPECT_NERROR_AS(ReadFileError, f.Read(&c, 1), 147, "nstream");
  EXPECT_NERROR_AS(OpenFileError, f.Open("x", 0), 90, "nstream");
  EXPECT_NERROR_AS(CloseFileError, f.Close(), 93, "nstream");
}

TEST(NMemoryFile, WriteGrowsByStepAndReadsBack) {
  NMemoryFile f(0, 10);
  f.Write("abc", 3);
  // The 3 bytes needed plus the step of 10 give 13; the length counts just what was written.
  EXPECT_EQ(f.Capacity(), 13);
  EXPECT_EQ(f.Length(), 3);
  EXPECT_EQ(f.Pos(), 3);
  f.Seek(0, 0);
  char buf[4] = {};
  f.Read(buf, 3);
  EXPECT_STREQ(buf, "abc");

  f.Seek(1, 0);
  f.Write("X", 1);
  EXPECT_EQ(f.Length(), 3);  // overwriting in the middle
  f.Seek(0, 2);
  f.Write("de", 2);
  EXPECT_EQ(kovtest::Content(f), kovtest::Of("aXcde"));
  EXPECT_NERROR(f.Write(nullptr, 1), 154, "nstream");
  EXPECT_NERROR(f.Write("a", 0), 154, "nstream");
  EXPECT_NERROR(f.Read(nullptr, 1), 146, "nstream");
}

TEST(NMemoryFile, SeekLimitsAndFailuresKeepThePosition) {
  NMemoryFile f(0, 10);
  f.Write("12345", 5);
  // Length and position are both 5, so a target must lie in 0..5. Origin 1 with offset 1 asks for
  // 6, and with -6 asks for -1. The code tells which origin was refused: 127 for the start, 132
  // for the current position, 137 for the end.
  struct Case {
    int offset, origin, code;
  } cases[] = {
      {6, 0, 127}, {-1, 0, 127}, {1, 1, 132}, {-6, 1, 132}, {1, 2, 137}, {-6, 2, 137},
  };
  f.Seek(5, 0);
  EXPECT_TRUE(f.Eof());
  for (const Case& c : cases) {
    EXPECT_NERROR_AS(SeekFileError, f.Seek(c.offset, c.origin), c.code, "nstream");
    EXPECT_EQ(f.Pos(), 5);
  }
  EXPECT_NERROR_AS(FileError, f.Seek(0, 3), 140, "nstream");
  f.Seek(-5, 1);
  EXPECT_EQ(f.Peek(), '1');
  // Offset -2 from the end at 5 gives position 3, where '4' stands.
  f.Seek(-2, 2);
  EXPECT_EQ(f.Peek(), '4');
  char buf[8];
  // Two bytes are left and three are asked for: the read is refused whole and the position stays
  // at 3.
  EXPECT_NERROR_AS(ReadFileError, f.Read(buf, 3), 147, "nstream");
  EXPECT_EQ(f.Pos(), 3);
}

TEST(NMemoryFile, BlockForm) {
  NMemoryFile f(0, 10);
  f.Write("hello", 5);
  f.Seek(2, 0);
  NMemoryFile out(0, 10);
  f.SaveTo(out);
  // SaveTo writes a four-byte little-endian length and then the whole content, although the
  // position of f is 2.
  EXPECT_EQ(kovtest::Hex(kovtest::Content(out)), "05 00 00 00 68 65 6C 6C 6F");
  out.Seek(0, 0);
  NMemoryFile back(0, 10);
  back.Write("zz", 2);
  // LoadFrom replaces the old "zz" rather than adding to it, and leaves the position at the start.
  back.LoadFrom(out);
  EXPECT_EQ(back.Length(), 5);
  EXPECT_EQ(back.Pos(), 0);
  EXPECT_EQ(kovtest::Content(back), kovtest::Of("hello"));
}

TEST(NMemoryFile, HostileBlockLengthsGiveReadError) {
  // Five bytes follow the length, so -1, 6 and the largest int are all impossible. The length has
  // to be checked before dst is touched, since "keep" must survive the failure.
  for (int32_t n : {-1, 6, 0x7fffffff}) {
    Bytes b;
    kovtest::PutInt(b, n);
    b.insert(b.end(), 5, 'x');
    NMemoryFile src(0, 10), dst(0, 10);
    kovtest::Fill(src, b);
    dst.Write("keep", 4);
    SCOPED_TRACE(n);
    EXPECT_NERROR_AS(ReadFileError, dst.LoadFrom(src), 148, "nstream");
    EXPECT_EQ(kovtest::Content(dst), kovtest::Of("keep"));
  }
}

TEST(NMemoryFile, CopyToLeavesItsPosition) {
  NMemoryFile f(0, 10), dst(0, 10);
  f.Write("abcdef", 6);
  f.Seek(2, 0);
  // The callback is a plain function pointer, so its lambda cannot capture; a static carries the
  // sum out. It is cleared by hand because a static keeps its value when the test is repeated.
  static int reported;
  reported = 0;
  f.CopyTo(dst, [](int n) {
    reported += n;
    return 0;
  });
  EXPECT_EQ(f.Pos(), 2);
  EXPECT_EQ(reported, 4);
  EXPECT_EQ(kovtest::Content(dst), kovtest::Of("cdef"));
}

namespace {
// A file of another kind, to reach NFile's shared copy.
class PlainFile : public NMemoryFile {
 public:
  PlainFile() : NMemoryFile(0, 4096) {}
  // Calling NFile::CopyTo by name bypasses NMemoryFile's own override, which the tests would
  // otherwise reach.
  void CopyTo(NFile& dst, int (*progress)(int)) override { NFile::CopyTo(dst, progress); }
};
}  // namespace

TEST(NFile, SharedCopyGoesInChunksAndEndsAtTheEnd) {
  PlainFile src;
  std::string big(120000, 'k');
  big[50000] = 'M';
  src.Write(big.data(), static_cast<int>(big.size()));
  src.Seek(1, 0);
  NMemoryFile dst(0, 1000);
  static std::vector<int> chunks;
  chunks.clear();
  src.CopyTo(dst, [](int n) {
    chunks.push_back(n);
    return 1;
  });
  // Starting at 1 leaves 119999 bytes: two chunks of 50000 and one of 19999. The 'M' at source
  // index 50000 becomes the last byte of the first chunk, index 49999, so a slip at the chunk
  // border would show.
  EXPECT_EQ(chunks, (std::vector<int>{50000, 50000, 19999}));
  EXPECT_TRUE(src.Eof());
  EXPECT_EQ(dst.Length(), 119999);
  EXPECT_EQ(dst.Data()[49999], 'M');
}

TEST(TextHelpers, WriteInt) {
  // Radix 10 writes a sign, while radix 16 shows -1 as its 32-bit pattern. The smallest int is
  // included because its negation does not fit an int.
  struct Case {
    int value, radix;
    const char* text;
  } cases[] = {
      {255, 16, "ff"},      {-12, 10, "-12"}, {0, 10, "0"},
      {-1, 16, "ffffffff"}, {5, 2, "101"},    {-2147483647 - 1, 10, "-2147483648"},
  };
  for (const Case& c : cases) {
    NMemoryFile f(0, 10);
    WriteInt(f, c.value, c.radix);
    EXPECT_EQ(kovtest::Content(f), kovtest::Of(c.text)) << c.value;
  }
}

TEST(TextHelpers, ReadInt) {
  NMemoryFile f(0, 10);
  kovtest::Fill(f, kovtest::Of("123x"));
  int v = -1;
  EXPECT_EQ(ReadInt(f, &v), 123);
  EXPECT_EQ(v, 123);
  // The character that ends the number stays unread, so a second call at the 'x' finds no digit
  // and returns 0.
  EXPECT_EQ(f.Peek(), 'x');
  EXPECT_EQ(ReadInt(f, &v), 0);  // no digit
  EXPECT_NERROR(ReadInt(f, nullptr), 46, "nstream");

  kovtest::Fill(f, kovtest::Of(std::string(45, '9').c_str()));
  ReadInt(f, &v);  // wraps, never overflows signed arithmetic
  // One call consumes at most 39 digits; the other 6 of the 45 nines stay in the file.
  EXPECT_EQ(f.Pos(), 39);
  kovtest::Fill(f, kovtest::Of("77"));
  ReadInt(f, &v);
  EXPECT_EQ(v, 77);
  EXPECT_TRUE(f.Eof());
}

TEST(TextHelpers, ReadUntilAndReadToBuffer) {
  NMemoryFile f(0, 10);
  Bytes b = kovtest::Of("ab");
  b.push_back(0);
  for (char c : std::string("c;def")) b.push_back(c);
  kovtest::Fill(f, b);
  NString s("old");
  // False means the delimiter ended the piece, true that the file did. The delimiter is consumed
  // and the old text of s is replaced.
  EXPECT_FALSE(ReadUntil(f, s, ';'));
  EXPECT_STREQ(s.Text(), "abc");  // the zero byte appends nothing
  EXPECT_TRUE(ReadUntil(f, s, ';'));
  EXPECT_STREQ(s.Text(), "def");

  kovtest::Fill(f, kovtest::Of("name=value"));
  // Room 5 holds four characters plus NUL. "name" fills it before '=' is looked at, so '=' stays
  // unread; the shorter "ab" does reach its '|', which is consumed.
  char buf[5];
  ReadToBuffer(f, buf, sizeof buf, '=');
  EXPECT_STREQ(buf, "name");
  EXPECT_EQ(f.Peek(), '=');
  kovtest::Fill(f, kovtest::Of("ab|cd"));
  ReadToBuffer(f, buf, sizeof buf, '|');
  EXPECT_STREQ(buf, "ab");
  EXPECT_EQ(f.Peek(), 'c');
}

TEST(TextHelpers, BinaryPutGetIsLittleEndian) {
  NMemoryFile f(0, 10);
  // The fields take 4, 1, 1 and 8 bytes with no padding, 14 in all.
  f << 0x01020304 << true << 'z' << 1.0;
  EXPECT_EQ(kovtest::Hex(kovtest::Content(f)), "04 03 02 01 01 7A 00 00 00 00 00 00 F0 3F");
  f.Seek(0, 0);
  int i;
  bool b;
  char c;
  double d;
  f >> i >> b >> c >> d;
  EXPECT_EQ(i, 0x01020304);
  EXPECT_TRUE(b);
  EXPECT_EQ(c, 'z');
  EXPECT_EQ(d, 1.0);
}

namespace {
// The virtual destructor makes Base polymorphic, so the real type of an object can be tested at
// run time.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};
}  // namespace

TEST(NCheckCast, FailureNamesTheCallingLine) {
  Derived d;
  Base* b = &d;
  EXPECT_EQ(NCHECKCAST(Derived, b), &d);
  Other o;
  Base* ob = &o;
  // The check stands one line below, hence the + 1; the null case further down reads __LINE__ on
  // its own line.
  int line = __LINE__ + 1;
  EXPECT_NERROR(NCHECKCAST(Derived, ob), line, "nstream_test.cpp");
  Base* none = nullptr;
  EXPECT_NERROR(NCHECKCAST(Derived, none), __LINE__, "nstream_test.cpp");
}

// Room grows by half of what is held, never by less than the step.
TEST(NMemoryFile, WriteGrowsGeometrically) {
  // New capacity is the length needed plus the larger of the step and half the old capacity: 101 +
  // 50, 101 + 80, 3 + 10 and 1001 + 500.
  struct Case {
    int initial, step, write, capacity;
  } cases[] = {{100, 1, 101, 151}, {100, 80, 101, 181}, {0, 10, 3, 13}, {1000, 1, 1001, 1501}};
  char bytes[1001] = {};
  for (const Case& c : cases) {
    NMemoryFile f(c.initial, c.step);
    f.Write(bytes, c.write);
    EXPECT_EQ(f.Capacity(), c.capacity) << c.initial << "/" << c.step;
  }
  NMemoryFile big(0, 16);
  for (int i = 0; i < 100000; ++i) big.Write(bytes, 10);
  EXPECT_EQ(big.Length(), 1000000);
  // The last growth starts from less than 1000000 held and adds at most half of that, so the
  // capacity stays near 1500000.
  EXPECT_LT(big.Capacity(), 1500100);
}

TEST(NMemoryFile, FieldTransfersAgreeWithTheBytes) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    NMemoryFile f(0, 16);
    kovtest::RunFieldScript(f, seed, 400, 5000);
  }
}

TEST(NMemoryFile, DerivedFilesSeeEveryFieldTransfer) {
  // Counts calls on their way to the base class. Three << and two >> must give exactly 3 and 2, so
  // a shortcut in the operators may not go round an overridden Read or Write.
  struct Counting : NMemoryFile {
    Counting() : NMemoryFile(0, 16) {}
    void Read(void* buf, int n) override { ++reads, NMemoryFile::Read(buf, n); }
    void Write(const void* buf, int n) override { ++writes, NMemoryFile::Write(buf, n); }
    int reads = 0, writes = 0;
  } f;
  int32_t v = 7;
  f << v << v << v;
  f.Seek(0, 0);
  f >> v >> v;
  EXPECT_EQ(f.writes, 3);
  EXPECT_EQ(f.reads, 2);
  f.Reset();
  kovtest::RunFieldScript(f, 5, 300, 5000);
}
