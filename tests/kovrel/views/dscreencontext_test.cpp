// The screen context on a recording device: device points, culling, the pen
// and brush caches, widths, cursor marks, the conductor outline and texts.
#include "dscreencontext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "denvir.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dpolywindow.h"
#include "kovtest.h"

namespace {

std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Drawing calls as text ("poly 1,2 3,4", "circle 5,5 3", ...); pen and brush
// work counted and kept apart.
struct RecordingDevice : DScreenDevice {
  std::vector<std::string> ops;
  std::vector<std::string> pens;  // "pen style width colour", "temp ..."
  int newPens = 0, selectPens = 0, newBrushes = 0, fonts = 0;
  // The value -1 means that no raster mode has been set since the start or the last reset.
  int rop = -1;
  std::string lastFont;

  void SetTransparent() override {}
  void SetRasterMode(int r) override { rop = r; }
  // Only cached pens are counted here. Temporary pens go into the same list of texts but not into
  // the counter, so a test can tell the two apart.
  void NewPen(int style, int width, int32_t colour) override {
    ++newPens;
    pens.push_back("pen " + std::to_string(style) + " " + std::to_string(width) + " " + std::to_string(colour));
  }
  void SelectPen() override { ++selectPens; }
  void NewBrush(int32_t) override { ++newBrushes; }
  void SelectBrush() override {}
  void BeginTempPen(int style, int width, int32_t colour) override {
    pens.push_back("temp " + std::to_string(style) + " " + std::to_string(width) + " " + std::to_string(colour));
  }
  void EndTempPen() override {}
  void Polyline(const DDevPoint* p, int n) override {
    std::string s = "poly";
    for (int i = 0; i < n; ++i) s += " " + Pt(p[i].x, p[i].y);
    ops.push_back(s);
  }
  void FillRect(int x1, int y1, int x2, int y2) override { ops.push_back("fill " + Pt(x1, y1) + " " + Pt(x2, y2)); }
  void Arc(int cx, int cy, int r, int s, int e) override {
    ops.push_back("arc " + Pt(cx, cy) + " " + std::to_string(r) + " " + std::to_string(s) + " " + std::to_string(e));
  }
  void Circle(int cx, int cy, int r) override { ops.push_back("circle " + Pt(cx, cy) + " " + std::to_string(r)); }
  // The fourth number of the recorded text is 400 for plain and 700 for bold text, as the TrueType
  // test expects.
  void NewFont(const char* face, int h, int w, bool it, int esc) override {
    ++fonts;
    lastFont = std::string(face) + " " + std::to_string(h) + " " + std::to_string(w) + " " + std::to_string(it) + " " +
               std::to_string(esc);
  }
  // A fixed size of 10 by 20 pixels a character makes the alignment results computable by hand,
  // without a real font.
  DDevSize TextExtent(const char*, int n) override { return DDevSize{10 * n, 20}; }
  // Exactly n bytes are taken, so the text need not end with a zero at that place.
  void WriteText(int x, int y, const char* t, int n, int32_t) override {
    ops.push_back("text " + Pt(x, y) + " " + std::string(t, n));
  }
  void DeleteFont() override {}
};

// The font is read from the data directory once and then shared by the tests. EXPECT is used
// because ASSERT returns without a value and would not compile in a function that returns a
// reference.
VectorFont::Font& ShippedFont() {
  static VectorFont::Font font;
  static bool read = false;
  if (!read) {
    std::ifstream in(KOV_TEST_DATA "/../../kovrel/font/Kovrel.fnt", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    kovtest::Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(b.empty());
    NCommon::NMemoryFile f(16, 16);
    kovtest::Fill(f, b);
    font.Read(f);
    read = true;
  }
  return font;
}
// The context takes its stroke font through a static function pointer, so a plain function has to
// supply it.
VectorFont::Font* FontSource() { return &ShippedFont(); }

// A 200 x 100 pixel view of (0, 0) .. (2000, 1000) at scale 10 unless told.
struct ScreenDraw : ::testing::Test {
  RecordingDevice dev;
  // The centre (1000, 500) falls on pixel (100, 50). A world point maps to 100 + (x - 1000) / 10
  // and 50 - (y - 500) / 10, with y turned over. The expected pixels in the tests of this fixture
  // follow from that.
  DScreenContext ctx{&dev, DPoint(0, 0), 10.0, DPoint(1000, 500), 200, 100};
  int32_t saved0 = 0, saved1 = 0;
  void SetUp() override {
    DScreenContext::vectorFont = FontSource;
    // The layer table is global, so the colours that tests change are kept here and put back in
    // TearDown.
    saved0 = DLayerManager::man.GetLayer(0)->color;
    saved1 = DLayerManager::man.GetLayer(1)->color;
  }
  void TearDown() override {
    DLayerManager::man.GetLayer(0)->color = saved0;
    DLayerManager::man.GetLayer(1)->color = saved1;
    // The hook is static too and must not stay set for tests outside this fixture.
    DScreenContext::vectorFont = nullptr;
  }
};

// The height of 101 is halved to 50 pixels, so the view spans 2000 - 500 to 2000 + 500. At x = 991
// the offset -0.9 truncates to 0 and gives pixel 100; at 990 it is -1 and gives 99. Far points
// stop at 32000 either way.
TEST(ScreenContext, DevicePointsByTheFormulaWithTheClamp) {
  RecordingDevice dev;
  DScreenContext ctx(&dev, DPoint(0, 0), 10.0, DPoint(1000, 2000), 200, 101);
  DRect view;
  ctx.GetViewRect(&view);
  EXPECT_EQ(view, DRect(0, 1500, 2000, 2500));
  // A null rectangle is accepted and ignored.
  ctx.GetViewRect(nullptr);
  struct Case {
    DPoint world;
    int x, y;
  } cases[] = {
      {DPoint(1000, 2000), 100, 50},
      {DPoint(1009, 2009), 100, 50},  // truncated toward zero
      {DPoint(991, 1991), 100, 50},
      {DPoint(990, 2010), 99, 49},
      {DPoint(0, 1500), 0, 100},
      {DPoint(2000000000, 2000), 32000, 50},
      {DPoint(-2000000000, -2000000000), -32000, 32000},
      {DPoint(1000, 2000000000), 100, -32000},
  };
  for (const Case& c : cases) {
    DDevPoint d = ctx.ToDevice(c.world);
    EXPECT_EQ(Pt(d.x, d.y), Pt(c.x, c.y)) << Pt(c.world.x, c.world.y);
  }
  // A line into the distance ends at the clamp.
  ctx.DrawLine(DPoint(1000, 2000), DPoint(2000000000, 2000), DLineProp(0, 0, 0));
  EXPECT_EQ(dev.ops, std::vector<std::string>{"poly 100,50 32000,50"});
}

// Half the view in world units is far beyond int32 and is first held at 2147483647. Then
// 2147483000 - 2147483647 = -647 is the left edge, while the right edge would overflow and is held
// at INT32_MAX. The vertical edges mirror this.
TEST(ScreenContext, HugeValuesSaturate) {
  RecordingDevice dev;
  // A view far out at a huge scale: the rectangle stays within int32.
  DScreenContext far(&dev, DPoint(0, 0), 1e12, DPoint(2147483000, -2147483000), 200, 100);
  DRect view;
  far.GetViewRect(&view);
  EXPECT_EQ(view, DRect(-647, INT32_MIN, INT32_MAX, 647));
  // Tiny scale: the quotient exceeds int32 before the clamp.
  DScreenContext tiny(&dev, DPoint(0, 0), 1e-9, DPoint(0, 0), 200, 100);
  EXPECT_EQ(tiny.ToDevice(DPoint(2000000000, -2000000000)).x, 32000);
  EXPECT_EQ(tiny.ToDevice(DPoint(2000000000, -2000000000)).y, 32000);
  // A length is held only at the int32 limit; the clamp of 32000 applies to points.
  EXPECT_EQ(tiny.ToPixels(2000000000), INT32_MAX);
}

// A zero scale would mean dividing by zero later, so the constructor itself throws and no context
// comes into being.
TEST(ScreenContext, ZeroScaleFails) {
  RecordingDevice dev;
  try {
    DScreenContext c(&dev, DPoint(0, 0), 0.0, DPoint(0, 0), 10, 10);
    FAIL();
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "WContext::WContext: нулевой масштаб");
  }
}

// Culling compares world boxes with the view before the device is touched, so an empty list of
// calls proves that the primitive was skipped.
TEST_F(ScreenDraw, CullingPerSlot) {
  DLineProp lp(0, 0, 0);
  DRoadProp rp(0, 0);
  DTextProp tp;
  tp.height = 100;
  NCommon::NVector<DPoint> far(4, 4);
  far.Add(DPoint(5000, 5000));
  far.Add(DPoint(6000, 5000));
  NCommon::NVector<DPolyWindow> none(1, 1);
  // Each primitive well outside the view (0..2000, 0..1000), and whether it draws.
  struct Case {
    const char* name;
    // The lambdas capture by reference, so the text cases can move the shared tp right before
    // drawing.
    std::function<void()> draw;
    // The arc with centre 2500 and radius 600 is drawn because its full circle reaches back to
    // 1900, although the short piece asked for lies near 3100. With radius 400 the circle ends at
    // 2100, outside. A cursor is judged by its point alone: 2000 is on the edge and drawn, 2001 is
    // not, though both map to pixel 200. The fill rectangle with swapped corners is culled like an
    // ordered one.
    bool draws;
  } cases[] = {
      {"line", [&] { ctx.DrawLine(DPoint(5000, 0), DPoint(6000, 0), lp); }, false},
      {"line across", [&] { ctx.DrawLine(DPoint(-5000, 500), DPoint(6000, 500), lp); }, true},
      {"conductor", [&] { ctx.DrawArc(DPoint(5000, 0), DPoint(6000, 0), 10, rp); }, false},
      {"rect", [&] { ctx.DrawRect(DPoint(5000, 0), DPoint(6000, 100), lp); }, false},
      {"rect around the view", [&] { ctx.DrawFillRect(DPoint(-9000, -9000), DPoint(9000, 9000), lp); }, true},
      {"fill rect", [&] { ctx.DrawFillRect(DPoint(6000, 100), DPoint(5000, 0), lp); }, false},
      {"arc: box of the whole circle", [&] { ctx.DrawAngleArc(DPoint(2500, 500), 600, 0, 10000, lp); }, true},
      {"arc", [&] { ctx.DrawAngleArc(DPoint(2500, 500), 400, 0, 10000, lp); }, false},
      {"circle", [&] { ctx.DrawCircle(100, DPoint(2500, 500), lp); }, false},
      {"text",
       [&] {
         tp.position = DPoint(5000, 500);
         ctx.DrawText(tp, "AB", false);
       },
       false},
      {"text box",
       [&] {
         tp.position = DPoint(5000, 500);
         ctx.DrawTextBox(tp, "AB", false);
       },
       false},
      {"text inside",
       [&] {
         tp.position = DPoint(500, 500);
         ctx.DrawText(tp, "AB", false);
       },
       true},
      {"polyline never culls", [&] { ctx.DrawPolyline(far, lp, false); }, true},
      {"polygon never culls", [&] { ctx.DrawPolygon(far, none, rp); }, true},
      {"cursor", [&] { ctx.DrawCursor(DPoint(2001, 500), 0x20); }, false},
      {"cursor on the edge", [&] { ctx.DrawCursor(DPoint(2000, 500), 0x20); }, true},
      {"dot", [&] { ctx.DrawDot(DPoint(2500, 500), lp); }, false},
      {"cross", [&] { ctx.DrawCross(DPoint(2500, 500), 0); }, false},
      {"pad point", [&] { ctx.DrawPadPoint(DPoint(3000, 500), 0); }, false},
      {"arrow", [&] { ctx.DrawArrow(DPoint(2500, 500), 0, lp); }, false},
      {"via mark", [&] { ctx.DrawViaMark(DPoint(2500, 500), rp); }, false},
  };
  for (Case& c : cases) {
    // The recorder is emptied first so that a call left from the previous case cannot count for
    // this one.
    dev.ops.clear();
    c.draw();
    EXPECT_EQ(!dev.ops.empty(), c.draws) << c.name;
  }
}

TEST_F(ScreenDraw, HiddenLayerDrawsNothing) {
  DLayer* l = DLayerManager::man.GetLayer(1);
  uint8_t state = l->state;
  // Clearing the low four bits hides the layer. The layer is shared, so its old state is put back
  // before the checks.
  l->state = static_cast<uint8_t>(l->state & 0xF0);
  ctx.DrawLine(DPoint(0, 0), DPoint(100, 100), DLineProp(0, 0, 1));
  DTextProp tp;
  tp.layer = 1;
  tp.height = 100;
  ctx.DrawText(tp, "A", false);
  l->state = state;
  EXPECT_TRUE(dev.ops.empty());
  // The layer is checked before the pen is chosen, so a hidden primitive does not even cost a new
  // pen.
  EXPECT_EQ(dev.newPens, 0);
  // Pseudo-layer -11 is never shown.
  ctx.DrawLine(DPoint(0, 0), DPoint(100, 100), DLineProp(0, 0, -11));
  EXPECT_TRUE(dev.ops.empty());
}

// A pen is made anew only if width, colour or line type differs from the current one. The layer
// itself is not part of the key, hence the same colour on both layers.
TEST_F(ScreenDraw, PenCacheByWidthColourAndType) {
  DLayerManager::man.GetLayer(0)->color = 0x123456;
  DLayerManager::man.GetLayer(1)->color = 0x123456;
  DPoint a(100, 100), b(200, 200);
  ctx.DrawLine(a, b, DLineProp(0, 0, 0));
  ctx.DrawLine(a, b, DLineProp(0, 0, 1));  // another layer of the same colour
  // Two lines on two layers share one pen, made and selected once.
  EXPECT_EQ(dev.newPens, 1);
  EXPECT_EQ(dev.selectPens, 1);
  ctx.DrawLine(a, b, DLineProp(0, 1, 1));  // line type alone
  ctx.DrawLine(a, b, DLineProp(0, 2, 1));
  EXPECT_EQ(dev.newPens, 3);
  ctx.DrawLine(a, b, DLineProp(50, 2, 1));  // width alone
  DLayerManager::man.GetLayer(0)->color = 0x654321;
  ctx.DrawLine(a, b, DLineProp(50, 2, 0));  // colour alone
  EXPECT_EQ(dev.newPens, 5);
  // Width 50 at scale 10 is 5 pixels, and 6636321 is 0x654321 in decimal.
  EXPECT_EQ(dev.pens.back(), "pen 2 5 6636321");
  EXPECT_EQ(dev.pens[1], "pen 1 0 1193046");
  // The brush follows the colour only.
  ctx.DrawFillRect(a, b, DLineProp(0, 0, 0));
  ctx.DrawFillRect(a, b, DLineProp(10, 1, 0));
  EXPECT_EQ(dev.newBrushes, 1);
  ctx.DrawFillRect(a, b, DLineProp(10, 1, 1));
  EXPECT_EQ(dev.newBrushes, 2);
  // The corners (100, 100) and (200, 200) map to (10, 90) and (20, 80). With y pointing down, the
  // upper corner 80 comes first.
  EXPECT_EQ(dev.ops.back(), "fill 10,80 20,90");
}

// The width is divided by the scale and truncated, so 45 / 10 gives 4. The special width for zero
// applies only to a world width of exactly 0: width 1 also truncates to 0 pixels but does not take
// the 3.
TEST(ScreenContext, PenWidths) {
  // zero-width pen width, world width, scale -> pixel width of the pen (0 is one pixel)
  struct Case {
    int zero, width;
    double scale;
    int pixels;
  } cases[] = {
      {0, 0, 10, 0}, {0, 9, 10, 0}, {0, 10, 10, 1}, {0, 45, 10, 4},
      {3, 0, 10, 3}, {3, 1, 10, 0}, {3, 30, 10, 3}, {0, -1, 10, 0},
  };
  for (const Case& c : cases) {
    // A fresh device and context for a case keep the pen cache from hiding the pen that is to be
    // checked.
    RecordingDevice dev;
    DScreenContext ctx(&dev, DPoint(0, 0), c.scale, DPoint(0, 0), 100, 100);
    ctx.zeroWidthPen = c.zero;
    ctx.DrawLine(DPoint(0, 0), DPoint(100, 0), DLineProp(c.width, 0, 0));
    ASSERT_EQ(dev.pens.size(), 1u);
    EXPECT_EQ(dev.pens[0].substr(0, 8), "pen 0 " + std::to_string(c.pixels) + " ")
        << c.zero << " " << c.width << " " << c.scale;
  }
  // Cursor marks stay one pixel.
  RecordingDevice dev;
  DScreenContext ctx(&dev, DPoint(0, 0), 10, DPoint(0, 0), 100, 100);
  ctx.zeroWidthPen = 3;
  ctx.DrawCursor(DPoint(0, 0), 1);
  ASSERT_EQ(dev.pens.size(), 1u);
  // The mark uses a temporary pen of width 0, although zeroWidthPen is 3.
  EXPECT_EQ(dev.pens[0].substr(0, 9), "temp 0 0 ");
}

TEST_F(ScreenDraw, TextStrokeWidth) {
  RecordingDevice d;
  DScreenContext c(&d, DPoint(0, 0), 50, DPoint(0, 0), 400, 400);
  c.textStrokeWidth = 200;
  DTextProp tp;
  tp.height = 1000;
  // The stroke width 200 at scale 50 gives 4 pixels. The strokes of the text share that one pen,
  // so it is made only once.
  c.DrawText(tp, "WR'", false);
  ASSERT_FALSE(d.pens.empty());
  for (const std::string& p : d.pens) EXPECT_EQ(p.substr(0, 8), "pen 0 4 ");
  EXPECT_EQ(d.newPens, 1);
  // TrueType leaves the pen alone.
  tp.font = 1;
  d.pens.clear();
  c.DrawText(tp, "WR", false);
  EXPECT_TRUE(d.pens.empty());
  EXPECT_EQ(d.fonts, 1);
}

// The mark size of 5 is in pixels and does not depend on the scale. Where two flags are set a
// single mark is drawn: 0x4000 with 0x20 gives the rhombus and not the circle that 0x20 gives
// alone.
TEST_F(ScreenDraw, CursorMarkTable) {
  DEnvir::envir->smartCircle = 5;
  // At the view's centre, device (100, 50), r = 5.
  struct Case {
    int flags;
    std::vector<std::string> ops;
  } cases[] = {
      {0, {}},
      {0x8000, {"circle 100,50 5"}},
      {0x400, {"poly 95,50 100,45 105,50 100,55 95,50"}},
      {0x4000 | 0x20, {"poly 95,50 100,45 105,50 100,55 95,50"}},
      {0x200, {"poly 97,45 97,55", "poly 103,45 103,55"}},
      {0x100, {"poly 95,45 105,45", "poly 100,45 100,55"}},
      {0x80, {"circle 100,50 5", "poly 95,45 105,45"}},
      {0x40, {"circle 100,50 5", "circle 105,50 1", "circle 95,50 1", "circle 100,55 1", "circle 100,45 1"}},
      {0x20, {"circle 100,50 5"}},
      {0x11, {"poly 95,45 105,45 105,55 95,55 95,45"}},
      {0x10, {"poly 95,45 105,45 105,55 95,55 95,45"}},
      {0x8, {"poly 95,45 105,55", "poly 95,55 105,45"}},
      {0x2, {"poly 95,45 105,45 100,55 95,45"}},
  };
  for (const Case& c : cases) {
    dev.ops.clear();
    dev.pens.clear();
    dev.rop = -1;
    // Copy mode is set first, so the case without flags can show that drawing nothing leaves the
    // raster mode as it was.
    ctx.SetCopyMode();
    ctx.DrawCursor(DPoint(1000, 500), c.flags);
    EXPECT_EQ(dev.ops, c.ops) << std::hex << c.flags;
    if (c.flags == 0) {
      EXPECT_FALSE(ctx.IsXorMode());
      continue;
    }
    EXPECT_EQ(dev.rop, DScreenDevice::ropNotXor);
    EXPECT_TRUE(ctx.IsXorMode());
    // Not-xor drawing turns a pixel into ~(pen ^ pixel). With a pen of ~(a ^ b) a pixel of colour
    // a becomes b, and drawing the mark again brings a back, which is how it is hidden.
    int32_t want = ~(DScreenContext::ProfileColor(5) ^ DScreenContext::ProfileColor(6));
    EXPECT_EQ(dev.pens, std::vector<std::string>{"temp 0 0 " + std::to_string(want)});
  }
  // A damaged profile's mark size is held to the clamp.
  DEnvir::envir->smartCircle = INT32_MAX;
  dev.ops.clear();
  ctx.DrawCursor(DPoint(1000, 500), 0x20);
  DEnvir::envir->smartCircle = 5;
  // The size is clamped to 32000 like a device coordinate, so INT32_MAX cannot overflow the sums
  // for the mark's edges.
  EXPECT_EQ(dev.ops, std::vector<std::string>{"circle 100,50 32000"});
}

// Inverting counts as an xor mode as well, since both are undone by drawing a second time. Only
// the copy mode answers false.
TEST_F(ScreenDraw, RasterModes) {
  struct Case {
    std::function<void()> set;
    int rop;
    bool xorMode;
  } cases[] = {
      {[&] { ctx.SetInvertMode(); }, DScreenDevice::ropNot, true},
      {[&] { ctx.SetCopyMode(); }, DScreenDevice::ropCopy, false},
      {[&] { ctx.SetXorMode(); }, DScreenDevice::ropNotXor, true},
      {[&] { ctx.SetCopyMode(); }, DScreenDevice::ropCopy, false},
  };
  for (Case& c : cases) {
    c.set();
    EXPECT_EQ(dev.rop, c.rop);
    EXPECT_EQ(ctx.IsXorMode(), c.xorMode);
  }
}

TEST_F(ScreenDraw, ConductorWithClearance) {
  DLayerManager::man.GetLayer(0)->color = 0x0000FF;
  int32_t colour = DScreenContext::Compensated(0x0000FF);
  // The conductor itself is solid with a width of 45 / 10 = 4 pixels; the clearance line has style
  // 3 and stays one pixel wide.
  std::string solid = "temp 0 4 " + std::to_string(colour), dashDot = "temp 3 0 " + std::to_string(colour);
  // Equal points: the centre dot and a circle of radius clearance + width / 2.
  ctx.DrawArc(DPoint(1000, 500), DPoint(1000, 500), 105, DRoadProp(45, 0));
  EXPECT_EQ(dev.pens, (std::vector<std::string>{solid, dashDot}));
  EXPECT_EQ(dev.ops, (std::vector<std::string>{"poly 100,50 100,50", "circle 100,50 12"}));
  // A horizontal segment: two parallels and two half circles facing away.
  dev.ops.clear();
  // The clearance 80 plus half the width 40 gives 100, or 10 pixels, so the parallels run at 50 -
  // 10 and 50 + 10. The arc at the right end goes from 270000 through 0 to 90000, the left one
  // from 90000 to 270000.
  ctx.DrawArc(DPoint(500, 500), DPoint(1500, 500), 80, DRoadProp(40, 0));
  EXPECT_EQ(dev.ops, (std::vector<std::string>{"poly 50,50 150,50", "poly 50,40 150,40", "poly 50,60 150,60",
                                               "arc 150,50 10 270000 90000", "arc 50,50 10 90000 270000"}));
  // The conductor uses temporary pens only, so the cached pen of other lines stays valid.
  EXPECT_EQ(dev.newPens, 0);
}

TEST_F(ScreenDraw, PolygonOutlinesAndErrors) {
  NCommon::NVector<DPoint> v(4, 4);
  NCommon::NVector<DPolyWindow> w(4, 4);
  // A polygon and a closed polyline without points draw nothing and must not reach for a first
  // point.
  ctx.DrawPolygon(v, w, DRoadProp(100, -1));
  ctx.DrawPolyline(v, DLineProp(0, 0, 0), true);
  EXPECT_TRUE(dev.ops.empty());
  v.Add(DPoint(0, 0));
  v.Add(DPoint(1000, 0));
  v.Add(DPoint(1000, 1000));
  // The windows are drawn after the outline: a circle as such, a rectangle as one closed polyline
  // and a quad as four separate lines.
  w.Add(DPolyWindow::Circle(DPoint(500, 500), 100));
  w.Add(DPolyWindow::Rect(DPoint(100, 100), DPoint(200, 200)));
  w.Add(DPolyWindow::Quad(DPoint(300, 300), DPoint(400, 300), DPoint(400, 400), DPoint(300, 400)));
  DPolyWindow bad;
  // An unknown kind is placed last, so the test can see that the error comes only when this window
  // is reached and that the shapes before it are already drawn.
  bad.kind = 7;
  w.Add(bad);
  try {
    ctx.DrawPolygon(v, w, DRoadProp(100, -2));
    FAIL();
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "WContext::Polygon : неизвестный тип окна полигона");
  }
  EXPECT_EQ(dev.ops, (std::vector<std::string>{"poly 0,100 100,100 100,0 0,100", "circle 50,50 10",
                                               "poly 10,90 10,80 20,80 20,90 10,90", "poly 30,70 40,70",
                                               "poly 40,70 40,60", "poly 40,60 30,60", "poly 30,60 30,70"}));
  // The road width of 100 is not used for the outline: the pen has width 0 and the colour of layer
  // 0, even though the property names layer -2.
  EXPECT_EQ(dev.pens, std::vector<std::string>{"pen 0 0 " + std::to_string(DLayerManager::man.GetLayer(0)->color)});
}

