// Page layout on fixed metrics: every character is size/2 pixels wide and size high.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NHLayout.h"
#include "kovtest.h"

namespace {

// Expected pixel width under the fixture's metrics. The integer division comes first, as in
// MeasureText, so size 36 gives 18 pixels for each byte of s.
int Width(const char* s, int size) { return static_cast<int>(std::strlen(s)) * (size / 2); }

// Replaces the two virtual calls that would need a real device, so positions can be worked out by
// hand. Style is ignored when measuring: a bold run is as wide as a plain one of the same length.
class FixedLayout : public NHLayout {
 public:
  void MeasureText(const char* t, int n, int size, int style, int* w, int* h) override {
    *w = n * (size / 2);
    *h = size;
  }
  // Logs each request so that a test can count loads, and hands back a new object named after src.
  // That name is what Recorder::Picture later prints.
  NHObject* FetchPicture(const char* src) override {
    fetched.push_back(src);
    return new NHStringObject(nullptr, src);
  }
  // The default width of 400 leaves a 390-pixel line, because the page keeps 5 pixels free on the
  // left and on the right.
  int Lay(const char* page, int clientWidth = 400) {
    text = page;
    return LayoutPage(clientWidth);
  }
  // Keeps the order of planes, so r[0] is the first element of that type the layout produced. The
  // pointers lead into planes itself; fetch them again after another Lay.
  std::vector<const NHPlane*> Of(int type) const {
    std::vector<const NHPlane*> r;
    for (const NHPlane& p : planes)
      if (p.type == type) r.push_back(&p);
    return r;
  }
  std::vector<std::string> fetched;
};

// Records what painting asks of the context.
struct Recorder : NHPainter {
  // One string per call in the order of arrival, so a test can check the sequence of commands as
  // well as their arguments.
  std::vector<std::string> calls;
  void SelectFont(int size, int style) override {
    calls.push_back("font " + std::to_string(size) + " " + std::to_string(style));
  }
  void SetTextColour(int32_t c) override { calls.push_back("colour " + std::to_string(c)); }
  void PutText(int x, int y, const char* t, int n) override {
    // The text is taken by its length n and not up to a terminator. One space separates it from
    // the coordinates, so a run that itself starts with a space shows two.
    calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(t, n));
  }
  void SelectPen(int w, int32_t c) override { calls.push_back("pen " + std::to_string(w) + " " + std::to_string(c)); }
  void Lines(const int* xy, int n) override {
    std::string s = "lines";
    // n counts points, and each point is an x and a y, hence 2 * n numbers.
    for (int i = 0; i < 2 * n; ++i) s += " " + std::to_string(xy[i]);
    calls.push_back(s);
  }
  // The last four arguments are left out of the record; just the bounding rectangle is logged.
  void Arc(int l, int t, int r, int b, int, int, int, int) override {
    calls.push_back("arc " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                    std::to_string(b));
  }
  void Fill(int x, int y, int w, int h, int32_t c) override { calls.push_back("fill " + std::to_string(c)); }
  // Logs the object's name without the position, which is enough to tell which picture was drawn.
  void Picture(NHObject* o, int x, int y, int w, int h) override { calls.push_back(std::string("picture ") + o->name); }
};

TEST(NHLayout, HeadingSizesAreBoldAndShrinkFromH1ToH7) {
  for (int k = 1; k <= 7; ++k) {
    // A fresh layout for each level, so neither planes nor style can carry over from the previous
    // heading.
    FixedLayout l;
    std::string page = "<h" + std::to_string(k) + ">X</h" + std::to_string(k) + "><p>y</p>";
    l.Lay(page.c_str());
    auto runs = l.Of(hpText);
    ASSERT_EQ(runs.size(), 2u) << page;
    // Each level is 4 pixels smaller than the one before: h1 gives 44 and h7 gives 20.
    EXPECT_EQ(runs[0]->run.size, 48 - 4 * k) << page;
    EXPECT_TRUE(HStyleBold(runs[0]->run.style));
    EXPECT_EQ(runs[1]->run.size, 16);  // the style is restored after the heading
    EXPECT_FALSE(HStyleBold(runs[1]->run.style));
    // Top margin 5, a heading line of its size plus 2, then a gap of 5. For h1 that is 5 + 46 + 5
    // = 56, for h7 5 + 22 + 5 = 32.
    EXPECT_EQ(runs[1]->y, 5 + (48 - 4 * k + 2) + 5);
  }
}

