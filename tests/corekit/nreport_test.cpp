/*
 * Checks the gap buffer and the report template built on it. A template holds keys between
 * underscores and repeat blocks from _d1_ to _u1_. AddBlock inserts a copy of a block's body
 * before the anchor _d1_, Replace fills a key starting in the newest copy, and ClearMarks removes
 * what is left. A row therefore has to be added before its values are set. The last part feeds a
 * finished report to an RTF reader.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "NReport.h"
#include "kovtest.h"

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace NCommon;

namespace {

// Saves into memory and returns the bytes. Saving clears the modified flag, so a test has to look
// at the flag before calling this.
std::string Text(NReport& r) {
  NMemoryFile f(0, 1024);
  r.Save(f);
  kovtest::Bytes b = kovtest::Content(f);
  return std::string(b.begin(), b.end());
}

std::string Text(NEditBuffer<char>& b) {
  NMemoryFile f(0, 64);
  b.Write(f);
  kovtest::Bytes bytes = kovtest::Content(f);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(NEditBuffer, GapMovesAndGrowsInSteps) {
  NEditBuffer<char> b(10);
  b.Insert("abcdefgh", 8);
  EXPECT_EQ(b.Capacity(), 10);
  // Moves the cursor from 8 back to 4; the count is relative.
  b.MoveGap(-4);
  EXPECT_EQ(b.Cursor(), 4);
  b.Insert("XYZ", 3);  // does not fit the gap: the text behind it moves up
  EXPECT_EQ(b.Capacity(), 20);
  EXPECT_EQ(Text(b), "abcdXYZefgh");
  EXPECT_FALSE(b.Modified());
  b.MoveGap(100);
  // Moves beyond either end stop there: at the length 11 and at 0.
  EXPECT_EQ(b.Cursor(), 11);
  b.MoveGap(-100);
  EXPECT_EQ(b.Cursor(), 0);
  b.Delete(2);
  // Null text inserts nothing, whatever count is given, and deleting 0 characters is harmless too.
  b.Insert(nullptr, 3);
  b.Delete(0);
  EXPECT_EQ(Text(b), "cdXYZefgh");
  b.MoveGap(3);
  // Deletes behind the cursor and stops at the end of the text, so the three characters before the
  // cursor remain.
  b.Delete(100);
  // Checked before Text writes the buffer, because the flag is clear after a write, as the check
  // further up shows.
  EXPECT_TRUE(b.Modified());
  EXPECT_EQ(Text(b), "cdX");
  EXPECT_EQ(b.Length(), 3);
}

TEST(NReport, RepeatBlockCopiesGoBeforeTheAnchor) {
  // The body starts behind the first \par of the block. X belongs to the line that carries the
  // mark and disappears with it, and B is what gets copied.
  NReport r("A_d1_X\\parB_u1_C");
  EXPECT_EQ(Text(r), "A_d1_C");
  // The template has 16 characters, and the buffer takes three times that.
  EXPECT_EQ(r.Capacity(), 3 * 16);
  EXPECT_TRUE(r.AddBlock(1));
  EXPECT_TRUE(r.AddBlock(1));
  EXPECT_EQ(Text(r), "ABB_d1_C");
  r.ClearMarks();
  EXPECT_EQ(Text(r), "ABBC");
  EXPECT_FALSE(r.Modified());  // Save clears it
}

TEST(NReport, MissingBlocksAndKeysChangeNothing) {
  NReport r("plain _k_ text");
  EXPECT_FALSE(r.AddBlock(1));
  EXPECT_FALSE(r.Replace("_x_", "v"));
  EXPECT_FALSE(r.Replace("", "v"));
  EXPECT_FALSE(r.Replace(nullptr, "v"));
  EXPECT_EQ(Text(r), "plain _k_ text");
  NReport body("_d1_ no body _u1_\\par");  // body would start behind the end mark
  EXPECT_FALSE(body.AddBlock(1));
  EXPECT_FALSE(body.AddBlock(2));
  EXPECT_FALSE(body.AddBlock(-48));
}

TEST(NReport, KeysComeFromTheLastCopyFirst) {
  NReport r("H_t_ _d1_ line\\par[_n_]_u1_ E _n_");
  ASSERT_TRUE(r.AddBlock(1));
  ASSERT_TRUE(r.Replace("_n_", "a"));
  ASSERT_TRUE(r.AddBlock(1));
  ASSERT_TRUE(r.AddBlock(1));
  // The report holds [a][_n_][_n_] here. The search begins at the last copy, so c goes there and
  // the middle key stays open.
  ASSERT_TRUE(r.Replace("_n_", "c"));
  EXPECT_EQ(Text(r), "H_t_ [a][_n_][c]_d1_ E _n_");
  // A key that only stands before the copies: its first occurrence.
  ASSERT_TRUE(r.Replace("_t_", "1"));
  ASSERT_TRUE(r.ReplaceInt("_n_", INT_MIN));  // the next one behind the last copy
  EXPECT_EQ(Text(r), "H1 [a][_n_][c]_d1_ E -2147483648");
  r.ClearMarks();
  EXPECT_EQ(Text(r), "H1 [a][][c] E -2147483648");
}

TEST(NReport, EditsBeforeTheLastCopyKeepItsPlace) {
  // One title is shorter than its key and one is longer, so the text behind moves left in one pass
  // and right in the other. The remembered start of the last copy has to move with it.
  for (const char* title : {"", "a much longer title than the key was"}) {
    NReport r("_t_ _d1_\\par[_n_]_u1_");
    ASSERT_TRUE(r.AddBlock(1));
    ASSERT_TRUE(r.AddBlock(1));
    ASSERT_TRUE(r.Replace("_t_", title));
    ASSERT_TRUE(r.Replace("_n_", "b"));
    EXPECT_EQ(Text(r), std::string(title) + " [_n_][b]_d1_") << title;
  }
}

TEST(NReport, NestedBlocksGoIntoTheLastCopy) {
  NReport r("_d1_\\par<_d2_\\par*_u2_>_u1_.");
  EXPECT_EQ(Text(r), "_d1_.");
  ASSERT_TRUE(r.AddBlock(1));
  ASSERT_TRUE(r.AddBlock(2));
  ASSERT_TRUE(r.AddBlock(1));
  // Each copy of block 1 brings its own _d2_. The inner block goes to the newest copy, so the
  // first gets one star and the second gets two.
  ASSERT_TRUE(r.AddBlock(2));
  ASSERT_TRUE(r.AddBlock(2));
  EXPECT_EQ(Text(r), "<*_d2_><**_d2_>_d1_.");
  r.ClearMarks();
  EXPECT_EQ(Text(r), "<*><**>.");
}

TEST(NReport, KeyAtTheVeryEndIsFound) {
  NReport r("ab_k_");
  EXPECT_TRUE(r.Replace("_k_", "z"));
  EXPECT_EQ(Text(r), "abz");
}

TEST(NReport, ClearMarks) {
  NReport r("a_x_b__c_y_");
  r.ClearMarks();
  // Marks are removed in pairs, including the empty pair between b and c.
  EXPECT_EQ(Text(r), "abc");
  // A lone underscore (left by a key that took only one of a pair) runs to the end.
  NReport lone("A_k_B C");
  ASSERT_TRUE(lone.Replace("_k", ""));
  EXPECT_EQ(Text(lone), "A_B C");
  lone.ClearMarks();
  EXPECT_EQ(Text(lone), "A");
}

TEST(NReport, EmptyTemplateGrowsOnFirstInsert) {
  NReport r("");
  EXPECT_EQ(r.Capacity(), 0);
  EXPECT_EQ(Text(r), "");
  r.Insert("xy", 2);
  // Three times an empty template is no room at all, so the first insert makes the buffer grow by
  // its step of 50000.
  EXPECT_EQ(r.Capacity(), 50000);
  EXPECT_TRUE(r.Modified());
  EXPECT_EQ(Text(r), "xy");
}

TEST(NReport, BadTemplatesThrow) {
  EXPECT_NERROR(NReport(nullptr), 15, "nreport");
  // A block without its end mark or its start mark, or an underscore without a partner, is refused
  // when the report is built.
  for (const char* bad : {"a _d1_ b\\par c", "a _name", "x_d1", "_d1_\\par row _u", "{\\rtf1 _}"}) {
    SCOPED_TRACE(bad);
    EXPECT_NERROR(NReport r(bad), 15, "nreport");
  }
  // Faults inside a block body show when the block is added; the text stays.
  for (const char* bad : {"_d1_\\par a _d2_ b _u1_ c _u2_", "_d1_\\par a_b _u1_"}) {
    SCOPED_TRACE(bad);
    NReport r(bad);
    std::string before = Text(r);
    EXPECT_NERROR(r.AddBlock(1), 15, "nreport");
    // The body is checked before anything is inserted, so a failed call leaves no half copy
    // behind.
    EXPECT_EQ(Text(r), before);
  }
}

TEST(NReport, ValuesAreEscapedForRtf) {
  NReport r("{\\b _n_}{\\i\\fs20_m_}{\\b_w_}{x_k_}");
  ASSERT_TRUE(r.Replace("_n_", "R_1 {x} a\\b"));
  ASSERT_TRUE(r.Replace("_m_", "5"));
  ASSERT_TRUE(r.Replace("_w_", "C2"));
  ASSERT_TRUE(r.Replace("_k_", "Ток\t"));
  r.ClearMarks();
  // An underscore in a value is written as \'5f, so ClearMarks leaves it alone. A space is added
  // after \fs20 and \b, or the value's first character would be read as part of the control word.
  // After "\b " and after x none is needed.
  EXPECT_EQ(Text(r), "{\\b R\\'5f1 \\{x\\} a\\\\b}{\\i\\fs20 5}{\\b C2}{x\\'d2\\'ee\\'ea\\'09}");
  // An inserted key text is no key.
  NReport k("_a_ _b_");
  ASSERT_TRUE(k.Replace("_a_", "_b_"));
  ASSERT_TRUE(k.Replace("_b_", "x"));
  EXPECT_EQ(Text(k), "\\'5fb\\'5f x");
  NReport plain("\\\\b_n_ \\fs20_m_");  // an escaped backslash starts no control word
  ASSERT_TRUE(plain.Replace("_n_", "q"));
  ASSERT_TRUE(plain.Replace("_m_", "x"));
  EXPECT_EQ(Text(plain), "\\\\bq \\fs20x");
}

#ifndef _WIN32
// What an RTF reader sees: unrtf's text output of a merged element list.
TEST(NReport, RtfReaderSeesTheValues) {
  if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
  const char* tpl =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 "
      "Head _title_\\par _d1_ rows\\par {\\b _id_}\\tab _name_\\par _u1_End _num_\\par}";
  NReport r(tpl);
  // Values full of characters with a meaning in RTF or in the template, including one that spells
  // a key.
  const char* rows[][2] = {{"R_1", "{x}"}, {"C\\2", "a_b_c"}, {"_id_", "}{\\par"}, {"VD1", "Ток"}};
  for (auto& row : rows) {
    ASSERT_TRUE(r.AddBlock(1));
    ASSERT_TRUE(r.Replace("_id_", row[0]));
    ASSERT_TRUE(r.Replace("_name_", row[1]));
  }
  ASSERT_TRUE(r.Replace("_title_", "T_1"));
  ASSERT_TRUE(r.ReplaceInt("_num_", 3));
  r.ClearMarks();
  std::string rtf = Text(r);
  char path[] = "/tmp/nreport_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, rtf.data(), rtf.size()), static_cast<ssize_t>(rtf.size()));
  // Closed before the reader starts, so that the whole text is in the file.
  close(fd);
  // The HTML form shows each character as the reader decoded it.
  std::string cmd = std::string("unrtf --html ") + path + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  unlink(path);
  std::string shown;  // the text without the markup
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '<') {
      size_t end = out.find('>', i);
      // A tag that does not close ends the scan, as nothing readable can follow.
      if (end == std::string::npos) break;
      i = end;
    } else {
      shown += out[i];
    }
  }
  const char* expect[] = {"Head T_1", "R_1", "{x}", "C\\2", "a_b_c", "_id_", "}{\\par", "VD1", "&#1058;&#1086;&#1082;",
                          "End 3"};
  size_t at = 0;
  for (const char* e : expect) {
    // Each search starts where the last one matched, so the values must also appear in this order.
    at = shown.find(e, at);
    ASSERT_NE(at, std::string::npos) << e << "\n--- reader:\n" << out << "\n--- rtf:\n" << rtf;
  }
}
#else
// Keeps the same name, so the test is listed as skipped and does not vanish on this system.
TEST(NReport, RtfReaderSeesTheValues) { GTEST_SKIP() << "no RTF reader on this system"; }
#endif
