// Plane geometry. Truncations and the order of tests decide which objects are
// hit and where stored coordinates land: keep them exactly as they are.
#if defined(__i386__) && defined(__GNUC__) && !defined(__clang__)
// x87 excess precision would truncate differently from the native build.
#pragma GCC target("sse2,fpmath=sse")
#endif

#include "dgeometry.h"

#include <cmath>
#include <cstdlib>

namespace {

const double kRadPerUnit = 1.7453292519943296e-05;  // pi / 180000
const double kTwoByPi = 0.6366197723675814;

// Keeps the low 32 bits: 2147483648 becomes -2147483648. Callers compute in 64 bits first, which
// avoids undefined signed overflow.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }
int64_t Min64(int64_t a, int64_t b) { return a < b ? a : b; }
int64_t Max64(int64_t a, int64_t b) { return a > b ? a : b; }
bool InRange(int64_t v, int64_t lo, int64_t hi) { return lo <= v && v <= hi; }

// p * q == r * s exactly, for factors of up to 33 bits (differences of int32
// coordinates), whose products do not fit in 64 bits.
void Mul64(uint64_t a, uint64_t b, uint64_t& hi, uint64_t& lo) {
  // Long multiplication in 32-bit halves. Each partial product fits 64 bits, and mid adds three
  // values below 2^32, so its sum cannot overflow; its upper half is the carry into hi.
  uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
  uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  lo = (mid << 32) | (p00 & 0xffffffffu);
  hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}
int ProductSign(int64_t p, int64_t q) { return (p == 0 || q == 0) ? 0 : ((p < 0) != (q < 0) ? -1 : 1); }
bool SameProduct(int64_t p, int64_t q, int64_t r, int64_t s) {
  // The signs are compared first so that the sizes can be multiplied unsigned.
  if (ProductSign(p, q) != ProductSign(r, s)) return false;
  uint64_t h1, l1, h2, l2;
  Mul64(static_cast<uint64_t>(Abs64(p)), static_cast<uint64_t>(Abs64(q)), h1, l1);
  Mul64(static_cast<uint64_t>(Abs64(r)), static_cast<uint64_t>(Abs64(s)), h2, l2);
  return h1 == h2 && l1 == l2;
}

// a * b / n truncated toward zero; exact while the product fits 64 bits.
int64_t MulDiv(int64_t a, int64_t b, int64_t n) {
  int64_t p;
  if (!__builtin_mul_overflow(a, b, &p)) return p / n;
  // The fallback is rounded to the precision of long double. In both branches n must not be zero.
  long double q = static_cast<long double>(a) * static_cast<long double>(b) / static_cast<long double>(n);
  return static_cast<int64_t>(q);
}

// Below 2^29 in size the line values of DSection fit 64 bits exactly; beyond
// (only hostile files hold such coordinates) they are taken in long double.
bool Small(DPoint p) {
  const int32_t lim = 1 << 29;
  return p.x > -lim && p.x < lim && p.y > -lim && p.y < lim;
}

// Zero on the line through s, with opposite signs on its two sides: for the section (0, 0) to (10,
// 0), the point (3, 4) gives 40 and (3, -4) gives -40.
long double LineValue(const DSection& s, DPoint p) {
  long double A = (long double)s.a.y - s.b.y, B = (long double)s.b.x - s.a.x;
  long double C = ((long double)s.b.y - s.a.y) * s.a.x - ((long double)s.b.x - s.a.x) * s.a.y;
  return A * p.x + B * p.y + C;
}

}  // namespace

// Truncates toward zero, so -2.7 becomes -2. Not-a-number gives 0 and values out of range stop at
// the int limits, because casting them would be undefined.
int DTrunc(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(v);
}

// ---- DAngle

int32_t DAngle::Wrap(int a) {
  // The remainder takes the sign of the dividend, so a negative one is lifted by a full turn:
  // -90000 becomes 270000.
  int v = a % full;
  return v < 0 ? v + full : v;
}