TEST_F(ScreenDraw, FixedSizesFromTheEnvironment) {
  DEnvir& e = *DEnvir::envir;
  // The environment is shared, so it is copied whole and put back before the checks.
  DEnvir saved = e;
  e.junctionSize = 70;
  e.junctionWidth = 30;
  e.symPinCross = 100;
  e.prtPinCircle = 500;
  e.viaCircle = 200;
  ctx.DrawDot(DPoint(1000, 500), DLineProp(0, 0, -1));
  ctx.DrawCross(DPoint(1000, 500), 0);
  ctx.DrawPadPoint(DPoint(1000, 500), 0);
  ctx.DrawViaMark(DPoint(1000, 500), DRoadProp(0, -2));
  ctx.DrawArrow(DPoint(1000, 500), 90000, DLineProp(0, 0, 0));
  e = saved;
  // The sizes are world lengths divided by the scale of 10: 70 gives the dot a radius of 7, 100
  // gives the cross arms of 10 on either side, 500 and 200 give radii of 50 and 20. The arrow at
  // 90000 points up, both strokes running from y = 62 to its tip at (100, 50).
  EXPECT_EQ(dev.ops,
            (std::vector<std::string>{"circle 100,50 7", "poly 90,60 110,40", "poly 90,40 110,60", "circle 100,50 50",
                                      "circle 100,50 20", "poly 98,62 100,50", "poly 102,62 100,50"}));
  // The dot's line width comes from the environment, 30 / 10 = 3, not from the 0 in its line
  // property.
  EXPECT_EQ(dev.pens[0].substr(0, 8), "pen 0 3 ");
}

