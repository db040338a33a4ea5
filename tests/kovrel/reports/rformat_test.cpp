// The form text's own format, plain text and RTF, byte for byte.
#include <gtest/gtest.h>

#include <memory>

#include "formfixture.h"
#include "kovtest.h"

using namespace formtest;
using kovtest::FormText;

namespace {

RBuffer* Loaded(const std::string& text) {
  auto* b = new RBuffer(nullptr, 1000, 1000);
  Load(*b, text);
  return b;
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(RBufferFormat, BodyReadsAndWritesBackByteExact) {
  // The builder's text, and one with every token the writer knows.
  FormText every;
  every.Chars("a<b\\c", "5")
      .Chars("Жирный", "7b")
      .Chars("к", "3iul")
      .LineEnd('c')
      .Chars("x", "3iul")
      .LineEnd('r')
      .Field(511, 'r', 'b')
      .Row(true)
      .Chars("y")
      .Field(0, 'c', 'm')
      .Section(true)
      .Field(12)
      .Row()
      .End();
  for (const std::string& text : {Fixture(), Fixture(false), every.Text()}) {
    std::unique_ptr<RBuffer> b(Loaded(text));
    EXPECT_EQ(Written(*b, own), text);
  }
  // A whole document body, the form kind first, as the window stores it.
  kovtest::Bytes body = kovtest::FormBody(3, kovtest::StampedForm(Stamps(), Rows()));
  NCommon::NMemoryFile in(16, 4096), out(16, 4096);
  kovtest::Fill(in, body);
  int32_t kind = 0;
  in >> kind;
  RBuffer b(nullptr, 1000, 1000);
  b.Read(in, false);
  out << kind;
  b.Write(out, false);
  EXPECT_EQ(kovtest::Content(out), body);
  // The fuzz entry's seeds: whole bodies, kind first.
  kovtest::WriteSeed("form0", kovtest::FormBody(0, kovtest::StampedForm(Stamps(), Rows())));
  kovtest::WriteSeed("form3", kovtest::FormBody(3, kovtest::StampedForm(Stamps(), Rows(), false)));
  kovtest::WriteSeed("every", kovtest::FormBody(1, every));
}

TEST(RBufferFormat, ReaderTakesTheBitsAndMasksNumbers) {
  std::unique_ptr<RBuffer> b(Loaded("<a261bl>x<c1023cb><rp><e?><sp>y<p>z"));
  ASSERT_EQ(Shape(*b), "x|/~$y#");
  EXPECT_EQ(b->Cell(0).Attr(), 5 | RBuffer::aBold | RBuffer::aWrap);
  EXPECT_EQ(b->Cell(1).Attr(), 511 | 1 << 9 | 2 << 11);
  EXPECT_EQ(b->Cell(2).Attr(), 511 | 1 << 9 | 2 << 11 | 0x8000);
  // An unknown letter keeps the alignment; the line end clears the page break.
  EXPECT_EQ(b->Cell(3).Attr(), 511 | 1 << 9 | 2 << 11);
  EXPECT_EQ(b->Cell(4).Attr(), b->Cell(3).Attr() | 0x8000);
}

TEST(RBufferFormat, CutTokenIsAReadErrorAndKeepsWhatWasRead) {
  for (const char* text : {"ab<", "ab<a5", "ab<c20l", "ab<e", "ab<r", "ab<rp", "ab\\", "ab<p", "ab<f", "ab<a5b"}) {
    RBuffer b(nullptr, 1000, 1000);
    bool failed = false;
    try {
      Load(b, text);
    } catch (const NCommon::ReadFileError&) {
      failed = true;
    }
    EXPECT_TRUE(failed) << text;
    EXPECT_EQ(Shape(b), "ab") << text;
  }
  // An unknown token letter ends the text silently.
  std::unique_ptr<RBuffer> b(Loaded("ab<zcd"));
  EXPECT_EQ(Shape(*b), "ab");
}

TEST(RBufferFormat, SelectionOfOneAttributeIsOneRun) {
  std::unique_ptr<RBuffer> b(Loaded("<a5>xAB<a7>y<c10lt><r><p>"));
  b->MoveCursor(1 - b->Count(), false);
  b->MoveCursor(2, true);
  EXPECT_EQ(Written(*b, own, true), "<a5>AB<f>");
  EXPECT_EQ(Written(*b, plain, true), "AB");
  // The whole text: the selected bit starts a run but is never written.
  EXPECT_EQ(Written(*b, own), "<a5>x<a5>AB<a7>y<c10lt><r><p>");
}

TEST(RBufferFormat, PageBreakAndWrapBits) {
  RBuffer b(nullptr, 1000, 1000);
  RCell cells[] = {RCell::Make('q', 5 | RBuffer::aWrap), RCell::Make(RBuffer::cFieldEnd, 7),
                   RCell::Make(RBuffer::cRowEnd, 0x8000), RCell::Make(RBuffer::cSectionEnd, 0x8000),
                   RCell::Make(RBuffer::cTextEnd, 0)};
  ASSERT_TRUE(b.Insert(cells, 5, false));
  EXPECT_EQ(Written(b, own), "<a5l>q<c7lt><rp><sp><p>");
}

TEST(RBufferFormat, PlainText) {
  std::unique_ptr<RBuffer> b(Loaded("<a5>ab<el>c<c9lt>d<c9lt><r>e<c4lt><s><p>"));
  EXPECT_EQ(Written(*b, plain), std::string("ab\r\nc\td\t\r\ne\t\r\n\0", 15));
  RBuffer typed(nullptr, 1000, 1000);
  ASSERT_TRUE(typed.InsertText("ab\r\ncd\t\x01", 5, true, false, false, false));
  EXPECT_EQ(Shape(typed), "ab~cd");
  EXPECT_EQ(typed.Cell(2).Attr(), 5 | RBuffer::aBold);
  EXPECT_EQ(Written(typed, own), "<a5b>ab<el>cd");
}

TEST(RBufferRtf, WholeFormIsOneTableRowPerRow) {
  std::unique_ptr<RBuffer> b(Loaded(Fixture()));
  std::string r = Written(*b, rtf);
  EXPECT_EQ(
      r.find("{\\rtf1\\ansi\\ansicpg1251\\uc1 \\deff0\\deflang1033\\deflangfe1049 {\\fonttbl{\\f0\\froman"
             "\\fcharset0\\fprq2 Tymes New Roman;}\r\n{\\f50\\froman\\fcharset204\\fprq2 Tymes New Roman Cyr;}}\r\n"),
      0u);
  // Seven stamp rows of one cell and three body rows, no row made of the
  // stamp section after the last row.
  EXPECT_EQ(Count(r, "\\trowd"), 10);
  EXPECT_EQ(Count(r, "\\trowd \\cellx6555\\pard \\ql\\intbl \\cell  \\pard \\intbl \\row\r\n"), 1);
  EXPECT_EQ(Count(r, "\\trowd \\cellx1311\\pard"), 5);
  EXPECT_EQ(Count(r, "\\trowd \\cellx1140\\cellx7410\\cellx7980\\cellx10545\\pard \\qc\\intbl {\\f50 "), 3);
  // Bytes of 0x80 and above as \'hh ("Диод").
  EXPECT_NE(r.find("\\pard \\ql\\intbl {\\f50 \\'c4\\'e8\\'ee\\'e4}\\cell \\pard \\qc\\intbl {\\f50 4}\\cell "),
            std::string::npos);
  std::string tail = " \\pard \\intbl \\row\r\n\\pard {\\f50 \x04}\\par\r\n\\pard \\par}";
  EXPECT_EQ(r.substr(r.size() - tail.size()), tail);
}

TEST(RBufferRtf, EscapesAndRunsOfASelection) {
  std::unique_ptr<RBuffer> b(Loaded("<a5>x{a}<a5b>\\\\<a5iu>b<c30rt>z<c10lt><r><p>"));
  b->MoveCursor(1 - b->Count(), false);
  b->MoveCursor(6, true);
  std::string r = Written(*b, rtf, true);
  size_t body = r.find("}}\r\n") + 4;
  EXPECT_EQ(r.substr(body),
            "\\trowd \\cellx1710\\cellx2280\\pard \\qr\\intbl {\\f50 \\{a\\}} {\\f50\\b \\\\} {\\f50\\i\\ul b}\\cell "
            " \\pard \\intbl \\row\r\n\\pard \\par}");
  // Without a field end in the range the text is one paragraph.
  b->MoveCursor(-6, false);
  b->MoveCursor(3, true);
  r = Written(*b, rtf, true);
  EXPECT_EQ(r.substr(r.find("}}\r\n") + 4), "\\pard {\\f50 \\{a\\}}\\par\r\n\\pard \\par}");
}