TEST(NHLayout, CentredHeadingAndParagraphOfAHelpPage) {
  FixedLayout l;
  const char* heading = "Открытые проекты";
  const char* body = "Выдает список открытых проектов";
  // The tags are unbalanced on purpose: html is opened but not closed, and body is closed but not
  // opened. Both blocks must still be laid out.
  std::string page = std::string("<html><h3 align=\"center\">") + heading + "</h3><p>" + body + "</p></body>";
  int height = l.Lay(page.c_str(), 400);
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_STREQ(runs[0]->run.text, heading);
  EXPECT_EQ(runs[0]->run.size, 36);
  // Half of the free space goes to the left: 16 characters of 18 pixels are 288, (390 - 288) / 2
  // is 51, so the heading starts at 56.
  EXPECT_EQ(runs[0]->x, 5 + (390 - Width(heading, 36)) / 2);
  EXPECT_EQ(runs[0]->y, 5);
  EXPECT_STREQ(runs[1]->run.text, body);
  EXPECT_EQ(runs[1]->run.size, 16);
  EXPECT_EQ(runs[1]->x, 5);
  EXPECT_EQ(runs[1]->y, 5 + 38 + 5);
  EXPECT_EQ(height, 5 + 43 + 18 + 5);
}

TEST(NHLayout, FontSizesSmallAndClosingTagsGoBackToTheStyle) {
  struct {
    const char* value;
    int size;
  } cases[] = {{"1", 8}, {"3", 20}, {"7", 44}, {"0", 2}, {"9", 2}, {"33", 2}};
  for (auto& c : cases) {
    FixedLayout l;
    std::string page = std::string("<p><font size=\"") + c.value + "\">ab</font>cd<small>e</small></p>";
    l.Lay(page.c_str());
    auto runs = l.Of(hpText);
    ASSERT_EQ(runs.size(), 3u) << c.value;
    EXPECT_EQ(runs[0]->run.size, c.size) << c.value;
    // The closing font tag brings back the paragraph's 16, and small then takes 2 off it.
    EXPECT_EQ(runs[1]->run.size, 16);
    EXPECT_EQ(runs[2]->run.size, 14);
  }
}

TEST(NHLayout, BoldThenItalicThenClosingBoldEndsBoth) {
  FixedLayout l;
  l.Lay("<p><b>A <i>B </b>C</p>");
  auto runs = l.Of(hpText);
  // A run holds text of a single style, so the two style changes split this one line into three
  // runs.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0]->run.style, hsBold);
  EXPECT_EQ(runs[1]->run.style, hsBold | hsItalic);
  // The italic tag is still open here, yet its flag is gone too. A closing tag therefore does more
  // than clear its own bit.
  EXPECT_EQ(runs[2]->run.style, 0);
  EXPECT_STREQ(runs[2]->run.text, "C");
  // Side by side on one line.
  EXPECT_EQ(runs[1]->x, runs[0]->x + runs[0]->width);
  EXPECT_EQ(runs[1]->y, runs[0]->y);
}

TEST(NHLayout, EntitiesBecomeCharacters) {
  FixedLayout l;
  l.Lay("<p>a&lt;b&gt;&amp;&quot;&nbsp;&copy;&reg;&iexcl;&foo;x& y</p>");
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 1u);
  // copy, reg and iexcl become the plain letters C, R and i. The unknown &foo; turns into one
  // space. The bare ampersand after x also becomes a space, and the space that follows it is kept,
  // which makes two.
  EXPECT_STREQ(runs[0]->run.text, "a<b>&\" CRi x  y");
}

