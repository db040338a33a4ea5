// Parameter bases: record layout, text forms of fields, matching, filters and
// the record tables over base bodies, sound and damaged.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ddatabasepic.h"
#include "kovtest.h"
#include "pbtable.h"

namespace {

// The four fields cover the four field types, so a record holds a 20-byte text, two 32-byte names
// and a 17-byte value. gtest builds a new fixture for each test, so a test may change a field's
// length or type without touching the others.
class BaseTest : public ::testing::Test {
 protected:
  BaseTest() {
    fields[0] = {"Название", "NAME", nullptr, pftText, 0, 80, 20};
    fields[1] = {"Элемент", "ALIAS", nullptr, pftAlias, 0, 60, 0};
    fields[2] = {"Корпус", "PART", nullptr, pftPrt, 0, 60, 0};
    fields[3] = {"Номинал", "VALUE", "Ом", pftPhis, 0, 60, 0};
    info = {"Резисторы", "RES", 4, fields, nullptr};
    // Fills in the field offsets and returns the record size. It has to run before Record, which
    // places the alias and the value by those offsets. info points at fields itself, so a later
    // change to fields is seen through info as well.
    size = PPrepareInfo(&info);
  }
  // A body of int32 byte count and the records.
  std::vector<char> Body(const std::vector<std::vector<char>>& records, int claimed = INT32_MIN) {
    std::vector<char> b(4);
    // The count is in bytes, not records: two records give 202. INT32_MIN stands for the true
    // count, because small negatives such as -1 and -5 are themselves claims under test.
    int32_t n = claimed != INT32_MIN ? claimed : static_cast<int32_t>(records.size()) * size;
    std::memcpy(b.data(), &n, 4);
    for (const auto& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
  }
  std::vector<char> Record(const char* name, const char* alias = "", double lo = 0, double hi = 0, uint8_t series = 0) {
    // The zero fill supplies the terminators: strncpy copies at most 19 of 20 bytes for the name
    // and 31 of 32 for the alias, so the last byte of each stays zero.
    std::vector<char> r(size, 0);
    std::strncpy(r.data(), name, 19);
    std::strncpy(r.data() + fields[1].offset, alias, 31);
    PSetPhis(r.data() + fields[3].offset, PBPhisValue{lo, hi, series});
    return r;
  }
  std::string Text(PBTable& t, int field, int record) {
    // The starting text tells a Print that writes nothing from one that writes an empty string.
    char buf[pbTextSize] = "untouched";
    Print(t, buf, &info, field, record);
    return buf;
  }

  PBField fields[4];
  PBInfo info;
  int size;
};

// Replaces the whole content and rewinds, so that a table built next starts reading at the byte
// count.
void ToFile(NCommon::NMemoryFile& f, const std::vector<char>& b) {
  f.Reset();
  if (!b.empty()) f.Write(b.data(), static_cast<int>(b.size()));
  f.Seek(0, 0);
}

}  // namespace

TEST_F(BaseTest, FieldsAreLaidEndToEnd) {
  EXPECT_EQ(size, 101);
  EXPECT_EQ(PCalcRecordSize(&info), 101);
  // The text takes its declared 20 bytes, while alias and part take 32 each although their length
  // is 0. The value adds 17: 84 + 17 = 101.
  int offsets[] = {0, 20, 52, 84};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fields[i].offset, offsets[i]);
}

TEST_F(BaseTest, PhysicalValuesPrintAndScanBack) {
  // A zero upper bound and an empty series are left out of the text along with their colons. A
  // unit without a prefix keeps two spaces, so 1 gives "1  Ом" but 1e6 gives "1 МОм".
  struct Case {
    PBPhisValue v;
    const char* text;
  } cases[] = {
      {{0, 0, 0}, ""},
      {{4700, 0, 0}, "4.7 кОм"},
      {{1000, 10000, pbsE12 | pbsE24}, "1 кОм:10 кОм:E12,E24"},
      {{1, 1e6, 0x7f}, "1  Ом:1 МОм:E3,E6,E12,E24,E48,E96,E192"},
  };
  PBOneRecordTable t(size);
  for (const Case& c : cases) {
    PSetPhis(t.record + 84, c.v);
    EXPECT_EQ(Text(t, 3, 0), c.text);
    // Spoils all 17 bytes, two doubles and the series byte, so the comparison below passes only if
    // Scan writes each of them, zeros included.
    std::memset(t.record + 84, 0x55, 17);
    Scan(t, c.text, &info, 3, 0);
    EXPECT_EQ(std::memcmp(t.record + 84, &c.v, 17), 0) << c.text;
  }
  // Series names in either alphabet and case; other tokens are ignored.
  EXPECT_EQ(PBScanPhis("1:2:e6,Е192,х,E1,E", "Ом").series, pbsE6 | pbsE192);
}

