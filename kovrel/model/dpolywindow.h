// DPolyWindow: a cut-out of a copper polygon, 33 bytes stored as it lies.
#ifndef KOVREL_MODEL_DPOLYWINDOW_H
#define KOVREL_MODEL_DPOLYWINDOW_H

#include <cstdint>

#include "dgeometry.h"
#include "kovdef.h"

#pragma pack(push, 1)
// Kind 0 circle {centre x, y, radius}, 1 rectangle {two opposite corners},
// 2 quadrilateral {four corners in order}; unused data stays 0.
struct KOV_EXPORT DPolyWindow {
  enum { wkCircle = 0, wkRect = 1, wkQuad = 2 };
  uint8_t kind;
  int32_t data[8];

  DPolyWindow() : kind(0), data{} {}
  static DPolyWindow Circle(DPoint centre, int radius);
  static DPolyWindow Rect(DPoint a, DPoint b);
  static DPolyWindow Quad(DPoint a, DPoint b, DPoint c, DPoint d);

  bool IsPointInside(DPoint p) const;
  // The other cut-out lies wholly inside this one; a quadrilateral holds nothing.
  bool IsInside(const DPolyWindow& other) const;
  // The same test: b inside a.
  static bool IsWindowInside(const DPolyWindow& a, const DPolyWindow& b) { return a.IsInside(b); }

  DPoint Corner(int i) const { return DPoint(data[2 * i], data[2 * i + 1]); }
  DCircle GetCircle() const { return DCircle(Corner(0), data[2]); }
  // The normalised rectangle of the two corners.
  DRect GetRect() const;
};
#pragma pack(pop)
static_assert(sizeof(DPolyWindow) == 33, "stored cut-out record");

#endif