TEST(NHLayout, ColourValues) {
  // The result has red in the low byte and blue in the high one, the reverse of the order in the
  // text: #123456 becomes 0x563412.
  EXPECT_EQ(HColour("#FF0000"), 0x0000FF);
  EXPECT_EQ(HColour("#00FF00"), 0x00FF00);
  EXPECT_EQ(HColour("#0000FF"), 0xFF0000);
  EXPECT_EQ(HColour("#123456"), 0x563412);
  // Colour names are not looked up. Text without a leading # gives 0, which is black.
  EXPECT_EQ(HColour("red"), 0);
  EXPECT_EQ(HColour(""), 0);
  EXPECT_EQ(HColour("#1"), 1);  // a short value reads what is there and stops
  FixedLayout l;
  l.Lay("<table bgcolor=\"#00FF00\" border=\"0\"><tr><td bgcolor=\"#0000FF\">x</td></tr></table>");
  auto fills = l.Of(hpFill);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0]->box.color, 0x00FF00);
  EXPECT_EQ(fills[1]->box.color, 0xFF0000);
  EXPECT_EQ(&l.planes[0], fills[0]);  // the table background is painted first
}

TEST(NHLayout, RuleAndBulletsAndNumbers) {
  FixedLayout l;
  int h = l.Lay("<hr><ul><li>one</li><li>two</li></ul><ol><li>a</li><li>b</li></ol>", 400);
  auto rules = l.Of(hpRule);
  ASSERT_EQ(rules.size(), 1u);
  // The rule is inset 4 pixels from the margin on each side: 5 + 4 = 9, and 390 - 8 = 382 wide.
  EXPECT_EQ(rules[0]->x, 9);
  EXPECT_EQ(rules[0]->y, 9);
  EXPECT_EQ(rules[0]->width, 382);
  EXPECT_EQ(rules[0]->height, 3);
  auto bullets = l.Of(hpBullet);
  ASSERT_EQ(bullets.size(), 2u);
  EXPECT_EQ(bullets[0]->x, 25);
  // The rule took 8 pixels of height, so the list starts at 5 + 8 = 13. Each item then advances
  // 23, a line of 18 and a gap of 5.
  EXPECT_EQ(bullets[0]->y, 13);
  EXPECT_EQ(bullets[1]->y, 13 + 23);
  auto numbers = l.Of(hpNumber);
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0]->num.number, 1);
  EXPECT_EQ(numbers[1]->num.number, 2);
  // The numbered list follows the two bullet items without extra space: 13 + 2 * 23 = 59.
  EXPECT_EQ(numbers[0]->y, 13 + 46);
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 4u);
  // Item text starts 20 pixels to the right of its bullet.
  EXPECT_EQ(runs[0]->x, 45);
  EXPECT_EQ(h, 13 + 4 * 23);
}

TEST(NHLayout, LongWordsAreCutAt62AndRunsHoldAtMost61) {
  FixedLayout l;
  std::string word(130, 'a');
  std::string page = "<p>" + word + "</p>";
  // At 4000 pixels the line has room for the whole text, so the splits below come from the
  // character limits and not from wrapping.
  l.Lay(page.c_str(), 4000);
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 3u);
  // The 130 letters are cut as 62 + 62 + 6, and the pieces stay on one line, each starting where
  // the previous one ends.
  EXPECT_EQ(std::strlen(runs[0]->run.text), 62u);
  EXPECT_EQ(std::strlen(runs[1]->run.text), 62u);
  EXPECT_EQ(std::strlen(runs[2]->run.text), 6u);
  EXPECT_EQ(runs[0]->width, 62 * 8);
  EXPECT_EQ(runs[1]->x, runs[0]->x + 62 * 8);

  FixedLayout m;
  m.Lay("<p>abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij</p>", 4000);
  runs = m.Of(hpText);
  ASSERT_EQ(runs.size(), 2u);
  // Five words with their spaces make 5 * 11 = 55 characters. The sixth would bring the run to 65,
  // so it opens a second run at the same height.
  EXPECT_EQ(std::strlen(runs[0]->run.text), 55u);
  EXPECT_STREQ(runs[1]->run.text, "abcdefghij");
  EXPECT_EQ(runs[1]->y, runs[0]->y);
}

TEST(NHLayout, WordsWrapToTheNextLine) {
  FixedLayout l;
  // Words of 10, 10 and 9 characters of 8 pixels on a 220-pixel line: the third wraps.
  l.Lay("<p>aaaaaaaaa bbbbbbbbb ccccccccc</p>", 230);
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 2u);
  // Two words take 160 pixels, and the third needs 72 more, which passes 220. The space before the
  // wrap stays at the end of the first run, so the new line starts with the word itself.
  EXPECT_STREQ(runs[0]->run.text, "aaaaaaaaa bbbbbbbbb ");
  EXPECT_STREQ(runs[1]->run.text, "ccccccccc");
  EXPECT_EQ(runs[1]->x, 5);
  EXPECT_EQ(runs[1]->y, 5 + 18);
}

