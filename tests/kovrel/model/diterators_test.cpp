/*
 * Exercises the iterators that walk a tree of graphic objects to filter, hit-test, draw, measure,
 * search and select. The small classes defined here give the iterators objects with known class
 * bits, rectangles and hit answers, nested through Group. A test hands an iterator to ForEach or
 * calls it directly, then reads its result fields or the drawing calls kept by a RecordingContext.
 * Selectability depends on flags in the global DEnvir::envir, so the fixture copies that state
 * before a test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dcontainerpic.h"
#include "denvir.h"
#include "dgraphobjectpic.h"
#include "diterators.h"
#include "dlayermanager.h"
#include "dplatenetpic.h"
#include "dprtimppic.h"
#include "dselectorpic.h"
#include "kovtest.h"
#include "recordingcontext.h"

namespace {

using kovtest::RecordingContext;

// A graphic object of chosen class bits, rectangle and hit answer.
class Shape : public DGraphObjectPic {
 public:
  Shape(int layer, DRect rect, int hit = 1, unsigned cls = ocGraph) : layer(layer), rect(rect), hit(hit), cls(cls) {}
  int GetObjType() override { return otLine; }
  unsigned GetClass() const override { return cls; }
  DBasePic* Copy() override { return new Shape(layer, rect, hit, cls); }
  DRect GetOverRect() const override { return rect; }
  // The shape's layer travels in the line property, so a recorded DrawRect can be traced back to
  // the shape that made it.
  void Draw(DContext& c) override { c.DrawRect(rect.LeftBottom(), rect.RightTop(), DLineProp(0, 0, layer)); }
  int BehindCursor(DPoint p) override { return rect.IsPointInside(p) ? hit : 0; }
  int layer;
  DRect rect;
  int hit;
  unsigned cls;
};

// An owner that walks its children in order and deletes them.
class Group : public DOwnerPic {
 public:
  // The group owns its children, so whatever goes into Add must come from new and must not be
  // deleted elsewhere.
  ~Group() override {
    for (DBasePic* o : children) delete o;
  }
  int GetObjType() override { return otSheetNet; }
  unsigned GetClass() const override { return ocSheetNet; }
  DBasePic* Copy() override { return nullptr; }
  // Children are visited in the order they were added, which decides what counts as the last hit.
  // A false from the iterator ends the walk and is passed up, so a caller can tell a stopped
  // search from a completed one.
  bool ForEach(DBaseIterator<DBasePic>& it) override {
    for (DBasePic* o : children)
      if (!it(o)) return false;
    return true;
  }
  template <class T>
  T* Add(T* o) {
    children.push_back(o);
    return o;
  }
  std::vector<DBasePic*> children;
};

class Document : public DContainerPic {
 public:
  explicit Document(const char* n) { StoreName(n); }
  int GetObjType() override { return otSheet; }
  unsigned GetClass() const override { return ocSheet; }
  DBasePic* Copy() override { return nullptr; }
  void Insert(DBasePic*) override {}
  void Remove(DBasePic*) override {}
  bool ForEach(DBaseIterator<DBasePic>&) override { return true; }
  unsigned GetChildClasses() override { return 0; }
};

class IteratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    // The whole environment is copied by value, so a test may change its flags freely.
    saved = *DEnvir::envir;
  }
  void TearDown() override { *DEnvir::envir = saved; }
  DEnvir saved;
};

TEST_F(IteratorTest, SelectionMasks) {
  EXPECT_NERROR(IsObjectUnmasked(nullptr), 99, "diterators");
  struct Case {
    unsigned cls;
    bool comps, nets, graphics, want;
  };
  // The columns are class, components flag, nets flag, graphics flag and expected answer. A class
  // is refused when its own flag is off, even with the other two on. ocSymPin is accepted with the
  // three flags off, so none of them governs it.
  const Case cases[] = {
      {ocSymImp, true, true, true, true},     {ocSymImp, false, true, true, false},
      {ocPrtImp, false, true, true, false},   {ocPrtImp, true, false, false, true},
      {ocWiring, true, false, true, false},   {ocVia, true, false, true, false},
      {ocWireName, true, false, true, false}, {ocWiring, false, true, false, true},
      {ocGraph, true, true, false, false},    {ocText, true, true, false, false},
      {ocGraph, false, false, true, true},    {ocSymPin, false, false, false, true},
  };
  for (const Case& c : cases) {
    DEnvir::envir->componentsUnmasked = c.comps;
    DEnvir::envir->netsUnmasked = c.nets;
    DEnvir::envir->graphicsUnmasked = c.graphics;
    Shape s(0, DRect(), 1, c.cls);
    EXPECT_EQ(IsObjectUnmasked(&s), c.want) << std::hex << c.cls << " " << c.comps << c.nets << c.graphics;
  }
}

TEST_F(IteratorTest, CheckIteratorKeepsTheLastHit) {
  Group g;
  Shape* first = g.Add(new Shape(0, DRect(0, 0, 10, 10), 1));
  Group* inner = g.Add(new Group);
  Shape* second = inner->Add(new Shape(0, DRect(5, 5, 20, 20), 2));
  Shape* masked = g.Add(new Shape(0, DRect(0, 0, 30, 30), 1, ocVia));
  g.Add(new Shape(0, DRect(50, 50, 60, 60), 1));
  DEnvir::envir->netsUnmasked = 0;
  // The point (7, 7) lies in three rectangles, but the ocVia shape is masked while netsUnmasked is
  // 0. The remaining answers add up: 1 from first plus 2 from the nested second gives 3. A plain
  // count of hit shapes would give 2.
  CheckIterator check(DPoint(7, 7));
  EXPECT_TRUE(g.ForEach(check));
  EXPECT_EQ(check.hits, 3);
  EXPECT_EQ(check.last, second);
  CheckIterator one(DPoint(1, 1));
  g.ForEach(one);
  EXPECT_EQ(one.last, first);
  DEnvir::envir->netsUnmasked = 1;
  // Only the 30 by 30 shape contains (25, 25), and it answers now that nets are unmasked.
  CheckIterator all(DPoint(25, 25));
  g.ForEach(all);
  EXPECT_EQ(all.last, masked);
}

TEST_F(IteratorTest, DrawIteratorSeparatesSelections) {
  Group g;
  g.Add(new Shape(5, DRect(0, 0, 1, 1)));
  Shape* mine = g.Add(new Shape(6, DRect(0, 0, 2, 2)));
  Shape* other = g.Add(new Shape(7, DRect(0, 0, 3, 3)));
  // Declared after the group, the selectors are destroyed before it, while the shapes selected
  // into them still exist.
  DSelectorPic excluded, another;
  mine->DoSelect(excluded);
  other->DoSelect(another);
  RecordingContext ctx;
  // The shape in the excluded selector is skipped. The one on layer 7 sits in another selector and
  // is still drawn, but its layer reaches the context converted to -12, while the unselected shape
  // keeps 5.
  DrawIterator draw(ctx, &excluded, false);
  EXPECT_TRUE(g.ForEach(draw));
  auto rects = ctx.Of("DrawRect");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0]->convertedLayer, 5);
  EXPECT_EQ(rects[1]->layer, 7);
  EXPECT_EQ(rects[1]->convertedLayer, -12);
  EXPECT_EQ(ctx.top, nullptr);

  RecordingContext all;
  DrawIterator everything(all);
  g.ForEach(everything);
  EXPECT_EQ(all.Count("DrawRect"), 3);

  RecordingContext sel;
  DrawGraphIterator graph(sel);
  // The selected shape is drawn here although it belongs to a selector, with its own layer 6.
  for (int i = 0; i < excluded.Count(); ++i) graph(excluded.At(i));
  ASSERT_EQ(sel.Count("DrawRect"), 1);
  EXPECT_EQ(sel.Of("DrawRect")[0]->layer, 6);
}

TEST_F(IteratorTest, OverRectSearchAndSelectAll) {
  Group g;
  g.Add(new Shape(0, DRect(-5, 0, 3, 4)));
  Group* inner = g.Add(new Group);
  Shape* deep = inner->Add(new Shape(0, DRect(1, 2, 30, 3)));
  GetOverRectIterator over;
  g.ForEach(over);
  // The union takes left -5 and top 4 from the first shape and right 30 from the nested one, so
  // the walk has to go into the inner group.
  EXPECT_EQ(over.rect, DRect(-5, 0, 30, 4));

  // This iterator returns false on a match, so a false ForEach means found. Both the nested shape
  // and the group holding it can be found.
  ITestBasePtr findDeep(deep), findInner(inner);
  EXPECT_FALSE(g.ForEach(findDeep));
  EXPECT_FALSE(g.ForEach(findInner));
  Shape stranger(0, DRect());
  ITestBasePtr findNone(&stranger);
  EXPECT_TRUE(g.ForEach(findNone));

  DSelectorPic set;
  SelectAllIterator selectAll(set);
  g.ForEach(selectAll);
  // The tree holds three objects, but the inner group itself is not selected: the count covers
  // just the two shapes.
  EXPECT_EQ(set.Count(), 2);
  EXPECT_EQ(deep->selector, &set);
}

// A board net with two pads of one part that no conductor reaches.
struct UnroutedNet {
  // The pin points keep the address of the part member and an index into its pins, so an
  // UnroutedNet must stay where it was built; a copy's net would still point at the first one's
  // part.
  UnroutedNet() : net("N1") {
    DPrtImpPin pin;
    pin.position = DPoint(0, 0);
    part.pins.Add(pin);
    pin.position = DPoint(100, 0);
    part.pins.Add(pin);
    for (int i = 0; i < 2; ++i) {
      DNetPinPoint pp;
      pp.part = &part;
      pp.pin = i;
      net.pinPoints.Add(pp);
    }
  }
  DPrtImpPic part;
  DPlateNetPic net;
};

TEST_F(IteratorTest, RatNests) {
  UnroutedNet marked, plain;
  DSelectorPic set;
  // Setting the selector directly is enough to mark the net. The iterator then draws one line for
  // its two pins and none for the unmarked net, yet returns true for both so a walk goes on.
  marked.net.selector = &set;
  RecordingContext ctx;
  DrawRatNetIterator rats(&set, ctx);
  EXPECT_TRUE(rats(&marked.net));
  EXPECT_TRUE(rats(&plain.net));
  ASSERT_EQ(ctx.Count("DrawLine"), 1);

  RecordingContext with, without;
  // The third argument switches rat lines on; the same net gives one line with it and none
  // without.
  DrawIterator drawRats(with, nullptr, true), drawPlain(without, nullptr, false);
  drawRats(&plain.net);
  drawPlain(&plain.net);
  EXPECT_EQ(with.Count("DrawLine"), 1);
  EXPECT_EQ(without.Count("DrawLine"), 0);
}

TEST_F(IteratorTest, FindIteratorMatchesExactNames) {
  Document a("Плата"), b("Плата 2"), c("Плата 2");
  FindIterator find("Плата 2");
  EXPECT_TRUE(find(&a));
  EXPECT_FALSE(find(&b));
  EXPECT_EQ(find.result, &b);
  // A leading part of a name is no match, and neither is a null name; the walk then continues and
  // result stays null.
  FindIterator none("Пла");
  EXPECT_TRUE(none(&a));
  EXPECT_EQ(none.result, nullptr);
  FindIterator null(nullptr);
  EXPECT_TRUE(null(&a));
}

}  // namespace