// The strokes of a text, recorded.
std::vector<std::string> Strokes(DScreenContext& c, RecordingDevice& d, const char* text, bool raw, bool box = false) {
  // The calls are cleared first, so the result holds this text alone. Position and height are
  // fixed, which lets two results be compared stroke by stroke.
  d.ops.clear();
  DTextProp tp;
  tp.position = DPoint(200, 800);
  tp.height = 80;
  if (box)
    c.DrawTextBox(tp, text, raw);
  else
    c.DrawText(tp, text, raw);
  return d.ops;
}

TEST_F(ScreenDraw, OverbarAndRawTexts) {
  RecordingDevice d;
  DScreenContext c(&d, DPoint(0, 0), 1.0, DPoint(0, 0), 2000, 2000);  // device = world + (1000, 1000), y down
  std::vector<std::string> a = Strokes(c, d, "A", false);
  // An empty result would make the comparisons below pass without showing anything, so the test
  // stops here.
  ASSERT_FALSE(a.empty());
  std::vector<std::string> withBar = a;
  // The bar along the top of A's cell: the text hangs below its anchor.
  withBar.insert(withBar.begin(), "poly 1200,200 1260,200");
  // An apostrophe after a character is not drawn but becomes the bar, which comes before the
  // strokes of A. The expected list holds no strokes for B.
  EXPECT_EQ(Strokes(c, d, "A'B", false), withBar);
  std::vector<std::string> all = Strokes(c, d, "'AB", true);
  // A leading apostrophe has no character before it to mark, so it is drawn as an ordinary one,
  // just as in raw mode. The text then needs more strokes than AB alone.
  EXPECT_EQ(Strokes(c, d, "'AB", false), all);
  EXPECT_GT(all.size(), Strokes(c, d, "AB", false).size());
  EXPECT_GT(Strokes(c, d, "A'B", true).size(), a.size());
  // The box draws the apostrophe and no bar.
  EXPECT_EQ(Strokes(c, d, "A'B", false, true), Strokes(c, d, "A'B", true));
}