TEST(NHLayout, ABreakAfterABreakAddsNoBlankLine) {
  FixedLayout l;
  l.Lay("<p>a<br><br>b<br>c</p>");
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 3u);
  // The second break finds the line still empty and adds nothing, so b is a single line of 18
  // pixels below a, just as c is below b.
  EXPECT_EQ(runs[1]->y, runs[0]->y + 18);
  EXPECT_EQ(runs[2]->y, runs[1]->y + 18);
}

TEST(NHLayout, TableDefaults) {
  FixedLayout l;
  int h = l.Lay("<table><tr><td>A</td><td>B</td></tr></table>", 400);
  // The default frame and spacing take 8 of the 390 pixels, which leaves 382 for a row.
  const int W = 390, inner = W - 8;
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]->x, 10);
  EXPECT_EQ(runs[0]->y, 10);
  // Cells without a width each span the whole row, one after another.
  EXPECT_EQ(runs[1]->x, 10 + inner);
  auto boxes = l.Of(hpBox);
  // The frame of the table comes last, after the boxes of its cells, so boxes[2] is the outer one.
  // It has a pen of 2 where a cell has 1.
  ASSERT_EQ(boxes.size(), 3u);
  // A cell with one line is 26 pixels high: the line of 18 plus 8 for gap, padding and border.
  const int cell = 18 + 5 + 2 + 1;
  EXPECT_EQ(boxes[0]->x, 9);
  EXPECT_EQ(boxes[0]->y, 9);
  EXPECT_EQ(boxes[0]->width, inner - 5);
  EXPECT_EQ(boxes[0]->height, cell - 1);
  EXPECT_EQ(boxes[0]->box.pen, 1);
  EXPECT_EQ(boxes[1]->x, 9 + inner);
  const int rows = cell + 2 + 2;
  EXPECT_EQ(boxes[2]->x, 6);
  EXPECT_EQ(boxes[2]->y, 6);
  EXPECT_EQ(boxes[2]->width, W - 3);
  EXPECT_EQ(boxes[2]->height, 2 + rows);
  EXPECT_EQ(boxes[2]->box.pen, 2);
  // rows is 26 + 4 = 30, so the page height is 5 + 30 + 3 = 38.
  EXPECT_EQ(h, 5 + rows + 3);
}

TEST(NHLayout, TableAttributesAndCellWidths) {
  FixedLayout l;
  l.Lay(
      "<table border=\"0\" width=\"50%\" cellpadding=\"3\" cellspacing=\"1\">"
      "<tr><td width=\"25%\" align=\"right\">A</td><td width=\"40\">B</td></tr></table>",
      410);
  EXPECT_TRUE(l.Of(hpBox).empty());  // no border: no boxes
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 2u);
  // Half of the 400-pixel line is 200. A quarter of inner 198 is 49 after truncation, and taking
  // off the padding on both sides and 2 more leaves 41 for the text.
  const int T = 200, inner = T - 2, cw = inner * 25 / 100, content = cw - 6 - 2;
  // Right alignment puts the 8-pixel letter at the end of the content: 10 + 41 - 8 = 43. The
  // second cell starts a cell width further on, which puts B at 59.
  EXPECT_EQ(runs[0]->x, 5 + 1 + 1 + 3 + content - 8);
  EXPECT_EQ(runs[1]->x, 5 + 1 + cw + 1 + 3);
}

TEST(NHLayout, RowWithoutClosingTagStillEndsTheTable) {
  FixedLayout l;
  l.Lay("<table><tr><td>A</td><tr><td>B</td></table><p>after</p>");
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 3u);
  // The second tr appears while the first row is still open. It has to begin a new row below, and
  // the paragraph after the table must still be reached.
  EXPECT_GT(runs[1]->y, runs[0]->y);
  EXPECT_STREQ(runs[2]->run.text, "after");
}

