/*
 * Checks how a drawing context maps points, coordinates, angles, mirror flags and layers through a
 * linked stack of converters, running from the newest to the oldest. Converters may be pushed by
 * hand or by their own constructor, and must be removed newest first, though a destroyed converter
 * takes itself off. Layer numbers pass through the same stack before a colour or visibility is
 * looked up in the global DLayerManager::man. The tests change that shared manager, so the fixture
 * resets it around each one.
 */
#include <gtest/gtest.h>

#include "dcontext.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "recordingcontext.h"

namespace {

using kovtest::RecordingContext;

// Doubler leaves coordinates and mirror flags alone, while AddOne leaves layers alone. With both
// stacked, a changed value shows which converter acted, and the point result shows the order,
// because doubling and adding do not commute.
struct Doubler : DConverter {
  void ConvertPoint(DPoint& p) override { p.x *= 2; }
  void ConvertLayerId(int& l) override { l += 100; }
};
struct AddOne : DConverter {
  void ConvertPoint(DPoint& p) override { p.x += 1; }
  void ConvertCoord(int& c) override { c += 1; }
  void ConvertMirror(int& m) override { m ^= 1; }
};

class ContextTest : public ::testing::Test {
 protected:
  void SetUp() override { DLayerManager::man.SetDefaults(); }
  void TearDown() override {
    DLayerManager::man.SetDefaults();
    // The pseudo colours are taken out separately, since LayerColours installs a profile that
    // would otherwise change the colours seen by later tests.
    DLayerManager::man.SetPseudoColors(nullptr, 0);
  }
  RecordingContext ctx{DPoint(25, 50)};
};

TEST_F(ContextTest, StackOrder) {
  EXPECT_EQ(ctx.GetStep(), DPoint(25, 50));
  Doubler a;
  AddOne b;
  ctx.SetConverter(&a);
  ctx.SetConverter(&b);
  ctx.SetConverter(&b);                                     // already the newest: nothing
  // The opposite order would give 3 * 2 + 1 = 7.
  EXPECT_EQ(ctx.ConvertPoint(DPoint(3, 0)), DPoint(8, 0));  // newest first: (3 + 1) * 2
  EXPECT_EQ(ctx.ConvertCoord(5), 6);
  EXPECT_EQ(ctx.ConvertMirror(0), 1);
  EXPECT_EQ(ctx.ConvertBaseLayer(1), 101);
  EXPECT_NERROR(ctx.RemoveConverter(&a), 0, "DContext::RemoveCoverter: нарушение порядка");
  // The refused removal must leave the links as they were, with b on top and a below it.
  EXPECT_EQ(ctx.top, &b);
  EXPECT_EQ(b.next, &a);
  EXPECT_NERROR(ctx.SetConverter(&a), 0, "DContext::SetCoverter");  // would close a loop
  EXPECT_NERROR(ctx.SetConverter(nullptr), 0, "DContext::SetCoverter");
  EXPECT_NERROR(ctx.RemoveConverter(nullptr), 0, "DContext::RemoveCoverter");
  ctx.RemoveConverter(&b);
  EXPECT_EQ(b.context, nullptr);
  ctx.RemoveConverter(&a);
  EXPECT_EQ(ctx.top, nullptr);
  EXPECT_EQ(ctx.ConvertPoint(DPoint(3, 0)), DPoint(3, 0));
}

TEST_F(ContextTest, DyingConvertersLeaveTheStack) {
  Doubler a;
  {
    AddOne b;
    ctx.SetConverter(&b);
  }
  EXPECT_EQ(ctx.top, nullptr);
  ctx.SetConverter(&a);
  {
    Doubler middle;
    ctx.SetConverter(&middle);
    // Locals die in reverse order, so newest goes before middle. It has already been removed by
    // hand, which leaves middle on top when its destructor runs.
    AddOne newest;
    ctx.SetConverter(&newest);
    ctx.RemoveConverter(&newest);
    // middle dies while a converter below it stays: the stack closes over it
  }
  EXPECT_EQ(ctx.top, &a);
  EXPECT_EQ(a.next, nullptr);

  // Here the context dies before its converter. It has to clear the converter's context pointer,
  // or the survivor would keep pointing at freed memory.
  auto* owned = new RecordingContext;
  AddOne survivor;
  owned->SetConverter(&survivor);
  delete owned;
  EXPECT_EQ(survivor.context, nullptr);
  ctx.RemoveConverter(&a);
}

TEST_F(ContextTest, LinkAndUnLink) {
  AddOne a, b;
  a.Link(&ctx);  // names the context without pushing
  EXPECT_EQ(a.context, &ctx);
  EXPECT_EQ(ctx.top, nullptr);
  a.UnLink();
  EXPECT_EQ(a.context, nullptr);
  ctx.SetConverter(&a);
  ctx.SetConverter(&b);
  // For a pushed converter UnLink follows the same order rule as RemoveConverter, so b has to
  // leave before a.
  EXPECT_NERROR(a.UnLink(), 0, "DContext::RemoveCoverter: нарушение порядка");
  b.UnLink();
  a.UnLink();
  EXPECT_EQ(ctx.top, nullptr);
  a.UnLink();  // nothing named: nothing
}

TEST_F(ContextTest, TextConverter) {
  // Eight input units become the size argument: 8 * 25 / 8 = 25, and -3 * 25 / 8 = -9.375, which
  // is cut toward zero to -9. The turned converter scales (8, 0) to (25, 0), rotates it to (0, 25)
  // and adds (100, 200).
  DTextConverter t(DPoint(0, 0), DAngle(0), 0, 25);
  DPoint p(8, -8), q(-3, 0);
  t.ConvertPoint(p);
  t.ConvertPoint(q);
  EXPECT_EQ(p, DPoint(25, -25));
  EXPECT_EQ(q, DPoint(-9, 0));
  DTextConverter turned(DPoint(100, 200), DAngle(90000), 0x40, 25);
  ctx.SetConverter(&turned);
  EXPECT_EQ(ctx.ConvertPoint(DPoint(8, 0)), DPoint(100, 225));
  ctx.RemoveConverter(&turned);
}

TEST_F(ContextTest, ImplementConverterOfABottomPart) {
  DLayerManager::man.SetPair(11, 12);
  {
    // The constructor pushes the converter and the end of the block pops it, so each block starts
    // with an empty stack.
    DImplementConverter bottom(ctx, DPoint(5, 5), DPoint(100, 100), DAngle(0), DIntProp<char>(0), DIntProp<char>(2));
    EXPECT_EQ(ctx.top, &bottom);
    EXPECT_EQ(ctx.ConvertPoint(DPoint(15, 5)), DPoint(90, 100));  // (10, 0) mirrored to (-10, 0)
    EXPECT_EQ(ctx.ConvertBaseLayer(11), 12);
    EXPECT_EQ(ctx.ConvertBaseLayer(12), 11);
    EXPECT_EQ(ctx.ConvertBaseLayer(5), 5);  // unpaired
    EXPECT_EQ(ctx.ConvertBaseLayer(-12), -12);
    EXPECT_EQ(ctx.ConvertLayer(11), static_cast<int32_t>(0xFF00007Fu));
  }
  EXPECT_EQ(ctx.top, nullptr);
  {
    // The mirror flag and the bottom side cancel out, leaving only the rotation: (10, 0) turns to
    // (0, 10) and lands on (100, 110). The angle 300000 + 90000 folds to 30000.
    DImplementConverter both(ctx, DPoint(5, 5), DPoint(100, 100), DAngle(90000), DIntProp<char>(1), DIntProp<char>(2));
    EXPECT_FALSE(both.mirrored);
    EXPECT_EQ(ctx.ConvertPoint(DPoint(15, 5)), DPoint(100, 110));
    EXPECT_EQ(ctx.ConvertAngle(DAngle(300000)).value, 30000);
  }
  {
    DImplementConverter top(ctx, DPoint(0, 0), DPoint(0, 0), DAngle(0), DIntProp<char>(1), DIntProp<char>(1));
    EXPECT_EQ(ctx.ConvertPoint(DPoint(7, 3)), DPoint(-7, 3));
    EXPECT_EQ(ctx.ConvertBaseLayer(11), 11);  // top side keeps layers
  }
}

TEST_F(ContextTest, LayerColours) {
  DLayerManager& man = DLayerManager::man;
  EXPECT_EQ(ctx.ConvertLayer(5), 0x00FFFF7F);
  EXPECT_EQ(ctx.ConvertLayer(-12), 0x7F7F7F7F);
  EXPECT_EQ(ctx.ConvertLayer(-11), 0);
  EXPECT_EQ(ctx.ConvertLayer(-17), static_cast<int32_t>(0xFFFFFFFFu));
  // Numbers without an entry take layer 0's colour.
  EXPECT_EQ(ctx.ConvertLayer(-5), 0x000000FF);
  EXPECT_EQ(ctx.ConvertLayer(-19), 0x000000FF);
  EXPECT_EQ(ctx.ConvertLayer(-32768), 0x000000FF);
  EXPECT_NERROR(ctx.ConvertLayer(14), 0, "DLayerManager::GetLayer");
  const int32_t profile[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  man.SetPseudoColors(profile, 10);
  // Layer -13 reads index 2 and -20 reads index 9, that is -11 - n. The converter below turns
  // layer 5 into -14, so index 3 supplies its colour.
  EXPECT_EQ(ctx.ConvertLayer(-13), 3);
  EXPECT_EQ(ctx.ConvertLayer(-20), 10);
  DLayerConverter all(ctx, -14);
  EXPECT_EQ(ctx.ConvertLayer(5), 4);
}

TEST_F(ContextTest, LayerVisibility) {
  DLayerManager& man = DLayerManager::man;
  EXPECT_FALSE(ctx.IsLayerVisible(-11));
  EXPECT_TRUE(ctx.IsLayerVisible(-12));
  man.GetLayer(3)->state = 0x10;  // hidden trace layer
  man.GetLayer(4)->state = 0x01;
  EXPECT_FALSE(ctx.IsLayerVisible(3));
  EXPECT_TRUE(ctx.IsLayerVisible(4));
  EXPECT_TRUE(ctx.IsLayerVisible(5));
  {
    DLayerConverter mono(ctx, -14);  // monochrome print: every layer drawn
    EXPECT_TRUE(ctx.IsLayerVisible(3));
  }
  {
    DLayerConverter hide(ctx, -11);
    EXPECT_FALSE(ctx.IsLayerVisible(5));
  }
  // The walk stops at the first negative result.
  Doubler plus100;
  DLayerConverter first(-12);
  ctx.SetConverter(&plus100);
  ctx.SetConverter(&first);
  // Newest first, layer 3 becomes -12, which is visible, and the walk ends there. ConvertBaseLayer
  // does not stop: it carries on to -12 + 100 = 88.
  EXPECT_TRUE(ctx.IsLayerVisible(3));
  EXPECT_EQ(ctx.ConvertBaseLayer(3), 88);
  ctx.RemoveConverter(&first);
  ctx.RemoveConverter(&plus100);
}

TEST_F(ContextTest, RecorderSeesThroughTheStack) {
  DLineProp line(10, 1, 11);
  DLayerManager::man.SetPair(11, 12);
  DImplementConverter bottom(ctx, DPoint(0, 0), DPoint(1000, 0), DAngle(0), DIntProp<char>(0), DIntProp<char>(2));
  ctx.DrawLine(DPoint(10, 0), DPoint(20, 5), line);
  ctx.DrawCircle(50, DPoint(0, 0), line);
  ASSERT_EQ(ctx.Count("DrawLine"), 1);
  const kovtest::DrawCall& c = *ctx.Of("DrawLine")[0];
  // The offset (10, 0) is mirrored to (-10, 0) and moved by 1000 to 990. The layer is swapped
  // through the pair 11 and 12, while line width and circle radius are recorded unchanged.
  EXPECT_EQ(c.converted[0], DPoint(990, 0));
  EXPECT_EQ(c.converted[1], DPoint(980, 5));
  EXPECT_EQ(c.convertedLayer, 12);
  EXPECT_EQ(c.width, 10);
  EXPECT_EQ(ctx.Of("DrawCircle")[0]->values[0], 50);
}

}  // namespace