TEST_F(ScreenDraw, BlankCharacterLeavesSixUnits) {
  // The test needs a character without strokes, and a start of 0 shows that code 1 has none in
  // this font.
  ASSERT_EQ(ShippedFont().Start(1), 0);
  RecordingDevice d;
  DScreenContext c(&d, DPoint(0, 0), 1.0, DPoint(0, 0), 2000, 2000);
  // The octal escape ends before the A because A is not an octal digit. In a hexadecimal escape it
  // would be taken as part of the number.
  std::vector<std::string> a = Strokes(c, d, "A", true), shifted = Strokes(c, d, "\001A", true);
  ASSERT_EQ(a.size(), shifted.size());
  // 6 font units of a height of 80 (8 units) are 60 world units, here 60 pixels.
  for (size_t i = 0; i < a.size(); ++i) {
    std::istringstream s(a[i]), t(shifted[i]);
    std::string w1, w2;
    s >> w1;
    t >> w2;
    while (s >> w1 && t >> w2) {
      // The conversion stops at the comma and yields x. The part from the comma on is compared as
      // text, since y must not change.
      int x1 = std::stoi(w1), x2 = std::stoi(w2);
      EXPECT_EQ(x2 - x1, 60);
      EXPECT_EQ(w1.substr(w1.find(',')), w2.substr(w2.find(',')));
    }
  }
}

