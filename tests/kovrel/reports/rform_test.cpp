// The page forms: the program's two descriptions read element by element,
// cut descriptions, and what a form draws onto a recording canvas.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formfixture.h"
#include "rform.h"

using namespace formtest;

namespace {

// Reads a description from the program's own source folder, in binary so that line ends stay as
// stored. A file that cannot be opened gives an empty string, which callers must check for.
std::string Description(int kind) {
  std::ifstream in(
      std::string(KOV_TEST_DATA) + "/../../kovrel/reports/forms/form" + std::to_string(4300 + kind) + ".txt",
      std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The element kinds as letters, runs collapsed to letter and count: "r1l10t5".
std::string Kinds(const RForm& f) {
  std::string s;
  char last = 0;
  int n = 0;
  auto flush = [&] {
    // n is 0 only before the first element, so the first flush adds nothing.
    if (n) s += last + std::to_string(n);
  };
  for (int i = 0; i < f.elements.Count(); ++i) {
    RBase* e = f.elements[i];
    // The last choice is a fallback: an element that matches none of the casts is counted as 't'.
    char k = dynamic_cast<RRect*>(e)      ? 'r'
             : dynamic_cast<RLine*>(e)    ? 'l'
             : dynamic_cast<RMaxPage*>(e) ? 'm'
             : dynamic_cast<RPageNum*>(e) ? 'p'
                                          : 't';
    if (k != last) {
      flush();
      last = k;
      n = 0;
    }
    ++n;
  }
  // The last run has no change of kind after it, so it must be written here or it would be lost.
  flush();
  return s;
}

std::vector<std::string> Fields(const RForm& f) {
  std::vector<std::string> out;
  for (int i = 0; i < f.fields.Count(); ++i)
    out.push_back(std::to_string(f.fields[i]->number) + "@" + std::to_string(f.fields[i]->x) + "," +
                  std::to_string(f.fields[i]->y));
  return out;
}

void ExpectHeader(const RForm& f) {
  // All the forms in both descriptions share these six header values. The index is printed on a
  // mismatch to tell which one is wrong.
  int32_t got[] = {f.pageWidth, f.pageHeight, f.textLeft, f.textTop, f.textWidth, f.textHeight};
  int32_t want[] = {210, 297, 20, 43, 185, 210};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], want[i]) << i;
}

// Frame; margin lines and texts; title block; table header and rows.
const char kFirst[] = "r1l10t18p1m1l20t6l31";
// Six texts and the page number come before the frame here, and there is no 'm'. The drawing test
// relies on this order when it picks a text by index.
const char kContinuation[] = "t6p1r1l10t5l10t6l34";

// Records the calls instead of drawing. The origin is large so that it shows in the recorded
// numbers: cell lines arrive with it added, while texts arrive in the form's own coordinates.
class Canvas : public RFormCanvas {
 public:
  int OriginX() const override { return 1000; }
  int OriginY() const override { return 2000; }
  void DrawCellLine(int x, int y, int pos, RBuffer&, uint16_t) override {
    // pos is the cell where the drawn line begins, enough to tell which line of which stamp row
    // was asked for.
    cells.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + std::to_string(pos));
  }
  void DrawText(int x, int y, const char* text, int height, uint16_t attr) override {
    texts.push_back(std::to_string(x) + "," + std::to_string(y) + " " + text + " h" + std::to_string(height) + " a" +
                    std::to_string(attr));
  }
  void DrawLine(int, int, int, int, int) override { ++lines; }
  std::vector<std::string> cells, texts;
  int lines = 0;
};

}  // namespace

TEST(RForm, ProgramDescriptionsReadWhole) {
  struct Case {
    int kind;
    const char* kinds[2];
    std::vector<std::string> fields[2];
  } cases[] = {
      {0,
       {kFirst, kContinuation},
       {{"0@90,257", "1@87,267", "2@37,267", "3@37,272", "4@37,277", "5@37,282", "6@37,287"}, {"0@90,282"}}},
      {1, {kContinuation, kContinuation}, {{"0@90,282"}, {"0@90,282"}}},
  };
  for (const Case& c : cases) {
    std::string text = Description(c.kind);
    ASSERT_FALSE(text.empty()) << c.kind;
    NCommon::NPointerVector<RForm> forms(0, 10, true);
    ReadForms(text.data(), static_cast<int>(text.size()), forms);
    ASSERT_EQ(forms.Count(), 2) << c.kind;
    for (int i = 0; i < 2; ++i) {
      ExpectHeader(*forms[i]);
      EXPECT_EQ(Kinds(*forms[i]), c.kinds[i]) << c.kind << " " << i;
      EXPECT_EQ(Fields(*forms[i]), c.fields[i]) << c.kind << " " << i;
    }
  }
}

