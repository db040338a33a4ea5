// Plane geometry on arbitrary coordinates (as a hostile file may hold them): no
// operation may overflow, divide by zero or read outside its data.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dgeometry.h"
#include "dprop.h"

namespace {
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
  DPoint Point() { int32_t x = Int(); return DPoint(x, Int()); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  Reader r{data, size};
  DPoint a = r.Point(), b = r.Point(), c = r.Point(), d = r.Point();
  DAngle an(r.Int());
  int mode = r.Int(), radius = r.Int();
  volatile int sink = 0;
  DPoint q = a;
  q.Rotate(b, an);
  q.Mirror(c, d);
  q.Mirror(b);
  sink += q.GetAngle(a).value + a.IsOnArc(b, c, d) + a.IsOnSection(b, c) + a.IsOnCircle(b, radius);
  sink += a.ConvertImplement(b, c, an, mode & 1).x + a.UnConvertImplement(b, c, an, mode & 2).y;
  sink += a.GetMiddle(b).x + (a + b).y + (a - b).x + DAngle(an + DAngle(mode)).value;
  an += mode;
  sink += static_cast<int>(an.Sweep(DAngle(radius))) + an.Complement().value;
  DRect rect(a, b), other(c, d);
  rect.Norm();
  sink += rect.IsAccross(c, d) + rect.IsAccross(other) + rect.Width() + rect.High() + rect.Center().x;
  DCircle circle(c, radius);
  sink += rect.IsCircleInside(circle) + circle.IsRectInside(rect) + circle.IsCircleInside(DCircle(d, mode));
  sink += circle.OverRect().x1;
  other.Grow(rect);
  other.Rotate(a, an);
  other.Mirror(b);
  other.Intersect(rect);
  DSection s(a, b), t(c, d);
  int A, B, C;
  s.CalcLine(A, B, C);
  sink += A + B + C + s.IsIntersect(t) + s.IsIntersect(circle) + s.IsIntersect(rect) + s.IsSectionContinue(t);
  sink += static_cast<int>(s.LineDistance(c)) + s.GetLineNearest(d).x;
  sink += GetAxisAngle(a, b).value + ConstrainPoint(a, b, mode).x + PointAtRadius(a, b, c).y + IntDistance(c, d);
  DPoint out;
  sink += NearestOnAxisSection(a, b, c, out);
  NCommon::NVector<DPoint> poly;
  while (r.n >= 8 && poly.Count() < 64) poly.Add(r.Point());
  DRect over = DRect::UnionStart();
  for (const DPoint& p : poly) over.Grow(p);
  sink += IsPointInPolygon(poly, over, a) + IsPointInPolygon(poly, rect, c);
  DTextProp text;
  text.height = radius;
  text.angle = an;
  text.hAlign = mode & 3;
  text.vAlign = (mode >> 2) & 3;
  text.position = d;
  DRect tr;
  text.CalcOverRect("ABC'", &tr, mode & 16);
  sink += tr.x1;
  (void)sink;
  return 0;
}