TEST(NHLayout, TopLevelTextOrUnknownBlockEndsThePage) {
  FixedLayout l;
  l.Lay("<body>loose text<p>never</p>");
  // Text directly in the body stops the layout, so the paragraph behind it yields no run.
  EXPECT_TRUE(l.Of(hpText).empty());
  l.Lay("<html><frob><p>never</p><p>shown</p>");
  EXPECT_TRUE(l.Of(hpText).empty());
  // Head with its title and the comment are skipped without ending the page. The closing html tag
  // does end it, so "gone" is not laid out.
  l.Lay("<html><head><title>t</title></head><!-- note --><p>x</p></html><p>gone</p>");
  ASSERT_EQ(l.Of(hpText).size(), 1u);
  EXPECT_STREQ(l.Of(hpText)[0]->run.text, "x");
}

TEST(NHLayout, PlainTextPage) {
  FixedLayout l;
  int h = l.Lay("hello world\r\nsecond line", 400);
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_STREQ(runs[0]->run.text, "hello world");
  // The carriage return and the line feed count as one break: the second line is just 18 pixels
  // down.
  EXPECT_EQ(runs[1]->y, 5 + 18);
  // Two lines of 18 pixels. The height of a plain text page leaves out the 5-pixel margin above
  // the first line.
  EXPECT_EQ(h, 36);
  // Empty and null pages are legal input: the height is 0 and nothing is thrown.
  EXPECT_EQ(l.Lay(""), 0);
  EXPECT_EQ(l.Lay(nullptr), 0);
}

TEST(NHLayout, LinksAnchorsAndHover) {
  FixedLayout l;
  l.Lay(
      "<a name=\"top\"></a><p>see <a href=\"page.htm#a\">here</a> now</p><p>x</p><p>y</p>"
      "<a name=\"end\"></a>");
  auto links = l.Of(hpLink);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_STREQ(links[0]->target, "page.htm#a");
  auto runs = l.Of(hpText);
  // The link tags split the first paragraph into "see ", "here" and " now"; x and y bring the
  // count to five.
  ASSERT_EQ(runs.size(), 5u);
  // A run stores the index of its link, the same number LinkAt and LinkTarget work with, and -1
  // means no link. The colour 0xFF0000 is blue, since red sits in the low byte.
  EXPECT_EQ(runs[1]->link, 0);
  EXPECT_EQ(runs[1]->run.color, 0xFF0000);
  EXPECT_EQ(runs[2]->link, -1);
  EXPECT_EQ(runs[2]->run.color, 0);
  EXPECT_EQ(l.LinkAt(runs[1]->x + 1, runs[1]->y + 1), 0);
  EXPECT_EQ(l.LinkAt(runs[2]->x + 1, runs[2]->y + 1), -1);
  EXPECT_STREQ(l.LinkTarget(0), "page.htm#a");
  // An index past the last link gives null and no error.
  EXPECT_EQ(l.LinkTarget(1), nullptr);
  int offset = -1;
  EXPECT_TRUE(l.AnchorOffset("top", &offset));
  // The anchor stands before the first text, and its offset is 0 although that text starts at y 5:
  // jumping to it shows the margin too.
  EXPECT_EQ(offset, 0);
  EXPECT_TRUE(l.AnchorOffset("end", &offset));
  const NHPlane& before = l.planes[l.planes.Count() - 3];
  EXPECT_EQ(offset, before.y + before.height);
  EXPECT_FALSE(l.AnchorOffset("nowhere", &offset));
  // MouseAt reports whether the hovered link changed: 1 on entering the link, 0 on moving inside
  // it, 1 again on leaving. The current index is kept in hoverLink.
  EXPECT_EQ(l.MouseAt(runs[1]->x + 1, runs[1]->y + 1), 1);
  EXPECT_EQ(l.hoverLink, 0);
  EXPECT_EQ(l.MouseAt(runs[1]->x + 2, runs[1]->y + 1), 0);
  EXPECT_EQ(l.MouseAt(runs[2]->x + 2, runs[2]->y + 1), 1);
  EXPECT_EQ(l.hoverLink, -1);
}

TEST(NHLayout, LinksInsideAColouredCellCanBeHit) {
  FixedLayout l;
  l.Lay("<table bgcolor=\"#FFFF00\"><tr><td bgcolor=\"#00FFFF\"><a href=\"x.htm\">go</a></td></tr></table>");
  auto runs = l.Of(hpText);
  ASSERT_EQ(runs.size(), 1u);
  // The point also lies over the backgrounds of the table and the cell, so the search has to get
  // past those planes to reach the text.
  EXPECT_EQ(l.LinkAt(runs[0]->x + 1, runs[0]->y + 1), 0);
}

