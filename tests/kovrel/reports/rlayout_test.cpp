// The form text layout on fixed metrics: at scale 2540 a pixel is a
// millimetre and every character is 2 wide, so a line of n characters
// measures 2n + 1.
#include <gtest/gtest.h>

#include <string>

#include "formfixture.h"

using namespace formtest;

namespace {

class FixedMeasurer : public RMeasurer {
 public:
  void MakeFont(unsigned short attr, int height) override {
    ++made;
    lastAttr = attr;
    lastHeight = height;
  }
  int TextWidth(const char*, int count) override { return 2 * count; }
  void NewDevice() { Renew(); }
  int made = 0;
  int lastAttr = -1;
  int lastHeight = -1;
};

struct Doc {
  int32_t scale = 2540;
  RBuffer b{&scale, 1000, 1000};
  FixedMeasurer m;
  explicit Doc(const std::string& text) { Load(b, text); }
};

// The cells with the wrap mark shown as ^ before its character.
std::string Marks(const RBuffer& b) {
  std::string shape = Shape(b), s;
  for (int p = 0; p < b.Count(); ++p) {
    if (!b.Cell(p).IsControl() && (b.Cell(p).Attr() & RBuffer::aWrap)) s += '^';
    s += shape[static_cast<size_t>(p)];
  }
  return s;
}

}  // namespace

TEST(RLayout, FieldsWrapAndTakeEightPerLine) {
  struct Case {
    const char* field;
    int height;
    const char* marks;
  } cases[] = {
      {"<a5>abc<c20lt>", 8, "abc|"},
      {"<a5>ab<el>cd<c20lt>", 16, "ab~cd|"},
      {"<a5>ab cd<el>e<c12lt>", 16, "ab cd~e|"},
      // Two words of 5 fit in 11, the third goes down.
      {"<a5>ab cd ef<c12lt>", 16, "ab cd ^ef|"},
      // Longer than the field: broken at the last character that fits.
      {"<a5>abcdefghij<c10lt>", 24, "abcd^efgh^ij|"},
      // Nothing fits: one character a line all the same.
      {"<a5>abc<c1lt>", 24, "a^b^c|"},
      // Spaces only: nothing breaks.
      {"<a5>      <c4lt>", 8, "      |"},
      {"<a5>   ab<c6lt>", 16, "   ^ab|"},
      // Stale marks of an earlier layout go.
      {"<a5l>a<a5>b<a5l>c<c20lt>", 8, "abc|"},
  };
  for (const Case& c : cases) {
    Doc d(std::string(c.field) + "<r><p>");
    EXPECT_EQ(d.b.FieldHeight(d.m, 0), c.height) << c.field;
    EXPECT_EQ(Marks(d.b), std::string(c.marks) + "/#") << c.field;
    EXPECT_EQ(d.b.MarkedFieldHeight(0), c.height) << c.field;
    // Marks go on characters only: a control cell's bit 11 is its alignment.
    for (int p = 0; p < d.b.Count(); ++p) {
      if (!d.b.Cell(p).IsControl()) continue;
      EXPECT_EQ(d.b.Cell(p).Attr() & RBuffer::aVAlign, 0) << c.field << " " << p;
    }
  }
}

TEST(RLayout, RowsTakeTheirHighestFieldAndLinesFollowTheMarks) {
  Doc d("<a5>ab<c20lt><a5>abcdefghij<c10lt><a5>x<c5lt><r><p>");
  EXPECT_EQ(d.b.RowHeight(d.m, 0), 24);
  EXPECT_EQ(d.b.MarkedRowHeight(0), 24);
  int f = 3;  // the second field
  EXPECT_EQ(d.b.NextLine(f), f + 4);
  EXPECT_EQ(d.b.LineEndPos(f), f + 4);
  EXPECT_EQ(d.b.NextLine(f + 8), f + 10);
  EXPECT_EQ(d.b.NextLine(f + 10), f + 10);
  Doc e("<a5>ab<el>cd<c20lt><r><p>");
  EXPECT_EQ(e.b.NextLine(0), 3);
  EXPECT_EQ(e.b.LineEndPos(0), 2);
  EXPECT_EQ(e.b.MeasureLine(e.m, 3), 5);
}

TEST(RLayout, FontIsMadeOncePerAttributeChange) {
  Doc d("<a5>aaaa<a6>b<a5>cc<c40lt><r><p>");
  EXPECT_EQ(d.b.MeasureLine(d.m, 0), 15);
  EXPECT_EQ(d.m.made, 3);
  EXPECT_EQ(d.m.lastHeight, 5);
  Doc one("<a7b>abcdef<c40lt><r><p>");
  one.b.FieldHeight(one.m, 0);
  one.b.MeasureLine(one.m, 0);
  EXPECT_EQ(one.m.made, 1);
  EXPECT_EQ(one.m.lastAttr, 7 | RBuffer::aBold);
  // Another measurer, or this one on a new device, gets its own font.
  FixedMeasurer other;
  one.b.MeasureLine(other, 0);
  EXPECT_EQ(other.made, 1);
  one.m.NewDevice();
  one.b.MeasureLine(one.m, 0);
  EXPECT_EQ(one.m.made, 2);
}

TEST(RLayout, StampLinesFitTheirField) {
  Doc d("<a5>abc<c8lt><a5>abc<c7lt><r><p>");
  EXPECT_TRUE(d.b.FitsField(d.m, 1));
  EXPECT_FALSE(d.b.FitsField(d.m, 5));
}

namespace {

// A body after the section end: rows of one field with the given line ends.
std::string Body(std::initializer_list<int> lineEnds) {
  std::string s = "<a5>s<c20lt><s>";
  for (int n : lineEnds) {
    s += "<a5>x";
    for (int i = 0; i < n; ++i) s += "<el>y";
    s += "<c20lt><rp>";
  }
  return s + "<p>";
}

int PageBreaks(const RBuffer& b, int from) {
  int n = 0;
  for (int p = from; p < b.Count(); ++p)
    if (b.Cell(p).IsControl() && (b.Cell(p).Attr() & RBuffer::aPageBreak)) ++n;
  return n;
}

}  // namespace

TEST(RLayout, PaginateFillsPagesWithWholeRows) {
  Doc d(Body({0, 1, 2}));
  int start = 3;
  EXPECT_EQ(d.b.Paginate(d.m, start, 210), d.b.Count() - 1);
  EXPECT_EQ(PageBreaks(d.b, start), 0);
  // 8 + 16 fit in 30, the row of 24 does not.
  int next = d.b.Paginate(d.m, start, 30);
  EXPECT_EQ(Shape(d.b).substr(static_cast<size_t>(next), 7), "x~y~y|/");
  EXPECT_EQ(PageBreaks(d.b, start), 1);
  EXPECT_TRUE(d.b.Cell(next - 1).Attr() & RBuffer::aPageBreak);
}

TEST(RLayout, RowTallerThanThePageGoesAloneOnIt) {
  // 38 lines: 304 mm.
  Doc d(Body({0, 37, 0}));
  int p = 3, pages = 0;
  std::vector<int> starts;
  while (d.b.Cell(p).ch != RBuffer::cTextEnd && pages < 10) {
    starts.push_back(p);
    p = d.b.Paginate(d.m, p, 210);
    ++pages;
  }
  ASSERT_EQ(pages, 3);
  EXPECT_EQ(d.b.Cell(starts[1]).ch, 'x');
  EXPECT_EQ(d.b.MarkedRowHeight(starts[1]), 304);
  EXPECT_EQ(PageBreaks(d.b, 3), 2);
}
