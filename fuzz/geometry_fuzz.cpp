// Plane geometry on arbitrary coordinates (as a hostile file may hold them): no
// operation may overflow, divide by zero or read outside its data.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dgeometry.h"
#include "dprop.h"

namespace {
// Hands out the input as 32-bit integers, n counting the bytes left. Past the end it gives 0, so a
// short input still fills every value: 6 bytes make one full integer, one with two bytes set, then
// zeros.
struct Reader {
  const uint8_t* p;
  size_t n;
  int32_t Int() {
    int32_t v = 0;
    size_t k = n < 4 ? n : 4;
    std::memcpy(&v, p, k);
    p += k;
    n -= k;
    return v;
  }
  DPoint Point() {
    // x is read in its own statement because the order in which call arguments are evaluated is
    // unspecified.
    int32_t x = Int();
    return DPoint(x, Int());
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  Reader r{data, size};
  // From here to radius, 11 integers take the first 44 bytes; the rest feeds the polygon.
  DPoint a = r.Point(), b = r.Point(), c = r.Point(), d = r.Point();
  DAngle an(r.Int());
  int mode = r.Int(), radius = r.Int();
  // Results are summed unsigned: the harness itself must not overflow.
  volatile uint32_t sink = 0;
  auto Eat = [&](long long v) { sink = sink + static_cast<uint32_t>(v); };
  // Casting a NaN or an out-of-range double to an integer is undefined, so those become 0; NaN
  // fails both comparisons.
  auto Whole = [](double v) { return v > -1e18 && v < 1e18 ? static_cast<long long>(v) : 0LL; };
  DPoint q = a;
  q.Rotate(b, an);
  q.Mirror(c, d);
  q.Mirror(b);
  Eat(q.GetAngle(a).value);
  Eat(a.IsOnArc(b, c, d));
  Eat(a.IsOnSection(b, c));
  Eat(a.IsOnCircle(b, radius));
  Eat(a.ConvertImplement(b, c, an, mode & 1).x);
  Eat(a.UnConvertImplement(b, c, an, mode & 2).y);
  Eat(a.GetMiddle(b).x);
  Eat((a + b).y);
  Eat((a - b).x);
  Eat(DAngle(an + DAngle(mode)).value);
  an += mode;
  Eat(Whole(an.Sweep(DAngle(radius))));
  Eat(an.Complement().value);
  DRect rect(a, b), other(c, d);
  rect.Norm();
  Eat(rect.IsAccross(c, d));
  Eat(rect.IsAccross(other));
  Eat(rect.Width());
  Eat(rect.High());
  Eat(rect.Center().x);
  DCircle circle(c, radius);
  Eat(rect.IsCircleInside(circle));
  Eat(circle.IsRectInside(rect));
  Eat(circle.IsCircleInside(DCircle(d, mode)));
  Eat(circle.OverRect().x1);
  other.Grow(rect);
  other.Rotate(a, an);
  other.Mirror(b);
  other.Intersect(rect);
  DSection s(a, b), t(c, d);
  int A, B, C;
  s.CalcLine(A, B, C);
  Eat(A);
  Eat(B);
  Eat(C);
  Eat(s.IsIntersect(t));
  Eat(s.IsIntersect(circle));
  Eat(s.IsIntersect(rect));
  Eat(s.IsSectionContinue(t));
  Eat(Whole(s.LineDistance(c)));
  Eat(s.GetLineNearest(d).x);
  Eat(GetAxisAngle(a, b).value);
  Eat(ConstrainPoint(a, b, mode).x);
  Eat(PointAtRadius(a, b, c).y);
  Eat(IntDistance(c, d));
  DPoint out;
  Eat(NearestOnAxisSection(a, b, c, out));
  // Whole points only, at most 64: a 60-byte input leaves 16 bytes, so two vertices, and one under
  // 52 leaves the polygon empty.
  NCommon::NVector<DPoint> poly;
  while (r.n >= 8 && poly.Count() < 64) poly.Add(r.Point());
  DRect over = DRect::UnionStart();
  for (const DPoint& p : poly) over.Grow(p);
  Eat(IsPointInPolygon(poly, over, a));
  // Here the rectangle is unrelated to the polygon's own bounds.
  Eat(IsPointInPolygon(poly, rect, c));
  DTextProp text;
  text.height = radius;
  text.angle = an;
  // The masks keep both alignments within 0 to 3 even for a negative mode; mode 22 gives 2 and 1.
  text.hAlign = mode & 3;
  text.vAlign = (mode >> 2) & 3;
  text.position = d;
  DRect tr;
  text.CalcOverRect("ABC'", &tr, mode & 16);
  Eat(tr.x1);
  (void)sink;
  return 0;
}