TEST(NHLayout, ChecksAndCards) {
  FixedLayout l;
  l.Lay("<p>do it <check ref=\"c1\"> then</p><card ref=\"next.htm\" event=\"e1\">");
  auto checks = l.Of(hpCheck);
  ASSERT_EQ(checks.size(), 1u);
  // An open check keeps its reference in run.text, which is how CheckItemTarget finds it.
  EXPECT_STREQ(checks[0]->run.text, "c1");
  EXPECT_EQ(checks[0]->width, 8);
  const char* target = nullptr;
  // The result tells what matched: 1 for a check, 2 for the event of a card, whose ref comes back
  // through target, and 0 for neither.
  EXPECT_EQ(l.CheckItemTarget("c1", &target), 1);
  // The matching check is marked as done by emptying its text, so the call changes the page and
  // painting has to come after it.
  EXPECT_STREQ(l.Of(hpCheck)[0]->run.text, "");
  EXPECT_EQ(l.CheckItemTarget("e1", &target), 2);
  EXPECT_STREQ(target, "next.htm");
  EXPECT_EQ(l.CheckItemTarget("none", &target), 0);
  Recorder r;
  l.PaintAll(r);
  bool ticked = false;
  // A done check is painted as a plus sign. The recorded call ends with the separating space and
  // that one character.
  for (auto& c : r.calls) ticked |= c.find("text") == 0 && c.substr(c.size() - 2) == " +";
  EXPECT_TRUE(ticked);
}

TEST(NHLayout, PicturesLoadOncePerReferenceAndShowOnlyWithASize) {
  FixedLayout l;
  const char* page = "<p><img src=\"a.gif\" width=\"20\" height=\"30\"><img src=\"b.gif\" border=\"1\"></p>";
  l.Lay(page);
  l.Lay(page);  // a second layout reuses the pictures already loaded
  // Two references laid out twice still make two fetches and not four.
  ASSERT_EQ(l.fetched.size(), 2u);
  EXPECT_EQ(l.objects.Count(), 2);
  auto pics = l.Of(hpPicture);
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0]->pic.index, 0);
  EXPECT_EQ(pics[0]->height, 30);
  Recorder r;
  l.PaintAll(r);
  int pictures = 0;
  for (auto& c : r.calls) pictures += c == "picture a.gif";
  // b.gif is loaded and gets a plane, but without a width and height it is not painted.
  EXPECT_EQ(pictures, 1);
  for (auto& c : r.calls) EXPECT_NE(c, "picture b.gif");
  // Pictures outlive a new layout, so emptying the list takes this separate call.
  l.ReleasePageObjects();
  EXPECT_EQ(l.objects.Count(), 0);
}

TEST(NHLayout, PainterSelectsFontsAndPensOnlyOnChange) {
  FixedLayout l;
  l.Lay("<p>a <b>b</b> c d</p><hr><hr>");
  Recorder r;
  l.PaintAll(r);
  // Runs are 8 pixels per character: "a " ends at 5 + 16 = 21 and "b" at 29. The space after the
  // closing tag belongs to the last run. The pen colour 8421504 is 0x808080, a grey.
  std::vector<std::string> want = {"colour 0",    "font 16 0", "text 5,5 a ",    "font 16 1",
                                   "text 21,5 b", "font 16 0", "text 29,5  c d", "pen 3 8421504"};
  ASSERT_GE(r.calls.size(), want.size());
  // Compares the beginning of the recording; the calls that draw the rules follow it and are not
  // checked here.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r.calls[i], want[i]) << i;
  int pens = 0;
  for (auto& c : r.calls) pens += c.find("pen") == 0;
  // Two rules but one pen: the second finds the right pen already selected.
  EXPECT_EQ(pens, 1);
}

TEST(NHLayout, HoveredLinkPaintsUnderlined) {
  FixedLayout l;
  l.Lay("<p><a href=\"x.htm\">go</a></p>");
  // Set directly, without a mouse move, because painting depends on this index alone: the run with
  // the same link number is drawn with style 64.
  l.hoverLink = 0;
  Recorder r;
  l.PaintAll(r);
  EXPECT_NE(std::find(r.calls.begin(), r.calls.end(), "font 16 64"), r.calls.end());
}

