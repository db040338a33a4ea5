/*
 * Pins the integer geometry: angles in thousandths of a degree, points, rectangles, circles,
 * sections and some free functions. Most tests run a table of inputs with hand-computed results
 * through one operation. The expected values fix conventions that callers can depend on, such as
 * the rounding direction, whether a touching edge counts, and what degenerate input returns.
 * Several rows use board-sized or extreme int32 coordinates, where products in narrower arithmetic
 * would overflow.
 */
#include <gtest/gtest.h>

#include "dgeometry.h"

namespace {

struct AngleCase {
  int in, want;
};

// The constructor brings any integer into 0 to 359999, so -90000 becomes 270000 and a full turn
// becomes 0.
TEST(DAngleTest, FoldsIntoOneTurn) {
  const AngleCase cases[] = {{-1, 359999}, {360000, 0}, {-90000, 270000}, {720000, 0}, {359999, 359999}};
  for (const AngleCase& c : cases) EXPECT_EQ(DAngle(c.in).value, c.want) << c.in;
}

TEST(DAngleTest, Arithmetic) {
  DAngle a(0);
  // 1000000 less two turns of 360000 leaves 280000; below, -1000000 plus three turns leaves 80000.
  EXPECT_EQ((a += 1000000).value, 280000);
  DAngle b(0);
  EXPECT_EQ((b += -1000000).value, 80000);
  DAngle c(10);
  // 10 + INT32_MAX does not fit in an int, so the expected value is folded in 64-bit arithmetic
  // first, and the operator has to match it.
  EXPECT_EQ((c += INT32_MAX).value, DAngle(static_cast<int>((10LL + INT32_MAX) % 360000)).value);
  EXPECT_EQ(DAngle(90000).Complement().value, 270000);
  EXPECT_EQ(DAngle(0).Complement().value, 0);
  // Sweep goes in the positive direction across zero and returns degrees as a double: from 350 to
  // 10 is 20. Equal angles sweep 0, not a full turn.
  EXPECT_DOUBLE_EQ(DAngle(350000).Sweep(DAngle(10000)), 20.0);
  EXPECT_DOUBLE_EQ(DAngle(10000).Sweep(DAngle(10000)), 0.0);
  EXPECT_EQ((DAngle(10000) - DAngle(350000)).value, 20000);
  EXPECT_EQ((DAngle(350000) + DAngle(20000)).value, 10000);
}

TEST(DAngleTest, AppendMergesLikeABundleField) {
  // Raw skips the folding, which would turn -1 into 359999. Here -1 means that no value has been
  // merged yet, and -2 that differing values were. Once it is -2, appending an earlier value does
  // not bring it back.
  DAngle a = DAngle::Raw(-1);
  a.Append(DAngle(5000));
  EXPECT_EQ(a.value, 5000);
  a.Append(DAngle(5000));
  EXPECT_EQ(a.value, 5000);
  a.Append(DAngle(6000));
  EXPECT_EQ(a.value, -2);
  a.Append(DAngle(5000));
  EXPECT_EQ(a.value, -2);
}

struct RotateCase {
  DPoint p, c;
  int angle;
  DPoint want;
};

// Quarter turns are exact even at INT32_MAX. For example, (3, 7) about (1, 2) has the offset (2,
// 5), which turns to (-5, 2) and gives (-4, 4). Other angles truncate each coordinate toward zero,
// so 70.71 becomes 70 and -70.71 becomes -70.
TEST(DPointTest, Rotate) {
  const RotateCase cases[] = {
      {{3, 7}, {1, 2}, 0, {3, 7}},
      {{3, 7}, {1, 2}, 90000, {-4, 4}},
      {{3, 7}, {1, 2}, 180000, {-1, -3}},
      {{3, 7}, {1, 2}, 270000, {6, 0}},
      {{1000000, -2000000}, {0, 0}, 90000, {2000000, 1000000}},
      {{INT32_MAX, 0}, {0, 0}, 90000, {0, INT32_MAX}},
      {{100, 0}, {0, 0}, 45000, {70, 70}},
      {{-100, 0}, {0, 0}, 45000, {-70, -70}},
      {{10, 10}, {0, 0}, 30000, {3, 13}},      // (3.66, 13.66) truncated
      {{-10, -10}, {0, 0}, 30000, {-3, -13}},  // toward zero, not down
      {{110, 10}, {10, 10}, 45000, {80, 80}},
  };
  for (const RotateCase& c : cases) {
    // Rotate changes the point in place, so a copy is turned and the table row stays intact for
    // the message.
    DPoint p = c.p;
    p.Rotate(c.c, DAngle(c.angle));
    EXPECT_EQ(p, c.want) << c.p.x << "," << c.p.y << " by " << c.angle;
  }
}

// The angle is that of the point as seen from the argument. The diagonal (1, 1) is pinned at
// 44999, one unit under the exact value, while (-1, -1) gives exactly 225000. Coinciding points
// give 0.
TEST(DPointTest, GetAngle) {
  struct {
    DPoint p;
    int want;
  } cases[] = {{{1, 1}, 44999},    {{0, 1}, 90000}, {{-1, 0}, 180000}, {{0, -1}, 270000},
               {{-1, -1}, 225000}, {{1, 0}, 0},     {{0, 0}, 0}};
  for (auto& c : cases) EXPECT_EQ(c.p.GetAngle(DPoint(0, 0)).value, c.want) << c.p.x << "," << c.p.y;
  EXPECT_EQ(DPoint(7, 3).GetAngle(DPoint(7, 3)).value, 0);
}

TEST(DPointTest, MiddleMirrorAndImplement) {
  // The middle -1.5 rounds down to -2, unlike DRect::Center, which cuts the same value toward zero
  // to -1.
  EXPECT_EQ(DPoint(-3, 0).GetMiddle(DPoint(0, 0)), DPoint(-2, 0));
  DPoint m(5, 3);
  // With one point, Mirror reflects across the vertical line through it: x becomes 2 * 2 - 5 = -1,
  // and the argument's y of 100 has no effect.
  m.Mirror(DPoint(2, 100));
  EXPECT_EQ(m, DPoint(-1, 3));
  DPoint v(3, 1);
  v.Mirror(DPoint(0, 0), DPoint(0, 10));  // vertical line: exact
  EXPECT_EQ(v, DPoint(-3, 1));
  DPoint h(3, 5);
  h.Mirror(DPoint(0, 1), DPoint(0, 1));  // a == b: horizontal line through a
  EXPECT_EQ(h, DPoint(3, -3));

  // The offset (3, 1) is mirrored to (-3, 1), rotated to (-1, -3), then moved to (99, 197). The
  // order matters: rotating before mirroring would end at (101, 203). UnConvertImplement undoes
  // the steps in reverse.
  DPoint placed = DPoint(13, 11).ConvertImplement(DPoint(10, 10), DPoint(100, 200), DAngle(90000), true);
  EXPECT_EQ(placed, DPoint(99, 197));
  EXPECT_EQ(placed.UnConvertImplement(DPoint(10, 10), DPoint(100, 200), DAngle(90000), true), DPoint(13, 11));
  EXPECT_EQ(DPoint(13, 11).ConvertImplement(DPoint(10, 10), DPoint(0, 0), DAngle(0), false), DPoint(3, 1));
}

TEST(DPointTest, CircleArcAndLeftHigh) {
  EXPECT_TRUE(DPoint(3, 4).IsOnCircle(DPoint(0, 0), 5));
  // The distance 1.41 is not cut to the radius 1 here, whereas IsOnArc compares a truncated
  // distance.
  EXPECT_FALSE(DPoint(1, 1).IsOnCircle(DPoint(0, 0), 1));
  DPoint c(0, 0), s(10, 0), e(0, 10);
  EXPECT_TRUE(DPoint(10, 0).IsOnArc(c, s, e));   // start direction belongs to the arc
  EXPECT_FALSE(DPoint(0, 10).IsOnArc(c, s, e));  // end direction does not
  EXPECT_TRUE(DPoint(6, 8).IsOnArc(c, s, e));
  EXPECT_FALSE(DPoint(-6, 8).IsOnArc(c, s, e));
  EXPECT_FALSE(DPoint(8, -6).IsOnArc(c, s, e));
  EXPECT_FALSE(DPoint(7, 7).IsOnArc(c, s, e));  // radius 9.9 truncates to 9
  EXPECT_TRUE(DPoint(1, 5).IsLeftHigh(DPoint(2, 0)));
  // With equal x the higher y wins, and a point is not left-high of itself, so the relation is
  // strict.
  EXPECT_TRUE(DPoint(1, 5).IsLeftHigh(DPoint(1, 4)));
  EXPECT_FALSE(DPoint(1, 4).IsLeftHigh(DPoint(1, 4)));
}

// A point belongs to the section when it lies exactly on the line and between the ends, both
// included. One unit off is enough to fail: (100001, 50000) misses a line of slope one half.
TEST(DPointTest, IsOnSection) {
  struct {
    DPoint p, a, b;
    bool want;
  } cases[] = {
      {{0, 0}, {0, 0}, {10, 10}, true},
      {{10, 10}, {0, 0}, {10, 10}, true},
      {{5, 5}, {0, 0}, {10, 10}, true},
      {{11, 11}, {0, 0}, {10, 10}, false},  // on the line beyond an end
      {{5, 6}, {0, 0}, {10, 10}, false},
      // board scale: 200 mm and 131 mm long, products far beyond 32 bits
      {{100000, 50000}, {0, 0}, {200000, 100000}, true},
      {{100001, 50000}, {0, 0}, {200000, 100000}, false},
      {{0, 32768}, {0, 0}, {131072, 131072}, false},  // 32-bit cross product wraps to 0 here
      // extreme int32 corners (a hostile file): products beyond 64 bits
      {{0, 0}, {-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, true},
      {{0, 1}, {-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, false},
      {{-2147483647 - 1, 2147483647}, {-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, false},
      {{2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, true},
      {{-2147483647, -2147483647}, {-2147483647, -2147483647}, {2147483647, 2147483647}, true},
      {{0, 0}, {-2147483647, -2147483647}, {2147483647, 2147483647}, true},
      {{1, 0}, {-2147483647, -2147483647}, {2147483647, 2147483647}, false},
  };
  for (auto& c : cases) EXPECT_EQ(c.p.IsOnSection(c.a, c.b), c.want) << c.p.x << "," << c.p.y;
}

TEST(DRectTest, GrowUnionAndCentre) {
  DRect r;
  r.Grow(DPoint(5, 5));
  // A default rectangle is all zeros, so growing it keeps the origin inside.
  EXPECT_EQ(r, DRect(0, 0, 5, 5));
  // The start value is inverted, with its low corner above its high corner, so the first Grow
  // replaces it completely instead of merging with the origin. This works for coordinates within
  // plus or minus 1500000.
  DRect u = DRect::UnionStart();
  EXPECT_EQ(u, DRect(1500000, 1500000, -1500000, -1500000));
  u.Grow(DRect(1, 2, 3, 4));
  EXPECT_EQ(u, DRect(1, 2, 3, 4));
  u.Grow(DRect(-5, 0, 0, 1));
  EXPECT_EQ(u, DRect(-5, 0, 3, 4));
  EXPECT_EQ(DRect(-3, 0, 0, 0).Center(), DPoint(-1, 0));
  EXPECT_EQ(DRect(-3, 2, 7, 12).Width(), 10);
  EXPECT_EQ(DRect(-3, 2, 7, 12).High(), 10);
}

TEST(DRectTest, TransformsNormalise) {
  DRect r(0, 0, 10, 20);
  r.Rotate(DPoint(0, 0), DAngle(90000));
  // The corner (10, 20) turns to (-20, 10), and the corners are then reordered so that the lower
  // values come first. Mirroring about x = 20 needs the same step, since 0 and 10 map to 40 and
  // 30.
  EXPECT_EQ(r, DRect(-20, 0, 0, 10));
  DRect m(0, 0, 10, 20);
  m.Mirror(DPoint(20, 0));
  EXPECT_EQ(m, DRect(30, 0, 40, 20));
  DRect v(0, 0, 10, 20);
  v.Move(DPoint(-5, 5));
  EXPECT_EQ(v, DRect(-5, 5, 5, 25));
  DRect n(10, 20, 0, 0);
  n.Norm();
  EXPECT_EQ(n, DRect(0, 0, 10, 20));
  DRect i(0, 0, 10, 10);
  i.Intersect(DRect(5, 5, 20, 20));
  EXPECT_EQ(i, DRect(5, 5, 10, 10));
  DRect e(0, 0, 10, 10);
  e.Intersect(DRect(20, 20, 30, 30));
  // The inversion is the sign of an empty result. Calling Norm on it would yield (10, 10, 20, 20),
  // which looks like a real rectangle.
  EXPECT_EQ(e, DRect(20, 20, 10, 10));  // empty, left inverted
}

TEST(DRectTest, SegmentAcross) {
  const DRect r(0, 0, 10, 10);
  struct {
    DPoint a, b;
    bool want;
  } cases[] = {
      {{-5, 5}, {15, 5}, true},    {{15, 5}, {-5, 5}, true},  {{5, -5}, {5, 15}, true},
      {{5, 15}, {5, -5}, true},    {{0, -5}, {0, 15}, false},  // on the left edge, taken by the x tests
      {{-5, 5}, {5, 15}, false},                               // across a corner
      {{5, 5}, {50, 50}, true},                                // one end inside
      {{20, 20}, {30, 30}, false},
  };
  for (auto& c : cases)
    EXPECT_EQ(r.IsAccross(c.a, c.b), c.want) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
  EXPECT_TRUE(r.IsAccross(DRect(5, 5, 20, 20)));
  // A rectangle lying within r counts as across, but one that encloses r does not, so the test is
  // not symmetric.
  EXPECT_TRUE(r.IsAccross(DRect(2, 2, 8, 8)));
  EXPECT_FALSE(r.IsAccross(DRect(-5, -5, 15, 15)));  // encloses it
  EXPECT_TRUE(r.IsRectInside(DRect(0, 0, 10, 10)));
  EXPECT_FALSE(r.IsRectInside(DRect(0, 0, 11, 10)));
}

// Being inside takes more than crossing no edge: a circle fully outside and one that holds the
// whole rectangle cross none either, and both must be refused.
TEST(DRectTest, CircleInside) {
  const DRect r(0, 0, 10, 10);
  EXPECT_TRUE(r.IsCircleInside(DCircle(DPoint(5, 5), 3)));
  EXPECT_FALSE(r.IsCircleInside(DCircle(DPoint(5, 5), 6)));
  EXPECT_FALSE(r.IsCircleInside(DCircle(DPoint(5, 5), 5)));  // touching counts as crossing
  EXPECT_FALSE(r.IsCircleInside(DCircle(DPoint(15, 5), 1)));
  // A circle holding the whole rectangle crosses no edge, yet is not inside it.
  EXPECT_FALSE(r.IsCircleInside(DCircle(DPoint(5, 5), 100)));
}

TEST(DCircleTest, Containment) {
  DCircle c(DPoint(0, 0), 10);
  EXPECT_TRUE(c.IsPointInside(DPoint(6, 8)));  // the rim is inside
  EXPECT_FALSE(c.IsPointInside(DPoint(7, 8)));
  EXPECT_TRUE(c.IsRectInside(DRect(-6, -6, 6, 6)));
  EXPECT_FALSE(c.IsRectInside(DRect(-6, -6, 7, 8)));
  // Containment compares centre distance plus radius with the outer radius: 3 + 7 = 10 fits, 4 + 7
  // = 11 does not.
  EXPECT_TRUE(c.IsCircleInside(DCircle(DPoint(3, 0), 7)));
  EXPECT_FALSE(c.IsCircleInside(DCircle(DPoint(4, 0), 7)));
  EXPECT_FALSE(c.IsCircleInside(DCircle(DPoint(0, 0), 11)));
  EXPECT_EQ(DCircle(DPoint(5, -5), 3).OverRect(), DRect(2, -8, 8, -2));
}

// Touching ends count, and so do two sections on one line with a gap between them, so a true
// result does not prove a shared point.
TEST(DSectionTest, SectionIntersect) {
  struct {
    DSection s, t;
    bool want;
  } cases[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true},
      {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true},  // touching
      {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, true},   // one line, apart
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false},
      {{{0, 0}, {10, 10}}, {{20, 0}, {30, 5}}, false},
      // board scale, 3 m long: the line values need more than 32 bits
      {{{0, 0}, {3000000, 1000000}}, {{0, 1000000}, {3000000, 0}}, true},
      {{{0, 0}, {3000000, 1000000}}, {{0, 1000}, {3000000, 1001000}}, false},
      {{{0, 0}, {3000000, 1000000}}, {{2000000, 0}, {2100000, 800000}}, true},
      // hostile coordinates must not overflow
      {{{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}}, {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}}, true},
      {{{INT32_MIN, 0}, {INT32_MAX, 0}}, {{INT32_MIN, 5}, {INT32_MAX, 7}}, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.s.IsIntersect(c.t), c.want) << c.t.a.x << "," << c.t.a.y;
    // Swapping the two sections must not change the answer.
    EXPECT_EQ(c.t.IsIntersect(c.s), c.want) << c.t.a.x << "," << c.t.a.y;
  }
}

// True needs one common line and an overlap longer than a point, whichever way each section runs:
// 0 to 10 and 20 to 5 share 5 to 10.
TEST(DSectionTest, Continue) {
  struct {
    DSection s, t;
    bool want;
  } cases[] = {
      {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, false}, {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, false},  // touching only
      {{{10, 0}, {0, 0}}, {{5, 0}, {20, 0}}, true},   {{{0, 0}, {0, 10}}, {{0, 20}, {0, 5}}, true},
      {{{0, 0}, {10, 0}}, {{5, 0}, {5, 10}}, false},
  };
  for (auto& c : cases) EXPECT_EQ(c.s.IsSectionContinue(c.t), c.want);
}

TEST(DSectionTest, DistanceAndNearest) {
  EXPECT_DOUBLE_EQ(DSection(DPoint(0, 0), DPoint(10, 0)).LineDistance(DPoint(5, 3)), 3.0);
  // A section of zero length has no line, so the distance to its single point is returned: 5 for
  // the offset (3, 4). GetLineNearest likewise returns that point.
  EXPECT_DOUBLE_EQ(DSection(DPoint(0, 0), DPoint(0, 0)).LineDistance(DPoint(3, 4)), 5.0);
  EXPECT_DOUBLE_EQ(DSection(DPoint(0, 0), DPoint(3000000, 0)).LineDistance(DPoint(1500000, 7)), 7.0);
  EXPECT_DOUBLE_EQ(DSection(DPoint(0, 0), DPoint(10, 0)).LineDistance(DPoint(50, 3)), 3.0);  // infinite line
  EXPECT_EQ(DSection(DPoint(0, 0), DPoint(10, 0)).GetLineNearest(DPoint(5, 3)), DPoint(5, 0));
  EXPECT_EQ(DSection(DPoint(0, 0), DPoint(10, 10)).GetLineNearest(DPoint(0, 10)), DPoint(5, 5));
  EXPECT_EQ(DSection(DPoint(0, 0), DPoint(2000000, 2000000)).GetLineNearest(DPoint(0, 2000000)),
            DPoint(1000000, 1000000));
  EXPECT_EQ(DSection(DPoint(4, 4), DPoint(4, 4)).GetLineNearest(DPoint(0, 2)), DPoint(4, 4));
  int A, B, C;
  // The coefficients satisfy A * x + B * y + C = 0 with A = a.y - b.y and B = b.x - a.x. Here C is
  // 0, and (4, 8) checks as -24 + 24 = 0.
  DSection(DPoint(1, 2), DPoint(4, 8)).CalcLine(A, B, C);
  EXPECT_EQ(A, -6);
  EXPECT_EQ(B, 3);
  EXPECT_EQ(C, 6 * 1 - 3 * 2);
}

// What counts is meeting the rim: a section wholly within the circle does not intersect it, but a
// tangent does. For centre (15, 3) and radius 4 the line passes at distance 3, yet the nearest end
// is 5.8 away.
TEST(DSectionTest, CircleAndRect) {
  const DSection s(DPoint(-10, 0), DPoint(10, 0));
  struct {
    DCircle c;
    bool want;
  } cases[] = {
      {{{0, 5}, 5}, true},                           // tangent
      {{{0, 6}, 5}, false},  {{{-10, 3}, 5}, true},  // one end inside
      {{{0, 0}, 50}, false},                         // both ends inside
      {{{15, 3}, 4}, false},                         // foot beyond the end
      {{{20, 0}, 5}, false},                         // centre on the line beyond the end
      {{{3, 0}, 1}, true},                           // centre on the section
  };
  for (auto& c : cases) EXPECT_EQ(s.IsIntersect(c.c), c.want) << c.c.center.x << "," << c.c.center.y;
  EXPECT_TRUE(s.IsIntersect(DRect(-5, -5, 5, 5)));
  EXPECT_FALSE(DSection(DPoint(-1, 0), DPoint(1, 0)).IsIntersect(DRect(-5, -5, 5, 5)));  // wholly inside
}

// The horizontal axis wins only when it is strictly longer, so (5, 5) gives 90000, and the zero
// vector falls through to 270000.
TEST(GeometryFunctionsTest, AxisAndConstrain) {
  struct {
    DPoint to;
    int want;
  } axes[] = {{{5, 3}, 0}, {{-5, 3}, 180000}, {{3, 5}, 90000}, {{3, -5}, 270000}, {{5, 5}, 90000}, {{0, 0}, 270000}};
  for (auto& c : axes) EXPECT_EQ(GetAxisAngle(DPoint(0, 0), c.to).value, c.want) << c.to.x << "," << c.to.y;

  struct {
    DPoint to;
    int mode;
    DPoint want;
  } moves[] = {{{10, 3}, 0, {10, 0}}, {{3, 10}, 0, {0, 10}},  {{5, 5}, 0, {0, 5}},    {{-10, -3}, 0, {-10, 0}},
               {{10, 3}, 1, {3, 3}},  {{-10, 3}, 1, {-3, 3}}, {{10, -3}, 1, {3, -3}}, {{-3, -10}, 1, {-3, -3}},
               {{10, 0}, 1, {10, 0}}, {{7, 2}, 2, {7, 2}},    {{7, 2}, 9, {7, 2}}};
  // Mode 0 keeps the longer axis, with ties going to vertical. Mode 1 shortens both axes to the
  // smaller length and keeps the signs, except that (10, 0) stays as it is. Modes 2 and 9 leave
  // the point unchanged.
  const DPoint from(0, 0);
  for (auto& c : moves)
    EXPECT_EQ(ConstrainPoint(from, c.to, c.mode), c.want) << c.to.x << "," << c.to.y << " mode " << c.mode;
  EXPECT_EQ(ConstrainPoint(DPoint(100, 100), DPoint(110, 97), 1), DPoint(103, 97));
}

TEST(GeometryFunctionsTest, RadiusDistanceAndAxisSection) {
  // The second point only sets the radius, 5 for (3, 4), and the third only the direction.
  EXPECT_EQ(PointAtRadius(DPoint(0, 0), DPoint(3, 4), DPoint(0, 10)), DPoint(0, 5));
  EXPECT_EQ(PointAtRadius(DPoint(0, 0), DPoint(3, 4), DPoint(10, 0)), DPoint(5, 0));
  EXPECT_EQ(IntDistance(DPoint(0, 0), DPoint(3, 5)), 5);
  DPoint out(99, 99);
  // The foot (0, 20) lies beyond the section, so it is clamped to the end (0, 10). The ends may
  // come in either order.
  EXPECT_TRUE(NearestOnAxisSection(DPoint(5, 20), DPoint(0, 10), DPoint(0, 0), out));
  EXPECT_EQ(out, DPoint(0, 10));
  EXPECT_TRUE(NearestOnAxisSection(DPoint(5, 4), DPoint(0, 0), DPoint(0, 10), out));
  EXPECT_EQ(out, DPoint(0, 4));
  EXPECT_TRUE(NearestOnAxisSection(DPoint(-5, 4), DPoint(0, 3), DPoint(10, 3), out));
  EXPECT_EQ(out, DPoint(0, 3));
  // Earlier calls wrote to out, so it is reset to show that a slanted section returns false and
  // leaves it untouched.
  out = DPoint(99, 99);
  EXPECT_FALSE(NearestOnAxisSection(DPoint(5, 4), DPoint(0, 0), DPoint(10, 10), out));
  EXPECT_EQ(out, DPoint(99, 99));
}

// Keeps the order of the list, since consecutive points form the polygon's edges.
NCommon::NVector<DPoint> Poly(std::initializer_list<DPoint> pts) {
  NCommon::NVector<DPoint> v;
  for (const DPoint& p : pts) v.Add(p);
  return v;
}

TEST(GeometryFunctionsTest, PointInPolygon) {
  NCommon::NVector<DPoint> ell = Poly({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
  const DRect over(0, 0, 10, 10);
  EXPECT_TRUE(IsPointInPolygon(ell, over, DPoint(2, 7)));
  EXPECT_TRUE(IsPointInPolygon(ell, over, DPoint(7, 2)));
  EXPECT_FALSE(IsPointInPolygon(ell, over, DPoint(7, 7)));  // the notch
  EXPECT_FALSE(IsPointInPolygon(ell, over, DPoint(15, 5)));
  NCommon::NVector<DPoint> diamond = Poly({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
  // A line at y = 5 runs through the corners (0, 5) and (10, 5); counting a corner once for each
  // of its two edges would spoil an odd-even count.
  EXPECT_TRUE(IsPointInPolygon(diamond, over, DPoint(2, 5)));  // the ray passes a vertex
  EXPECT_FALSE(IsPointInPolygon(diamond, over, DPoint(1, 1)));
  // Outside the bounding rectangle the vertices are not looked at.
  NCommon::NVector<DPoint> none;
  EXPECT_FALSE(IsPointInPolygon(none, over, DPoint(-1, 5)));
}

}  // namespace
