// Plane geometry of the document model: integer world coordinates (y up) and
// angles in thousandths of a degree, counterclockwise from +x.
#ifndef KOVREL_MODEL_DGEOMETRY_H
#define KOVREL_MODEL_DGEOMETRY_H

#include <cstdint>
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "kovdef.h"

struct DCircle;
struct DRect;

// The value types are byte-aligned so that they can sit at any offset of a packed
// stored record (the property bundle holds points at odd offsets). Their fields
// cannot bind to int&: copy them out instead.

// Truncates toward zero, saturating at the int32 range (NaN gives 0).
KOV_EXPORT int DTrunc(double v);

// Angle in 0..359999; -1 (not set) and -2 (mixed) only as a bundle field.
// Byte-aligned so that it can sit at any offset of a packed record.
struct KOV_EXPORT __attribute__((packed)) DAngle {
  enum { full = 360000, notSet = -1, mixed = -2 };
  int32_t value;

  // Inline for an angle already in range: every text property and placement makes one.
  DAngle(int a = 0) : value(a >= 0 && a < full ? a : Wrap(a)) {}
  static int32_t Wrap(int a);
  static DAngle Raw(int v) {
    DAngle r;
    r.value = v;
    return r;
  }

  double Sweep(DAngle to) const;
  DAngle operator-(DAngle b) const;
  DAngle operator+(DAngle b) const;
  DAngle operator+=(int delta);
  void Append(DAngle a);
  DAngle Complement() const;
  bool IsReal() const { return value != notSet && value != mixed; }

  bool operator==(DAngle b) const { return value == b.value; }
  bool operator!=(DAngle b) const { return value != b.value; }
  bool operator<(DAngle b) const { return value < b.value; }
  bool operator<=(DAngle b) const { return value <= b.value; }
  bool operator>(DAngle b) const { return value > b.value; }
  bool operator>=(DAngle b) const { return value >= b.value; }
};
static_assert(sizeof(DAngle) == 4, "stored as int32");

struct KOV_EXPORT __attribute__((packed)) DPoint {
  int32_t x, y;

  DPoint() : x(0), y(0) {}
  DPoint(int x, int y) : x(x), y(y) {}

  DPoint operator+(DPoint b) const;
  DPoint operator-(DPoint b) const;
  bool operator==(DPoint b) const { return x == b.x && y == b.y; }
  bool operator!=(DPoint b) const { return !(*this == b); }

  DPoint GetMiddle(DPoint b) const;
  void Move(DPoint d);
  void Move(int dx, int dy) { Move(DPoint(dx, dy)); }
  void Mirror(DPoint c);
  void Mirror(DPoint a, DPoint b);
  void Rotate(DPoint c, DAngle a);
  double GetDistance(DPoint b) const;
  DAngle GetAngle(DPoint origin) const;
  bool IsOnCircle(DPoint centre, int r) const;
  bool IsOnArc(DPoint centre, DPoint start, DPoint end) const;
  bool IsLeftHigh(DPoint b) const;
  bool IsOnSection(DPoint a, DPoint b) const;
  DPoint ConvertImplement(DPoint origin, DPoint place, DAngle angle, bool mirror) const;
  DPoint UnConvertImplement(DPoint origin, DPoint place, DAngle angle, bool mirror) const;
};
static_assert(sizeof(DPoint) == 8, "stored as x, y");

struct KOV_EXPORT __attribute__((packed)) DRect {
  // The start of a union of rectangles: inverted, so the first Grow sets it.
  enum { unionStart = 1500000 };
  int32_t x1, y1, x2, y2;

  DRect() : x1(0), y1(0), x2(0), y2(0) {}
  DRect(int x1, int y1, int x2, int y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}
  DRect(DPoint a, DPoint b) : x1(a.x), y1(a.y), x2(b.x), y2(b.y) {}
  static DRect UnionStart() { return DRect(unionStart, unionStart, -unionStart, -unionStart); }

  bool operator==(const DRect& r) const { return x1 == r.x1 && y1 == r.y1 && x2 == r.x2 && y2 == r.y2; }
  bool operator!=(const DRect& r) const { return !(*this == r); }

  void Grow(DPoint p);
  void Grow(const DRect& r);
  void Move(DPoint d);
  void Mirror(DPoint c);
  void Rotate(DPoint c, DAngle a);
  DPoint LeftTop() const { return DPoint(x1, y2); }
  DPoint RightTop() const { return DPoint(x2, y2); }
  DPoint LeftBottom() const { return DPoint(x1, y1); }
  DPoint RightBottom() const { return DPoint(x2, y1); }
  DPoint Center() const;
  void Norm();
  bool IsPointInside(const DPoint p) const;
  int Width() const;
  int High() const;
  bool IsAccross(const DPoint a, const DPoint b) const;
  bool IsAccross(const DRect& r) const;
  void Intersect(const DRect& r);
  bool IsCircleInside(const DCircle& c) const;
  bool IsRectInside(const DRect& r) const;
};
static_assert(sizeof(DRect) == 16, "stored as x1, y1, x2, y2");

struct KOV_EXPORT __attribute__((packed)) DCircle {
  DPoint center;
  int32_t radius;

  DCircle() : radius(0) {}
  DCircle(DPoint c, int r) : center(c), radius(r) {}

  bool IsPointInside(DPoint p) const;
  bool IsRectInside(const DRect& r) const;
  bool IsCircleInside(const DCircle& c) const;
  DRect OverRect() const;
};
static_assert(sizeof(DCircle) == 12, "stored as centre, radius");

struct KOV_EXPORT __attribute__((packed)) DSection {
  DPoint a, b;

  DSection() {}
  DSection(DPoint a, DPoint b) : a(a), b(b) {}

  // The coefficients wrap to 32 bits here; the tests below use exact 64-bit ones.
  void CalcLine(int& A, int& B, int& C) const;
  void CalcLine(int64_t& A, int64_t& B, int64_t& C) const;
  bool IsOneSideLine(const DSection& s) const;
  bool IsIntersect(const DSection& s) const;
  double LineDistance(DPoint p) const;
  DPoint GetLineNearest(DPoint p) const;
  bool IsIntersect(const DCircle& c) const;
  bool IsIntersect(const DRect& r) const;
  bool IsSectionContinue(const DSection& s) const;
};
static_assert(sizeof(DSection) == 16, "stored as a, b");

KOV_EXPORT DAngle GetAxisAngle(DPoint from, DPoint to);
KOV_EXPORT DPoint OrthoPoint(DPoint from, DPoint to);
KOV_EXPORT DPoint DiagPoint(DPoint from, DPoint to);
// mode: 0 orthogonal, 1 45 degrees, anything else free.
KOV_EXPORT DPoint ConstrainPoint(DPoint from, DPoint to, int mode);
KOV_EXPORT DPoint PointAtRadius(DPoint centre, DPoint onRadius, DPoint toward);
KOV_EXPORT int IntDistance(DPoint a, DPoint b);
KOV_EXPORT bool NearestOnAxisSection(DPoint p, DPoint a, DPoint b, DPoint& out);
KOV_EXPORT bool RayCrossesEdge(int y, int lo, int hi, DPoint p, DPoint q, bool parity);
KOV_EXPORT bool IsPointInPolygon(const NCommon::NVector<DPoint>& vertices, const DRect& overRect, DPoint p);

#endif