TEST(NHLayout, FixedFieldsAndNumbersStayInBounds) {
  FixedLayout l;
  std::string longName(100, 'n');
  std::string page = "<a name=\"" + longName + "\"></a><p><a href=\"" + longName + ".htm\">x</a>" +
                     "<img width=\"99999999999\" height=\"-7\"><check ref=\"" + longName + "\"></p>";
  l.Lay(page.c_str());
  ASSERT_EQ(l.Of(hpAnchor).size(), 1u);
  // Names are kept in fields of 63 characters. The longer ones are cut and not refused, so the
  // link also loses its ".htm".
  EXPECT_EQ(std::strlen(l.Of(hpAnchor)[0]->target), 63u);
  ASSERT_EQ(l.Of(hpLink).size(), 1u);
  EXPECT_EQ(std::string(l.Of(hpLink)[0]->target), longName.substr(0, 63));
  ASSERT_EQ(l.Of(hpPicture).size(), 1u);
  // The number does not fit an int and is held at 100000. The lower side has no such stop at zero,
  // and -7 comes through as it is.
  EXPECT_EQ(l.Of(hpPicture)[0]->width, 100000);
  EXPECT_EQ(l.Of(hpPicture)[0]->height, -7);
  EXPECT_EQ(std::strlen(l.Of(hpCheck)[0]->run.text), 63u);
  // Reading stops at the first character that is no digit, and a text without leading digits gives
  // 0.
  EXPECT_EQ(HNumber("12px"), 12);
  EXPECT_EQ(HNumber("abc"), 0);
}

TEST(NHLayout, EveryErrorOfABadPage) {
  // Each page holds one thing its element does not accept, and the error names the parser that met
  // it. An unclosed li before the next li is an error, while an unclosed tr is not.
  struct {
    const char* page;
    const char* error;
  } cases[] = {
      {"<p size=\"3\">x</p>", NHErrors::para},
      {"<p align=\"justify\">x</p>", NHErrors::calcLine},
      {"<p><img alt=\"x\"></p>", NHErrors::image},
      {"<p><check name=\"x\"></p>", NHErrors::check},
      {"<card bogus=\"x\">", NHErrors::check},
      {"<ul><li>x<li>y</ul>", NHErrors::uList},
      {"<ol>text</ol>", NHErrors::oList},
      {"<table foo=\"1\"><tr><td>x</td></tr></table>", NHErrors::tableParam},
      {"<table><tbody></table>", NHErrors::tableItem},
      {"<table><tr><td foo=\"1\">x</td></tr></table>", NHErrors::cellParam},
  };
  for (auto& c : cases) {
    FixedLayout l;
    l.text = c.page;
    EXPECT_NERROR(l.LayoutPage(400), 0, c.error);
  }
  // The loop compares with the same constants the layout throws, so a changed text would go
  // unnoticed there. These two lines pin the literal wording.
  EXPECT_STREQ(NHErrors::para, "NHTextViewer::PPara undefined param");
  EXPECT_STREQ(NHErrors::cellParam, "NHTextViewer::PCell illegal param");
  FixedLayout l;
  NHPlane odd;
  // A plane type that PaintPlane has no branch for must be reported and not passed over in
  // silence.
  odd.type = 3;
  Recorder r;
  EXPECT_NERROR(l.PaintPlane(odd, r, 0, 0), 0, "NHTextViewer::PaintPlane illegal plane type");
}

TEST(NHLayout, ElementsBeforeAnErrorStay) {
  FixedLayout l;
  l.text = "<p>kept</p><table><tr><td foo=\"1\">x</td></tr></table>";
  EXPECT_NERROR(l.LayoutPage(400), 0, NHErrors::cellParam);
  // The error leaves the planes built so far in place, so the paragraph before the faulty table
  // can still be shown.
  ASSERT_EQ(l.Of(hpText).size(), 1u);
}