TEST_F(BaseTest, TextFieldsKeepTheirRoom) {
  PBOneRecordTable t(size);
  std::string forty(40, 'x');
  // Forty letters against a length of 21 leave 20 and a terminator. The offsets are not
  // recomputed, so byte 20 is also the first byte of the alias; the name must be measured before
  // the alias is scanned there.
  fields[0].length = 21;
  Scan(t, forty.c_str(), &info, 0, 0);
  EXPECT_EQ(std::strlen(t.record), 20u);
  Scan(t, forty.c_str(), &info, 1, 0);
  EXPECT_EQ(std::strlen(t.record + 20), 31u);
  // A field longer than the print buffer, full to the brim, prints cut and terminated.
  fields[0].length = 400;
  std::vector<char> wide(400, 'w');
  // The table is given a 400-byte record because the widened field would not fit in the usual 101.
  PBOneRecordTable w(400);
  std::memcpy(w.record, wide.data(), 400);
  EXPECT_EQ(Text(w, 0, 0), std::string(259, 'w'));
  // Fills the name and the alias, bytes 0 to 51, and leaves 'w' from byte 52 on. With no zero in
  // between, Print must stop at the alias's own 32 bytes or letters of the next field would
  // follow.
  std::memset(w.record, 'n', 32 + 20);
  fields[0].length = 20;
  EXPECT_EQ(Text(w, 1, 0), std::string(32, 'n'));
}

TEST_F(BaseTest, BadCallsThrow) {
  PBOneRecordTable t(size);
  char buf[pbTextSize];
  EXPECT_NERROR(Print(t, buf, nullptr, 0, 0), 15, "pbtable");
  EXPECT_NERROR(Scan(t, "a", nullptr, 0, 0), 60, "pbtable");
  // The type is spoiled after the layout is done, so offsets and size stay valid and only the
  // choice by type can fail.
  fields[2].type = 7;
  EXPECT_NERROR(Print(t, buf, &info, 2, 0), 0, "PBTable::Print: Неверный тип поля");
  EXPECT_NERROR(Scan(t, "a", &info, 2, 0), 0, "PBTable::Scan: Неверный тип поля");
  EXPECT_NERROR(MatchField(t.record, t.record, fields[2]), 0, "PBTable::MatchField: Неверный тип поля");
  EXPECT_NERROR(MatchPattern(t.record, t.record, fields[2]), 0, "PBTable::MatchField: Неверный тип поля");
}

TEST_F(BaseTest, PatternsAndFieldMatches) {
  auto wide = Record("R", "", 1000, 10000, pbsE12), small = Record("R", "", 10, 100, pbsE12);
  // The pattern holds the single value 5000 with no upper bound; the other record is blank in all
  // its fields.
  auto pattern = Record("", "", 5000), empty = Record("");
  PBField& phis = fields[3];
  EXPECT_TRUE(MatchPattern(pattern.data() + 84, wide.data() + 84, phis));
  EXPECT_FALSE(MatchPattern(pattern.data() + 84, small.data() + 84, phis));
  // A blank pattern field places no condition, whichever of the four types it has.
  for (int f = 0; f < 4; ++f) {
    EXPECT_TRUE(MatchPattern(empty.data() + fields[f].offset, small.data() + fields[f].offset, fields[f]));
  }
  auto named = Record("C1");
  // The temporary record lives until the end of the full expression, long enough for the pointer
  // from data() to be used in the call.
  EXPECT_TRUE(MatchPattern(named.data(), Record("C1").data(), fields[0]));
  EXPECT_FALSE(MatchPattern(named.data(), Record("C2").data(), fields[0]));
  EXPECT_TRUE(MatchField(pattern.data() + 84, wide.data() + 84, phis)) << "5000 lies in 1000..10000";
  EXPECT_FALSE(MatchField(wide.data() + 84, pattern.data() + 84, phis)) << "1000 is not in 5000..0";
  EXPECT_FALSE(MatchField(Record("A").data(), Record("B").data(), fields[0]));

  std::vector<char> body = Body({Record("A", "x", 5), Record("B", "y", 7)});
  PBTableRead t(size, body.data(), static_cast<int>(body.size()));
  EXPECT_TRUE(MatchRecord(t, Record("B", "y", 7).data(), &info, 1));
  EXPECT_FALSE(MatchRecord(t, Record("B", "y", 8).data(), &info, 1));
  EXPECT_FALSE(MatchRecord(t, Record("B", "y", 7).data(), &info, 2)) << "no record 2";
}

