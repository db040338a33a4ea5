/*
 * Computes the geometry of each package and draws it through the creator. The first left-hand or
 * upper pad normally sits at the origin, and further pads go down in negative y. Pads refer to
 * pinRows by index, so the row count decides how many the row templates draw, while the two-pin
 * templates need at least two rows. Sums are made in 64 bits and narrowed by I.
 */
#include "packagetemplates.h"

#include "packagecreator.h"
#include "pinrows.h"

namespace {

// Coordinates reckoned wide and kept as int32 (a nonsense size wraps, never traps).
int I(int64_t v) { return static_cast<int>(static_cast<uint32_t>(v)); }

// The body is centred between the pads: with a = 10000 and body = 6000 each lead is 2000 long,
// drawn from 0 to 2000 and from 8000 to 10000.
void TwoLeads(PackageCreator& creator, int a, int body) {
  const int lead = I((int64_t(a) - body) / 2);
  creator.AddLine(0, 0, lead, 0);
  creator.AddLine(I(int64_t(a) - lead), 0, a, 0);
}

void TwoPads(PackageCreator& creator, int a) {
  creator.AddPin(0, 0, 0, PackageCreator::bodyRight);
  creator.AddPin(a, 0, 1, PackageCreator::bodyLeft);
}

}  // namespace

void BuildRectTwoPin(PackageCreator& creator, const TemplateFields& f) {
  TwoLeads(creator, f.a, f.b);
  const int lead = I((int64_t(f.a) - f.b) / 2);
  creator.AddRect(lead, I(-(int64_t(f.c) / 2)), I(int64_t(f.a) - lead), f.c / 2);
  TwoPads(creator, f.a);
}

// Adds only the leads, which end at the circle's diameter d; the circle and pads come from
// BuildRoundLeads.
void BuildRoundTwoPin(PackageCreator& creator, const TemplateFields& f) {
  TwoLeads(creator, f.a, f.d);
  BuildRoundLeads(creator, f);
}

void BuildRoundLeads(PackageCreator& creator, const TemplateFields& f) {
  creator.AddCircle(f.a / 2, 0, f.d / 2);
  TwoPads(creator, f.a);
}

void BuildDualRow(PackageCreator& creator, const TemplateFields& f) {
  // With an odd count the right side gets the extra pad: 7 rows give 3 on the left and 4 on the
  // right.
  const int n = pinRows.Count(), half = n / 2;
  const int lead = I((int64_t(f.b) - f.a) / 2), inner = I(int64_t(f.b) - lead);
  for (int row = 0; row < half; ++row) {
    const int y = I(-int64_t(row) * f.c);
    creator.AddLine(0, y, lead, y);
    creator.AddPin(0, y, row, PackageCreator::bodyRight);
  }
  // Runs backwards so that numbering goes down the left side and up the right: with 14 rows, row
  // 13 is at the top right and row 7 at the bottom right.
  for (int row = n - 1, i = 0; row >= half; --row, ++i) {
    const int y = I(-int64_t(i) * f.c);
    creator.AddLine(inner, y, f.b, y);
    creator.AddPin(f.b, y, row, PackageCreator::bodyLeft);
  }
  // The y of the lowest pad on the right, the longer side; the body is centred on half of it with
  // height d.
  const int64_t low = -(int64_t(n) - half - 1) * f.c;
  creator.AddRect(lead, I((low + f.d) / 2), inner, I((low - f.d) / 2));
}

void BuildSingleRow(PackageCreator& creator, const TemplateFields& f) {
  const int n = pinRows.Count();
  for (int row = 0; row < n; ++row) creator.AddPin(0, I(-int64_t(row) * f.c), row, PackageCreator::bodyRight);
  // With 7 pads at pitch 2500 the last lies at -15000, so a body of height 17500 spans 1250 to
  // -16250.
  const int64_t low = -(int64_t(n) - 1) * f.c;
  creator.AddRect(I(-(int64_t(f.a) / 2)), I((low + f.d) / 2), f.a / 2, I((low - f.d) / 2));
}

bool QuadFits(const TemplateFields& f) {
  const int n = pinRows.Count();
  if (n == 0 || f.k < 0 || f.k >= n) return false;
  // Added in 64 bits, so huge h and v can't wrap to a small sum; the limit also makes the casts to
  // int in BuildQuad exact.
  return 2 * (int64_t(f.h) + f.v) <= maxTemplatePins;
}

bool BuildQuad(PackageCreator& creator, const TemplateFields& f) {
  if (!QuadFits(f)) return false;
  const int n = pinRows.Count();
  const int h = static_cast<int>(f.h), v = static_cast<int>(f.v);
  const int64_t c = f.c;
  int k = f.k;
  auto pin = [&](int x, int y, int direction) {
    creator.AddPin(x, y, k, direction);
    // After the last row it goes on with row 0, so numbering can start in the middle of a side;
    // with more pads than rows, rows are used again.
    k = k + 1 == n ? 0 : k + 1;
  };
  // Centres the pads on each side. With a = d = 1000, pitch 80 and 11 pads a side, x0 and t are
  // 100 and yb is -900, so the top and bottom pads lie 1000 apart.
  const int x0 = I((int64_t(f.a) - h * c + c) / 2), t = I((int64_t(f.d) - v * c + c) / 2);
  const int yb = I(-(int64_t(f.d) - t));
  // The four loops go round counterclockwise: down the left, rightwards along the bottom, up the
  // right and leftwards along the top. Their order fixes which row each pad gets.
  for (int i = 0; i < v; ++i) {
    const int y = I(-i * c);
    creator.AddLine(0, y, f.b, y);
    pin(0, y, PackageCreator::bodyRight);
  }
  for (int i = 0; i < h; ++i) {
    const int x = I(x0 + i * c);
    creator.AddLine(x, yb, x, I(int64_t(yb) + f.b));
    pin(x, yb, PackageCreator::bodyUp);
  }
  for (int i = v - 1; i >= 0; --i) {
    const int y = I(-i * c);
    creator.AddLine(f.a, y, I(int64_t(f.a) - f.b), y);
    pin(f.a, y, PackageCreator::bodyLeft);
  }
  for (int i = h - 1; i >= 0; --i) {
    const int x = I(x0 + i * c);
    creator.AddLine(x, t, x, I(int64_t(t) - f.b));
    pin(x, t, PackageCreator::bodyDown);
  }
  creator.AddRect(f.b, I(int64_t(t) - f.b), I(int64_t(f.a) - f.b), I(int64_t(yb) + f.b));
  return true;
}