TEST(NHLayout, DeepNestingIsRefused) {
  std::string page;
  // Nested blockquotes go one level deeper each, and 200 of them exceed the limit. That gives an
  // error in place of an exhausted stack.
  for (int i = 0; i < 200; ++i) page += "<blockquote>";
  FixedLayout l;
  l.text = page.c_str();
  EXPECT_NERROR(l.LayoutPage(400), 0, NHErrors::tooDeep);
  // Many paragraphs left open are not nesting.
  std::string open;
  for (int i = 0; i < 500; ++i) open += "<p>x";
  l.text = open.c_str();
  l.LayoutPage(400);
  // A new p ends the open one, so 500 of them stay at one level and each gives its run.
  EXPECT_EQ(l.Of(hpText).size(), 500u);
}

TEST(NHLayout, BrokenPagesEndCleanly) {
  // Each page stops in the middle of something: a tag, an attribute, a quoted value, an entity, a
  // comment or an open block.
  const char* pages[] = {"<",
                         "<p",
                         "<p align",
                         "<p align=",
                         "<p align=\"",
                         "<p>&",
                         "<p>&amp",
                         "<table",
                         "<table><tr",
                         "<table><tr><td",
                         "<ul",
                         "<ul><li",
                         "<!--",
                         "<a href=\"x",
                         "<head>",
                         "<p><img src=\"",
                         "<p><font size=\"3",
                         "<blockquote><p>x",
                         "<card ref=\"x\"",
                         "<p><a href=\"y\">z"};
  for (const char* p : pages) {
    FixedLayout l;
    l.text = p;
    // Both outcomes are accepted, a finished layout or an NError. The test fails on a crash, an
    // endless loop or another kind of exception.
    try {
      l.LayoutPage(400);
    } catch (const NCommon::NError&) {
    }
  }
}

}  // namespace

namespace {

// A space after a closing inline tag is one word space; block tags still skip spaces.
TEST(NHLayout, ASpaceAfterAClosingInlineTagIsOneWordSpace) {
  struct Case {
    const char* page;
    // The expected runs show where the space goes: to the run after the closing tag, unless the
    // run before already ends in one. Two tags with spaces between them give a run of a single
    // space.
    std::vector<std::string> runs;
  } cases[] = {
      {"<p><b>список</b> открытых</p>", {"список", " открытых"}},
      {"<p><b>список </b> открытых</p>", {"список ", "открытых"}},
      {"<p><i>a</i>  <u>b</u>\n c</p>", {"a", " ", "b", " c"}},
      {"<p><font size=\"3\">x</font> y</p>", {"x", " y"}},
      {"<p><b>x</b>y</p>", {"x", "y"}},
      {"<p>к <a href=\"p.htm\">разделу</a>, на</p>", {"к ", "разделу", ", на"}},
      {"<p>x</p> <p> y</p>", {"x", "y"}},
  };
  for (const Case& c : cases) {
    FixedLayout l;
    l.Lay(c.page);
    // Copied into strings so that the whole list can be compared at once and printed when it
    // differs.
    std::vector<std::string> runs;
    auto planes = l.Of(hpText);
    for (const NHPlane* p : planes) runs.push_back(p->run.text);
    EXPECT_EQ(runs, c.runs) << c.page;
    // Runs of one line stand side by side: the space is the only gap.
    for (size_t i = 1; i < planes.size(); ++i)
      if (planes[i]->y == planes[i - 1]->y) {
        EXPECT_EQ(planes[i]->x, planes[i - 1]->x + planes[i - 1]->width) << c.page;
      }
  }
}

// Text whose width is not the sum of its pieces (kerning, rounding).
class KerningLayout : public FixedLayout {
 public:
  // Every third character narrows the text by a pixel. "один два три " has 13 characters and
  // measures 104 - 4 = 100, while its words measured one by one add up to 39 + 31 + 31 = 101.
  void MeasureText(const char* t, int n, int size, int style, int* w, int* h) override {
    *w = n * 8 - n / 3;
    *h = size;
  }
};

TEST(NHLayout, ARunIsAsWideAsItsWholeText) {
  KerningLayout l;
  l.Lay("<p>один два три <b>четыре</b> пять</p>");
  // The width must come from measuring the finished run again. A sum of word widths would leave a
  // gap before the next run.
  for (const NHPlane* p : l.Of(hpText)) {
    int n = static_cast<int>(std::strlen(p->run.text));
    EXPECT_EQ(p->width, n * 8 - n / 3) << p->run.text;
  }
}

}  // namespace