// The turn in degrees in the direction of growing angles: from 350000 to 10000 the difference
// -340000 is lifted to 20000, giving 20. Equal angles give 0, not a full turn.
double DAngle::Sweep(DAngle to) const {
  int64_t d = int64_t(to.value) - value;
  if (to.value < value) d += full;
  return d * 0.001;
}

DAngle DAngle::operator-(DAngle b) const {
  int64_t v = int64_t(value) - b.value;
  if (v < 0) v += full;
  // Within DAngle, Wrap is the fold into one turn, not the 32-bit cut used for coordinates.
  return Raw(Wrap(v));
}

DAngle DAngle::operator+(DAngle b) const {
  int64_t v = int64_t(value) + b.value;
  if (v < 0) v += full;
  if (v >= full) v %= full;
  return Raw(Wrap(v));
}

DAngle DAngle::operator+=(int delta) {
  // The fold of any delta, without overflowing on the way.
  int64_t v = (static_cast<int64_t>(value) + delta) % full;
  if (v < 0) v += full;
  value = static_cast<int32_t>(v);
  return *this;
}

// Gathers the common angle of several objects: the first one is taken over, an equal one changes
// nothing, and a different one gives mixed, which later calls keep.
void DAngle::Append(DAngle a) {
  if (value == notSet)
    value = a.value;
  else if (value >= 0 && value != a.value)
    value = mixed;
}

// Turning by the complement undoes a turn by this angle: 90000 gives 270000.
DAngle DAngle::Complement() const { return DAngle(full - value); }

// ---- DPoint

DPoint DPoint::operator+(DPoint b) const { return DPoint(Wrap(int64_t(x) + b.x), Wrap(int64_t(y) + b.y)); }
DPoint DPoint::operator-(DPoint b) const { return DPoint(Wrap(int64_t(x) - b.x), Wrap(int64_t(y) - b.y)); }

// Half the difference is truncated, so an odd distance ends nearer to this point: from 0 to 3
// gives 1, from 3 to 0 gives 2.
DPoint DPoint::GetMiddle(DPoint b) const {
  return DPoint(Wrap(x + (int64_t(b.x) - x) / 2), Wrap(y + (int64_t(b.y) - y) / 2));
}

void DPoint::Move(DPoint d) { *this = *this + d; }

// Reflects in the vertical line through c and keeps y: with c.x 10, an x of 13 becomes 7.
void DPoint::Mirror(DPoint c) { x = Wrap(int64_t(c.x) - (int64_t(x) - c.x)); }

void DPoint::Rotate(DPoint c, DAngle a) {
  int64_t dx = int64_t(x) - c.x, dy = int64_t(y) - c.y;
  // Quarter turns are done in integers, so they lose nothing however often they are repeated: (10,
  // 0) about (0, 0) by 90000 is exactly (0, 10).
  switch (a.value) {
    case 0: return;
    case 90000:
      x = Wrap(c.x - dy);
      y = Wrap(c.y + dx);
      return;
    case 180000:
      x = Wrap(c.x - dx);
      y = Wrap(c.y - dy);
      return;
    case 270000:
      x = Wrap(c.x + dy);
      y = Wrap(c.y - dx);
      return;
  }
  // Other angles are truncated to whole units and may not come back: (10, 0) turned by 45000 gives
  // (7, 7), and that turned by 315000 gives (9, 0).
  double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
  double t = a.value * kRadPerUnit;
  double s = std::sin(t), k = std::cos(t);
  x = DTrunc(c.x + fx * k - fy * s);
  y = DTrunc(c.y + fx * s + fy * k);
}