TEST_F(BaseTest, FiltersPickAndSortRecords) {
  std::vector<char> body = Body({Record("A", "K1", 30), Record("B", "K2", 10), Record("A", "K2", 20),
                                 Record("C", "K1", 5), Record("B", "K1", 40)});
  PBTableRead t(size, body.data(), static_cast<int>(body.size()));
  auto names = [&](PBTable& v) {
    std::string s;
    for (int i = 0; i < v.Count(); ++i) s += Text(v, 0, i);
    return s;
  };
  // Without a pattern this keeps the first record of each name: A at 0, B at 1, C at 3. The
  // table's index holds those source numbers.
  TypeFilter distinct(&info, 0, nullptr);
  PBFilterTable kinds(&t, &distinct);
  EXPECT_EQ(names(kinds), "ABC");
  std::vector<int> index(kinds.index.begin(), kinds.index.end());
  EXPECT_EQ(index, std::vector<int>({0, 1, 3}));

  auto k2 = Record("", "K2");
  TextFilter ofAlias(&info, 0, k2.data());
  // Refilter starts again from the source table, not from the present selection: record 2, an A
  // with K2, was not among 0, 1, 3 and now appears.
  kinds.Refilter(&ofAlias);
  EXPECT_EQ(names(kinds), "BA");

  auto pattern = Record("B");
  // Only the name is set in the pattern, so the blank alias and value let through both B records,
  // 1 and 4.
  ZeroFilter zero(&info, pattern.data());
  PBFilterTable bs(&t, &zero);
  EXPECT_EQ(names(bs), "BB");
  EXPECT_EQ(bs.GetRecordW(0), nullptr) << "the source is read-only";
  EXPECT_EQ(bs.GetRecord(2), nullptr);

  PBFilterTable all(&t, nullptr);
  // By value the order is 5, 10, 20, 30, 40, which spells C B A A B. A null filter has let all
  // five records in.
  all.Sort(3, fields);
  EXPECT_EQ(names(all), "CBAAB");
  all.Sort(0, fields);
  EXPECT_EQ(names(all), "AABBC");
}

TEST_F(BaseTest, ReadTableCountsOnlyWhatTheBodyHolds) {
  auto two = Body({Record("A"), Record("B")});
  struct Case {
    std::vector<char> body;
    int count;
  } cases[] = {
      {two, 2},
      {{}, 0},
      {{1, 0}, 0},
      {Body({Record("A"), Record("B")}, 1000), 2},      // claims more than it holds
      {Body({Record("A"), Record("B")}, -5), 0},        // negative
      {Body({Record("A"), Record("B")}, size + 3), 1},  // a partial record is not one
  };
  // The smaller of the claimed and the held bytes is divided by the record size: a claim of 104
  // gives one record, a claim of 1000 over 202 bytes gives two.
  for (const Case& c : cases) {
    PBTableRead t(size, c.body.data(), static_cast<int>(c.body.size()));
    EXPECT_EQ(t.Count(), c.count);
    EXPECT_EQ(t.GetRecordW(0), nullptr);
    EXPECT_EQ(t.GetRecord(c.count), nullptr);
    EXPECT_EQ(t.GetRecord(-1), nullptr);
    if (c.count) {
      EXPECT_EQ(Text(t, 0, c.count - 1), c.count == 1 ? "A" : "B");
    }
  }
  EXPECT_EQ(Text(*std::make_unique<PBTableRead>(size, two.data(), 0), 0, 0), "untouched");
  PBTableRead none(0, two.data(), static_cast<int>(two.size()));
  EXPECT_EQ(none.Count(), 0) << "a record size of 0 divides nothing";
}

TEST_F(BaseTest, NewBaseGetsItsFirstRecord) {
  DDataBasePic base("RES", "");
  {
    PBTableWrite t(size, &base.content);
    // A table over an empty body offers one blank record to edit, yet the body stays empty until
    // something is changed.
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(Text(t, 0, 0), "");
    EXPECT_FALSE(t.modified) << "reading leaves the body alone";
  }
  EXPECT_EQ(base.content.Length(), 0);
  {
    // No Save is called here; the destructor at the end of the block writes the record back,
    // giving 4 + 101 bytes.
    PBTableWrite t(size, &base.content);
    Scan(t, "R1", &info, 0, 0);
    Scan(t, "4.7 кОм", &info, 3, 0);
  }
  std::vector<char> want = Body({Record("R1", "", 4700)});
  ASSERT_EQ(base.content.Length(), static_cast<int>(want.size()));
  EXPECT_EQ(std::memcmp(base.content.Data(), want.data(), want.size()), 0);
  PBTableRead read(size, base.content);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(Text(read, 3, 0), "4.7 кОм");
}