// A line feed splits the text, but the second piece starts at the same anchor and so repeats the
// strokes of the first.
TEST_F(ScreenDraw, LineFeedPiecesAtOneAnchor) {
  RecordingDevice d;
  DScreenContext c(&d, DPoint(0, 0), 1.0, DPoint(0, 0), 2000, 2000);
  std::vector<std::string> one = Strokes(c, d, "AB", false), twice = one;
  twice.insert(twice.end(), one.begin(), one.end());
  EXPECT_EQ(Strokes(c, d, "AB\nAB", false), twice);
  EXPECT_TRUE(Strokes(c, d, "", false).empty());
  d.ops.clear();
  // A null text must be accepted and draw nothing.
  c.DrawText(DTextProp(), nullptr, false);
  EXPECT_TRUE(d.ops.empty());
}

TEST_F(ScreenDraw, TrueTypeAndTheModesThatRefuseIt) {
  // The test rests on font 1 being a TrueType font, so it stops at once if the table says
  // otherwise.
  ASSERT_FALSE(DFontManager::man.GetFont(1)->IsVectorFont());
  RecordingDevice d;
  DScreenContext c(&d, DPoint(0, 0), 1.0, DPoint(0, 0), 2000, 2000);
  DTextProp tp;
  tp.position = DPoint(100, 100);
  tp.height = 72;
  tp.font = 1;
  // h align, v align, angle -> where the characters start and the font asked for
  struct Case {
    int h, v, angle;
    const char* out;
    const char* font;
  } cases[] = {
      {0, 0, 0, "text 1100,900 WR", "Times New Roman 96 400 0 0"},
      {1, 1, 0, "text 1090,890 WR", "Times New Roman 96 400 0 0"},
      {2, 2, 0, "text 1080,880 WR", "Times New Roman 96 400 0 0"},
      {2, 0, 90000, "text 1100,920 WR", "Times New Roman 96 400 0 900"},
  };
  for (const Case& k : cases) {
    d.ops.clear();
    tp.hAlign = static_cast<int8_t>(k.h);
    tp.vAlign = static_cast<int8_t>(k.v);
    tp.angle = k.angle;
    c.DrawText(tp, "WR", false);
    EXPECT_EQ(d.ops, std::vector<std::string>{k.out}) << k.out;
    EXPECT_EQ(d.lastFont, k.font);
  }
  tp.hAlign = 0;
  tp.vAlign = 0;
  tp.angle = 0;
  tp.bold = 1;
  tp.italic = 1;
  tp.height = 2000000000;  // 96 / 72 of it passes int32
  c.DrawText(tp, "W", false);
  // The height would be about 2.67 billion and is held at the int32 limit instead of wrapping to a
  // negative one.
  EXPECT_EQ(d.lastFont, "Times New Roman 2147483647 700 1 0");
  tp.height = 72;
  // The count is kept to show that the texts below ask the device for no further font.
  int fonts = d.fonts;
  // A font number outside the table (a damaged file) falls back to the stroke font.
  tp.font = 100;
  d.ops.clear();
  c.DrawText(tp, "WR", false);
  EXPECT_EQ(d.fonts, fonts);
  ASSERT_FALSE(d.ops.empty());
  EXPECT_EQ(d.ops[0].substr(0, 4), "poly");
  // A valid TrueType number is set again, so the strokes seen below are due to the raster mode and
  // not to the bad font number.
  tp.font = 1;
  // Text drawn in these modes has to vanish when drawn again, so both use the stroke font, whose
  // lines obey the raster mode.
  for (auto mode : {&DScreenContext::SetXorMode, &DScreenContext::SetInvertMode}) {
    (c.*mode)();
    d.ops.clear();
    c.DrawText(tp, "WR", false);
    EXPECT_EQ(d.fonts, fonts);
    ASSERT_FALSE(d.ops.empty());
    EXPECT_EQ(d.ops[0].substr(0, 4), "poly");
  }
}

}  // namespace