TEST(RForm, EveryCutKeepsTheWholeFormsOnly) {
  std::string text = Description(0);
  // Both forms start with the page width 210; searching from 5 steps over the first one and finds
  // the start of the second.
  size_t second = text.find("<210", 5);
  ASSERT_NE(second, std::string::npos);
  size_t closing = text.rfind('>');
  for (size_t n = 0; n <= text.size(); ++n) {
    // Exactly the bytes of the cut, so that a read past them is caught.
    std::vector<char> cut(text.begin(), text.begin() + static_cast<long>(n));
    NCommon::NPointerVector<RForm> forms(0, 10, true);
    ReadForms(cut.data(), static_cast<int>(n), forms);
    // A form counts once its own closing bracket is inside the cut. The first is whole when the
    // cut reaches the start of the second, and the second when only the outer bracket is missing.
    int want = n < second ? 0 : n < closing ? 1 : 2;
    ASSERT_EQ(forms.Count(), want) << n;
  }
}

// Only the number of forms is compared. The oversized number therefore shows that such a value
// does not make the form fail, not what value it is read as.
TEST(RForm, StrangeDescriptionsLoadWhatIsWhole) {
  struct Case {
    const char* text;
    int forms;
  } cases[] = {
      {"", 0},
      {"x<<1 2 3 4 5 6>>", 0},
      {"<<1 2 3 4 5 6><1 2 3 4 5 6>>", 2},
      // An element letter of no element ends the description.
      {"<<1 2 3 4 5 6><1 2 3 4 5 6<q 1>>>", 1},
      {"<<1 2 3 4 5 6<t 1 2 3 4 5<no end", 0},
      {"<<99999999999999 2 3 4 5 6>>", 1},
  };
  for (const Case& c : cases) {
    NCommon::NPointerVector<RForm> forms(0, 10, true);
    ReadForms(c.text, static_cast<int>(std::string(c.text).size()), forms);
    EXPECT_EQ(forms.Count(), c.forms) << c.text;
  }
}

TEST(RForm, DrawsNumbersTextsAndStampRows) {
  std::string text = Description(0);
  NCommon::NPointerVector<RForm> forms(0, 10, true);
  ReadForms(text.data(), static_cast<int>(text.size()), forms);
  ASSERT_EQ(forms.Count(), 2);
  // Stamp row 0 with two line ends, row 1 of one line, no row 2 and further.
  int32_t scale = 2540;
  RBuffer b(&scale, 1000, 1000);
  Load(b, "<a5>ab<el>c<el><c115lt><r><a5>N<c70lt><s><a5>x<c20lt><r><p>");
  Canvas r;
  forms[0]->Draw(r, b, 3, 5);
  // Row 0 has lines at cells 0, 3 and 5, the last one empty, and they go 5 apart from field 0 at
  // 90,257. Row 1 starts at cell 7 and goes to field 1 at 87,267. The "x" after the section end is
  // body text and is not drawn here.
  EXPECT_EQ(r.cells, (std::vector<std::string>{"1090,2257:0", "1090,2262:3", "1090,2267:5", "1087,2267:7"}));
  auto has = [&](const std::string& t) {
    for (const std::string& s : r.texts)
      if (s == t) return true;
    return false;
  };
  EXPECT_TRUE(has("178,272 3 h5 a15"));
  EXPECT_TRUE(has("194,272 5 h5 a20"));
  // Rotated margin texts, the bytes as stored (the source text is UTF-8).
  EXPECT_TRUE(has(u8"8,289 Инв.№подл. h4 a" + std::to_string(25 | 1 << 13)));
  // The frame is drawn as four lines; the rest are the line elements of kFirst: 10, 20 and 31.
  EXPECT_EQ(r.lines, 4 + 10 + 20 + 5 + 26);
  Canvas next;
  forms[1]->Draw(next, b, 2, 5);
  // The continuation form has field 0 alone, so the "N" of stamp row 1 is left out.
  EXPECT_EQ(next.cells, (std::vector<std::string>{"1090,2282:0", "1090,2287:3", "1090,2292:5"}));
  // Index 6 is the page number, drawn right after the six texts that open this form.
  EXPECT_EQ(next.texts[6], "198,285 2 h6 a10");
}

TEST(RForm, BodyStartsAfterTheSectionEnd) {
  RBuffer b(nullptr, 1000, 1000);
  Load(b, "<a5>N<c70lt><s><a5>x<c20lt><r><p>");
  // Cells 0 to 2 are "N", its field end and the section end, so the body begins at 3.
  EXPECT_EQ(BodyStart(b, 0), 3);
  // No section end follows cell 5, so the starting position itself is the answer.
  EXPECT_EQ(BodyStart(b, 5), 5);
}