TEST_F(BaseTest, WriteTableAppendsAndDeletes) {
  NCommon::NMemoryFile file(16, 16);
  ToFile(file, Body({Record("A"), Record("B"), Record("C")}));
  PBTableWrite t(size, &file);
  auto names = [&] {
    std::string s;
    for (int i = 0; i < t.Count(); ++i) s += Text(t, 0, i) + ".";
    return s;
  };
  EXPECT_EQ(names(), "A.B.C.");
  t.AppendRecords(0);
  t.AppendRecords(-3);
  EXPECT_EQ(t.Count(), 3);
  EXPECT_FALSE(t.modified);
  // Five records are asked for from the last one on, and only that one exists, so the range is cut
  // at the end. A start equal to the count, or a negative one, deletes nothing.
  t.DeleteRecords(t.Count() - 1, 5);
  EXPECT_EQ(names(), "A.B.");
  t.DeleteRecords(2, 1);
  t.DeleteRecords(-1, 1);
  EXPECT_EQ(names(), "A.B.");
  t.AppendRecords(60);
  EXPECT_EQ(t.Count(), 62);
  EXPECT_EQ(Text(t, 0, 61), "");
  // Removes A, B and 59 of the 60 appended blanks, leaving one blank record for Z.
  t.DeleteRecords(0, 61);
  EXPECT_EQ(names(), ".");
  Scan(t, "Z", &info, 0, 0);
  t.Save();
  EXPECT_FALSE(t.modified);
  std::vector<char> want = Body({Record("Z")});
  // The file must shrink from 307 bytes to 105, or old records would trail behind the new body.
  ASSERT_EQ(file.Length(), static_cast<int>(want.size()));
  EXPECT_EQ(std::memcmp(file.Data(), want.data(), want.size()), 0);
  EXPECT_EQ(t.GetRecordW(1), nullptr);
}

// The temporary table dies at the end of its statement and writes back there, so DeleteRecords has
// to mark the table modified by itself.
TEST_F(BaseTest, DeletingAloneIsWrittenBack) {
  NCommon::NMemoryFile file(16, 16);
  ToFile(file, Body({Record("A"), Record("B")}));
  { PBTableWrite(size, &file).DeleteRecords(0, 1); }
  std::vector<char> want = Body({Record("B")});
  ASSERT_EQ(file.Length(), static_cast<int>(want.size()));
  EXPECT_EQ(std::memcmp(file.Data(), want.data(), want.size()), 0);
}

TEST_F(BaseTest, DamagedBodiesAreRefused) {
  NCommon::NMemoryFile file(16, 16);
  // A claim may be negative, one byte above the 202 held, or near the integer limit. The writing
  // table throws on these, where the reading table cuts the claim down.
  for (int claimed : {-1, size * 2 + 1, 0x7fffffff}) {
    ToFile(file, Body({Record("A"), Record("B")}, claimed));
    EXPECT_NERROR((PBTableWrite{size, &file}), 0, "PBTableWrite::PBTableWrite: Неверная длина базы параметров");
  }
  ToFile(file, {7, 0});
  EXPECT_NERROR_AS(NCommon::ReadFileError, (PBTableWrite{size, &file}), 147, "");
  // A body that is not a whole number of records keeps the whole ones.
  ToFile(file, Body({Record("A"), Record("B")}, size + 10));
  // The claim of 111 bytes fits the file, and 111 / 101 gives one whole record.
  PBTableWrite t(size, &file);
  EXPECT_EQ(t.Count(), 1);
}

namespace {

// A file whose writes fail, as a full disk would.
class FailingFile : public NCommon::NMemoryFile {
 public:
  FailingFile() : NMemoryFile(16, 16) {}
  // Throws before passing anything on, so a failed write leaves the content as it was.
  void Write(const void* buf, int n) override {
    if (failing) throw NCommon::WriteFileError(1, "test");
    NMemoryFile::Write(buf, n);
  }
  bool failing = false;
};

}  // namespace

TEST_F(BaseTest, FailedWriteBackIsReportedBySaveNotByTheDestructor) {
  FailingFile file;
  // Created with new so that the destructor runs at a chosen point, while the file still fails. An
  // exception leaving a destructor would normally end the program.
  auto* t = new PBTableWrite(size, &file);
  Scan(*t, "A", &info, 0, 0);
  file.failing = true;
  EXPECT_NERROR_AS(NCommon::WriteFileError, t->Save(), 1, "test");
  // The flag stays set after a failed Save, so the changes still count as unsaved and can be
  // written later.
  EXPECT_TRUE(t->modified);
  delete t;  // tries again and swallows the failure
}