double DPoint::GetDistance(DPoint b) const {
  // The difference of two int32 coordinates can need 33 bits, so it is taken in 64.
  double dx = static_cast<double>(int64_t(x) - b.x), dy = static_cast<double>(int64_t(y) - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

DAngle DPoint::GetAngle(DPoint origin) const {
  double dx = static_cast<double>(int64_t(x) - origin.x), dy = static_cast<double>(int64_t(y) - origin.y);
  double d = GetDistance(origin);
  // Coinciding points have no direction; they give 0 and avoid the division by zero.
  if (d == 0) return DAngle(0);
  double q = dy / d;
  // Rounding could push the quotient just past 1, where asin gives not-a-number.
  if (q > 1) q = 1;
  if (q < -1) q = -1;
  // The factors turn radians into degrees. The arcsine covers -90 to 90, so points left of the
  // origin are folded over and those below it get a turn added: (1, -1) gives -45, then 315; (-1,
  // -1) gives -45, 225, then 585, a whole turn more than 225.
  double f = std::asin(q) * 90 * kTwoByPi;
  if (dx < 0) f = 180 - f;
  if (dy < 0) f = f + 360;
  return DAngle(DTrunc(f * 1000));
}

// The comparison is exact: (3, 4) lies on radius 5 about (0, 0), while a point with a fractional
// distance lies on no circle.
bool DPoint::IsOnCircle(DPoint centre, int r) const { return GetDistance(centre) == static_cast<double>(r); }

bool DPoint::IsOnArc(DPoint centre, DPoint start, DPoint end) const {
  // Radii are compared in whole units, since stored end points are seldom exactly on the circle.
  if (DTrunc(GetDistance(centre)) != DTrunc(centre.GetDistance(start))) return false;
  DAngle as = start.GetAngle(centre), ae = end.GetAngle(centre), ap = GetAngle(centre);
  // Both angles are measured from the start, so an arc may run through angle 0. The start point
  // belongs to the arc and the end point does not; equal start and end angles hold no point.
  return (ap - as).value < (ae - as).value;
}

// Orders points from left to right, and for equal x from the top down: (1, 5) comes before (1, 3).
bool DPoint::IsLeftHigh(DPoint b) const { return x < b.x || (x == b.x && y > b.y); }

bool DPoint::IsOnSection(DPoint a, DPoint b) const {
  // The equal products mean that the point is on the line, exactly and without division; the
  // ranges then limit it to the section. For a section of a single point the products are all zero
  // and the ranges alone decide.
  if (!SameProduct(int64_t(b.x) - a.x, int64_t(y) - a.y, int64_t(b.y) - a.y, int64_t(x) - a.x)) return false;
  return InRange(x, Min64(a.x, b.x), Max64(a.x, b.x)) && InRange(y, Min64(a.y, b.y), Max64(a.y, b.y));
}

void DPoint::Mirror(DPoint a, DPoint b) {
  DPoint o(0, 0);
  *this = *this - a;
  // The line is turned onto the x axis, y is negated and the turn is undone. For the line from (0,
  // 0) to (0, 10), the point (3, 4) becomes (4, -3), (4, 3) and then (-3, 4).
  DAngle t = b.GetAngle(a);
  Rotate(o, t.Complement());
  y = Wrap(-int64_t(y));
  Rotate(o, t);
  *this = *this + a;
}

// The mirroring comes before the turn. With origin (10, 0), place (100, 100), angle 90000 and
// mirror set, (15, 0) becomes (5, 0), (-5, 0), (0, -5) and then (100, 95).
DPoint DPoint::ConvertImplement(DPoint origin, DPoint place, DAngle angle, bool mirror) const {
  DPoint q = *this - origin;
  if (mirror) q.x = Wrap(-int64_t(q.x));
  q.Rotate(DPoint(0, 0), angle);
  return q + place;
}

// Takes the steps of ConvertImplement back in reverse order, so a change of order there must be
// matched here. Quarter turns come back exactly, other angles may be off by truncation.
DPoint DPoint::UnConvertImplement(DPoint origin, DPoint place, DAngle angle, bool mirror) const {
  DPoint q = *this - place;
  q.Rotate(DPoint(0, 0), angle.Complement());
  if (mirror) q.x = Wrap(-int64_t(q.x));
  return q + origin;
}

// ---- DRect

void DRect::Grow(DPoint p) {
  // Both bounds of an axis are tested, so a rectangle that starts inverted, with x1 above x2, can
  // take both from one point.
  if (p.x < x1) x1 = p.x;
  if (p.y < y1) y1 = p.y;
  if (p.x > x2) x2 = p.x;
  if (p.y > y2) y2 = p.y;
}

void DRect::Grow(const DRect& r) {
  DRect c = r;  // r may be this rectangle
  Grow(c.LeftTop());
  Grow(c.LeftBottom());
  Grow(c.RightTop());
  Grow(c.RightBottom());
}

void DRect::Move(DPoint d) {
  DPoint a = LeftBottom() + d, b = RightTop() + d;
  *this = DRect(a, b);
}

void DRect::Mirror(DPoint c) {
  DPoint a = LeftBottom(), b = RightTop();
  a.Mirror(c);
  b.Mirror(c);
  *this = DRect(a, b);
  // Mirroring swaps left and right: 0 to 4 mirrored at 10 becomes 20 to 16, which Norm puts in
  // order.
  Norm();
}

void DRect::Rotate(DPoint c, DAngle an) {
  DPoint a = LeftBottom(), b = RightTop();
  // Two opposite corners describe the result of a quarter turn completely, as they are opposite
  // corners again.
  a.Rotate(c, an);
  b.Rotate(c, an);
  *this = DRect(a, b);
  Norm();
}

// Sums in 64 bits and truncates toward zero, so the middle of -3 and 0 is -1.
DPoint DRect::Center() const { return DPoint(Wrap((int64_t(x1) + x2) / 2), Wrap((int64_t(y1) + y2) / 2)); }

void DRect::Norm() {
  int32_t t;
  if (x1 > x2) {
    t = x1;
    x1 = x2;
    x2 = t;
  }
  if (y1 > y2) {
    t = y1;
    y1 = y2;
    y2 = t;
  }
}

// The edges count as inside, and an inverted rectangle holds no point.
bool DRect::IsPointInside(const DPoint p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }

int DRect::Width() const { return Wrap(int64_t(x2) - x1); }
int DRect::High() const { return Wrap(int64_t(y2) - y1); }

bool DRect::IsAccross(const DPoint a, const DPoint b) const {
  if (IsPointInside(a) || IsPointInside(b)) return true;
  // With neither end inside, a section counts when it runs from beyond one side to beyond the
  // opposite one and both ends lie in the rectangle's range on the other axis, such as (-5, 3) to
  // (15, 7) for a rectangle from (0, 0) to (10, 10).
  bool ysIn = InRange(a.y, y1, y2) && InRange(b.y, y1, y2);
  bool xsIn = InRange(a.x, x1, x2) && InRange(b.x, x1, x2);
  if (a.x < x1) return b.x >= x2 && ysIn;
  if (b.x <= x1) return a.x >= x2 && ysIn;
  if (a.y <= y1) return b.y >= y2 && xsIn;
  if (b.y <= y1) return a.y >= y2 && xsIn;
  return false;
}

bool DRect::IsAccross(const DRect& r) const {
  return IsAccross(r.LeftTop(), r.LeftBottom()) || IsAccross(r.LeftTop(), r.RightTop()) ||
         IsAccross(r.LeftBottom(), r.RightBottom()) || IsAccross(r.RightTop(), r.RightBottom());
}

// Rectangles that do not meet leave the bounds inverted: 0 to 4 with 6 to 9 gives x1 6 and x2 4.
// Norm must not be called on that, as it would turn the empty result into a real area.
void DRect::Intersect(const DRect& r) {
  if (r.x1 > x1) x1 = r.x1;
  if (r.y1 > y1) y1 = r.y1;
  if (r.x2 < x2) x2 = r.x2;
  if (r.y2 < y2) y2 = r.y2;
}

bool DRect::IsCircleInside(const DCircle& c) const {
  if (!IsPointInside(c.center)) return false;
  DSection edges[4] = {DSection(LeftTop(), LeftBottom()), DSection(LeftTop(), RightTop()),
                       DSection(LeftBottom(), RightBottom()), DSection(RightTop(), RightBottom())};
  for (const DSection& e : edges)
    if (e.IsIntersect(c)) return false;
  // Edges wholly inside a larger circle cross nothing: the circle must fit as well.
  return IsRectInside(c.OverRect());
}

bool DRect::IsRectInside(const DRect& r) const {
  return IsPointInside(DPoint(r.x1, r.y1)) && IsPointInside(DPoint(r.x2, r.y2));
}

// ---- DCircle

bool DCircle::IsPointInside(DPoint p) const { return p.GetDistance(center) <= radius; }

// A circle is convex, so four corners inside it put the whole rectangle inside.
bool DCircle::IsRectInside(const DRect& r) const {
  return IsPointInside(r.LeftTop()) && IsPointInside(r.LeftBottom()) && IsPointInside(r.RightTop()) &&
         IsPointInside(r.RightBottom());
}

bool DCircle::IsCircleInside(const DCircle& c) const {
  // A circle fits when its centre lies within the difference of the radii: radius 10 holds radius
  // 4 with a centre up to 6 away. This test keeps the difference from going negative.
  if (c.radius > radius) return false;
  return DCircle(center, Wrap(int64_t(radius) - c.radius)).IsPointInside(c.center);
}

DRect DCircle::OverRect() const {
  DRect r(Wrap(int64_t(center.x) - radius), Wrap(int64_t(center.y) - radius), Wrap(int64_t(center.x) + radius),
          Wrap(int64_t(center.y) + radius));
  r.Norm();
  return r;
}

// ---- DSection

void DSection::CalcLine(int64_t& A, int64_t& B, int64_t& C) const {
  A = int64_t(a.y) - b.y;
  B = int64_t(b.x) - a.x;
  // Below the limit each product stays under 2^59, so C and the sums built on it are exact.
  if (Small(a) && Small(b))
    C = (int64_t(b.y) - a.y) * a.x - (int64_t(b.x) - a.x) * a.y;
  else
    C = static_cast<int64_t>(((long double)b.y - a.y) * a.x - ((long double)b.x - a.x) * a.y);
}

void DSection::CalcLine(int& A, int& B, int& C) const {
  // Unsigned arithmetic wraps like the 32-bit forms, without undefined overflow.
  uint32_t ax = a.x, ay = a.y, bx = b.x, by = b.y;
  A = Wrap(ay - by);
  B = Wrap(bx - ax);
  C = Wrap((by - ay) * ax - (bx - ax) * ay);
}

// True when both ends of s lie strictly on the same side of this line. An end on the line gives
// zero, so a mere touch is not one-sided.
bool DSection::IsOneSideLine(const DSection& s) const {
  if (!(Small(a) && Small(b) && Small(s.a) && Small(s.b))) {
    long double va = LineValue(*this, s.a), vb = LineValue(*this, s.b);
    return (va < 0 && vb < 0) || (va > 0 && vb > 0);
  }
  int64_t A, B, C;
  CalcLine(A, B, C);
  int64_t va = A * s.a.x + B * s.a.y + C, vb = A * s.b.x + B * s.b.y + C;
  return (va < 0 && vb < 0) || (va > 0 && vb > 0);
}

// Both tests are needed: a section can cross the line of the other one beyond its ends.
bool DSection::IsIntersect(const DSection& s) const { return !IsOneSideLine(s) && !s.IsOneSideLine(*this); }

double DSection::LineDistance(DPoint p) const {
  // A section of a single point has no line and would divide by zero. Otherwise the distance is to
  // the endless line: from (50, 4) to the section (0, 0) to (10, 0) it is 40 / 10, that is 4.
  if (a == b) return a.GetDistance(p);
  if (!(Small(a) && Small(b) && Small(p))) {
    long double A = (long double)a.y - b.y, B = (long double)b.x - a.x;
    return static_cast<double>(std::fabs(LineValue(*this, p)) / std::sqrt(A * A + B * B));
  }
  int64_t A, B, C;
  CalcLine(A, B, C);
  int64_t d = A * p.x + B * p.y + C;
  double n = static_cast<double>(A * A + B * B);
  return std::fabs(static_cast<double>(d)) / std::sqrt(n);
}

DPoint DSection::GetLineNearest(DPoint p) const {
  // Keeps n from being zero below. The foot of the perpendicular may lie beyond the ends: (50, 4)
  // on the line through (0, 0) and (10, 0) gives (50, 0).
  if (a == b) return a;
  if (!(Small(a) && Small(b) && Small(p))) {
    long double A = (long double)a.y - b.y, B = (long double)b.x - a.x;
    long double d = LineValue(*this, p), n = A * A + B * B;
    return DPoint(DTrunc(static_cast<double>(p.x - A * d / n)), DTrunc(static_cast<double>(p.y - B * d / n)));
  }
  int64_t A, B, C;
  CalcLine(A, B, C);
  int64_t d = A * p.x + B * p.y + C, n = A * A + B * B;
  // The product of a coefficient and d can exceed 64 bits even for small coordinates, hence
  // MulDiv.
  return DPoint(Wrap(p.x - MulDiv(A, d, n)), Wrap(p.y - MulDiv(B, d, n)));
}

bool DSection::IsIntersect(const DCircle& c) const {
  // The test is for the circumference: one end inside means a crossing, both inside mean none, and
  // with both outside the foot of the perpendicular has to fall on the section and within the
  // radius.
  bool inA = c.IsPointInside(a), inB = c.IsPointInside(b);
  if (inA != inB) return true;
  if (inA) return false;
  DPoint f = GetLineNearest(c.center);
  if (f == c.center) {
    // The centre lies on the line (to the unit), so the test line through centre
    // and foot has no direction: take the perpendicular through the centre.
    int64_t ux = int64_t(b.x) - a.x, uy = int64_t(b.y) - a.y;
    // The ends are projected on the section's direction as seen from the centre; equal signs put
    // the centre beyond one end. For (5, 0) to (9, 0) and centre (0, 0) they are 20 and 36, so
    // there is no crossing.
    long double ta = (long double)(int64_t(a.x) - c.center.x) * ux + (long double)(int64_t(a.y) - c.center.y) * uy;
    long double tb = (long double)(int64_t(b.x) - c.center.x) * ux + (long double)(int64_t(b.y) - c.center.y) * uy;
    if ((ta < 0 && tb < 0) || (ta > 0 && tb > 0)) return false;
  } else if (DSection(c.center, f).IsOneSideLine(*this)) {
    // Both ends are on one side of the perpendicular, so its foot falls beyond the section.
    return false;
  }
  return LineDistance(c.center) <= c.radius;
}

bool DSection::IsIntersect(const DRect& r) const {
  // The four sides are tested, so a section lying strictly inside the rectangle does not intersect
  // it.
  return IsIntersect(DSection(r.LeftTop(), r.LeftBottom())) || IsIntersect(DSection(r.LeftTop(), r.RightTop())) ||
         IsIntersect(DSection(r.LeftBottom(), r.RightBottom())) || IsIntersect(DSection(r.RightTop(), r.RightBottom()));
}

bool DSection::IsSectionContinue(const DSection& s) const {
  // The strict comparisons ask for more than a shared end: 0 to 10 with 5 to 20 passes, 0 to 10
  // with 10 to 20 does not.
  if (a.y == b.y && s.a.y == s.b.y)
    return Min64(a.x, b.x) < Max64(s.a.x, s.b.x) && Min64(s.a.x, s.b.x) < Max64(a.x, b.x);
  if (a.x == b.x && s.a.x == s.b.x)
    return Min64(a.y, b.y) < Max64(s.a.y, s.b.y) && Min64(s.a.y, s.b.y) < Max64(a.y, b.y);
  return false;
}

// ---- free functions

DAngle GetAxisAngle(DPoint from, DPoint to) {
  int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
  // The larger difference picks the axis. A tie goes to the vertical, and coinciding points give
  // 270000.
  if (Abs64(dx) > Abs64(dy)) return DAngle(dx > 0 ? 0 : 180000);
  return DAngle(dy > 0 ? 90000 : 270000);
}

DPoint OrthoPoint(DPoint from, DPoint to) {
  int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
  // Keeps the larger of the two moves: from (0, 0), the target (10, 4) gives (10, 0), and the tie
  // (5, 5) gives (0, 5).
  if (Abs64(dy) < Abs64(dx)) return DPoint(to.x, from.y);
  return DPoint(from.x, to.y);
}

DPoint DiagPoint(DPoint from, DPoint to) {
  int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
  // The shorter move is used on both axes, each with its own sign: from (0, 0) to (10, -4) gives
  // (4, -4). A target already on an axis is returned as it is.
  int64_t m = Min64(Abs64(dx), Abs64(dy));
  if (m == 0) return to;
  return DPoint(Wrap(from.x + (dx > 0 ? m : -m)), Wrap(from.y + (dy > 0 ? m : -m)));
}

DPoint ConstrainPoint(DPoint from, DPoint to, int mode) {
  if (mode == 0) return OrthoPoint(from, to);
  if (mode == 1) return DiagPoint(from, to);
  // Modes other than 0 and 1 leave the target free.
  return to;
}

DPoint PointAtRadius(DPoint centre, DPoint onRadius, DPoint toward) {
  double r = centre.GetDistance(onRadius);
  // Starts at angle 0 on the circle through onRadius and is then turned toward the target; a
  // target on the centre has angle 0, so the point stays there.
  DPoint q(DTrunc(centre.x + r), centre.y);
  q.Rotate(centre, toward.GetAngle(centre));
  return q;
}

int IntDistance(DPoint a, DPoint b) { return DTrunc(a.GetDistance(b)); }

// Clamps p to the section's range. A slanted section returns false and leaves out untouched, so
// the result must be checked first; a single point is handled as a vertical section.
bool NearestOnAxisSection(DPoint p, DPoint a, DPoint b, DPoint& out) {
  if (a.x == b.x) {
    int lo = a.y < b.y ? a.y : b.y, hi = a.y < b.y ? b.y : a.y;
    out = DPoint(a.x, p.y < lo ? lo : p.y > hi ? hi : p.y);
    return true;
  }
  if (a.y == b.y) {
    int lo = a.x < b.x ? a.x : b.x, hi = a.x < b.x ? b.x : a.x;
    out = DPoint(p.x < lo ? lo : p.x > hi ? hi : p.x, a.y);
    return true;
  }
  return false;
}

bool RayCrossesEdge(int y, int lo, int hi, DPoint p, DPoint q, bool parity) {
  if ((p.y < y && q.y < y) || (p.y > y && q.y > y)) return false;
  if (p.y == y) {
    if (p.x < lo || p.x > hi) return false;
    if (q.y < y) return parity;
    if (q.y > y) return !parity;
    return false;
  }
  // An edge that ends on the ray is left to the edge that starts at that corner, so one corner is
  // not counted twice.
  if (q.y == y) return false;
  // The ends lie strictly on opposite sides of the ray here, so the divisor is not zero. For (0,
  // 0) to (10, 4) and y 2, k is 2.5, m is 0 and the crossing is at 5.
  double k = (static_cast<double>(q.x) - p.x) / (static_cast<double>(q.y) - p.y);
  double m = q.x - q.y * k;
  int64_t x = DTrunc(y * k + m);
  return lo <= x && x <= hi;
}

bool IsPointInPolygon(const NCommon::NVector<DPoint>& vertices, const DRect& overRect, DPoint p) {
  // overRect must cover all the vertices: it rejects points early and also sets how far the ray
  // reaches, one unit past its right edge.
  if (!overRect.IsPointInside(p)) return false;
  int n = vertices.Count();
  int hi = Wrap(int64_t(overRect.x2) + 1);
  int count = 0;
  for (int i = 0; i < n; ++i) {
    // After the last vertex the index returns to 0, so the closing side is tested as well.
    DPoint a = vertices[i], b = vertices[i + 1 < n ? i + 1 : 0];
    if (RayCrossesEdge(p.y, p.x, hi, a, b, (count & 1) != 0)) ++count;
  }
  return (count & 1) != 0;
}
