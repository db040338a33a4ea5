// The rich-text drawing context on a memory bitmap: the view's limits, the
// selected run's background, alignment, the caret and the click, skipped
// lines and the errors without a device.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../formfixture.h"
#include "rdc.h"

using namespace formtest;

namespace {

// Draws marked-up form text into a grey memory bitmap and counts pixels of one colour, so whatever
// the context leaves alone stays grey. Scene ties a buffer and a context to one scale, caret and
// hit; drawing a line fills in the caret and resolves a waiting click, so a test sets those first,
// draws, then reads them. The error and scroll tests use a bare context with no device.
const int W = 800, H = 200;
const COLORREF grey = RGB(128, 128, 128);

// Member order matters: mem is built on screen, and b and dc take the addresses of members
// declared above them.
struct Scene {
  int32_t scale = 0;
  RCaret caret = {0, -1, 0, 0};
  RHit hit = {0, 0, 0, 0, 0, 0};
  NClientContext screen{static_cast<HWND>(nullptr)};
  NMemoryContext mem{&screen, W, H};
  RBuffer b{&scale, 1000, 1000};
  RDC dc{&scale, &caret, &hit};
  explicit Scene(const std::string& text) {
    Load(b, text);
    mem.FillRectangle(0, 0, W, H, grey);
    dc.Attach(&mem);
    dc.SetExtent(400, 400);
    dc.SetViewSize(200, 50);
  }
  // The destructor's body runs before the members go, so dc lets go of mem while it still exists.
  ~Scene() { dc.Detach(); }
  void Draw(int x, int y) { dc.DrawCellLine(x, y, 0, b, b.Cell(b.Find(0, RBuffer::cFieldEnd)).Attr()); }
  int Count(COLORREF c, int x1, int x2) {
    int n = 0;
    for (int y = 0; y < H; ++y)
      for (int x = x1; x < x2; ++x) n += GetPixel(mem.GetHDC(), x, y) == c;
    return n;
  }
};

}  // namespace

TEST(RDC, WithoutDeviceEveryCallNamesItself) {
  int32_t scale = 9600;
  RDC dc(&scale, nullptr, nullptr);
  RBuffer b(&scale, 10, 10);
  // The lambdas capture nothing and so convert to plain function pointers.
  struct Case {
    int code;
    void (*call)(RDC&, RBuffer&);
  } cases[] = {
      {127, [](RDC& d, RBuffer&) { d.Attach(nullptr); }},
      {142, [](RDC& d, RBuffer& buf) { d.DrawCellLine(0, 0, 0, buf, 10); }},
      {230, [](RDC& d, RBuffer&) { d.DrawText(0, 0, "x", 5, 0); }},
      {279, [](RDC& d, RBuffer&) { d.DrawLine(0, 0, 1, 1, 0); }},
  };
  for (const Case& c : cases) {
    try {
      c.call(dc, b);
      ADD_FAILURE() << c.code;
    } catch (const NCommon::NError& e) {
      EXPECT_EQ(e.code, c.code);
      EXPECT_STREQ(e.text, "rdc");
    }
  }
}

TEST(RDC, SelectedRunOnItsColourAndTheNextOnWhite) {
  Scene s("<a8>WWWWWWWW<c150lt><r><p>");
  // Moving back by the whole count reaches the start from wherever the cursor is. The next move
  // selects the first four of the eight letters, and the caret at 4 gives the x where the
  // selection ends.
  s.b.MoveCursor(-s.b.Count(), false);
  s.b.MoveCursor(4, true);
  s.caret.position = 4;
  s.Draw(0, 0);
  ASSERT_TRUE(s.caret.found);
  int split = s.caret.x;
  EXPECT_GT(s.Count(RDC::selectedColour, 0, split), 100);
  EXPECT_EQ(s.Count(RDC::selectedColour, split, W), 0);
  EXPECT_GT(s.Count(RGB(255, 255, 255), split, W), 100);
}

TEST(RDC, CentredFieldStartsHalfTheRestIn) {
  Scene s("<a5>ab<c60ct><r><p>");
  RContextMeasurer m(&s.mem);
  int w = s.b.MeasureLine(m, 0);
  s.caret.position = 0;
  s.Draw(10, 0);
  ASSERT_TRUE(s.caret.found);
  // For a text 10 mm wide the caret would stand at 10 + (60 - 10) / 2 = 35 mm.
  EXPECT_EQ(s.caret.x, s.dc.Pixels(10 + (60 - w) / 2));
}

TEST(RDC, ClickOnTheFirstCharactersLeftHalfPutsTheCursorAfterIt) {
  Scene s("<a8>WWW<c60lt><r><p>");
  s.b.MoveCursor(-s.b.Count(), false);
  s.hit = {1, 0, 1, s.dc.Pixels(0) + 2 + 1, s.dc.Pixels(0) + 5, 0};
  // Drawing is what turns the waiting click into a cursor position; until then hit only holds the
  // point.
  s.Draw(0, 0);
  EXPECT_EQ(s.hit.pending, 0);
  EXPECT_EQ(s.hit.position, 1);
  EXPECT_EQ(s.b.Cursor(), 1);
  EXPECT_EQ(s.hit.dragging, 1);
  EXPECT_EQ(s.hit.pressed, 0);
  EXPECT_EQ(s.caret.position, 1);
}

TEST(RDC, LineWithBothCornersOutsideIsSkipped) {
  Scene s("<a8>WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW<c300lt><r><p>");
  s.caret.position = 0;
  // The line runs from -10 to 290 in a view 200 wide: it crosses the view, but neither corner lies
  // inside. Started at 10, its left corner does.
  s.Draw(-10, 20);
  EXPECT_FALSE(s.caret.found);
  EXPECT_EQ(s.Count(grey, 0, W), W * H);
  s.Draw(10, 20);
  EXPECT_TRUE(s.caret.found);
}

TEST(RDC, ScrollKeepsTheDocumentInTheView) {
  int32_t scale = 9600;
  RDC dc(&scale, nullptr, nullptr);
  // Narrower than the view: centred.
  dc.SetExtent(210, 297);
  dc.SetViewSize(300, 100);
  dc.ScrollBy(0, 0);
  // The view is 90 wider than the document, so 45 is left on each side: -45 to 255.
  EXPECT_EQ(dc.left, -45);
  EXPECT_EQ(dc.right, 255);
  // Lower than the view: its bottom at the view's bottom.
  dc.SetExtent(100, 50);
  dc.ScrollTo(0, 0);
  dc.SetViewSize(80, 100);
  dc.ScrollBy(0, 30);
  EXPECT_EQ(dc.top, -50);
  EXPECT_EQ(dc.bottom, 50);
  // Past the right edge: back to it.
  dc.ScrollBy(40, 0);
  // A view 80 wide on a document of 100 can start at 20 at most, so a scroll by 40 stops there.
  EXPECT_EQ(dc.right, 100);
  EXPECT_EQ(dc.left, 20);
}
