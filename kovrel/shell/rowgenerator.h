// Standard value series of IEC 60063 (E3 to E192) and their enumeration decade
// by decade.
#ifndef KOVREL_ROWGENERATOR_H
#define KOVREL_ROWGENERATOR_H

#include "NVector.h"
#include "kovdef.h"

// One series: its mask bit, name (also the tab title) and values in 1 to 10.
struct RowSeries {
  int bit;
  const char* name;
  const double* values;
  int count;
};
enum { rowSeriesCount = 7, rowDecadeCount = 25 };
// E3, E6, E12, E24, E48, E96, E192: bits 1 to 64.
KOV_EXPORT extern const RowSeries rowSeries[rowSeriesCount];
// 1e12, 1e11, ..., 1, 0.1, ..., 1e-12.
KOV_EXPORT extern const double rowDecades[rowDecadeCount];

// The series of a mask bit, or of a value count (6 for E6); null for none.
KOV_EXPORT const RowSeries* FindRowSeries(int bit);
KOV_EXPORT const RowSeries* FindRowSeriesBySize(int count);

class KOV_EXPORT RowGenerator {
 public:
  // The first value of the series, times factor; an unknown bit throws.
  RowGenerator(int series, double factor);

  double Value() const { return *current * factor; }
  // The next series value; after the last the next decade starts.
  void Next();

  const double* begin;
  const double* end;
  const double* current;
  double factor;
};

// Bounds are compared with this relative slack: 4.7 * 0.1 lies above 0.47 in doubles.
constexpr double rowSlack = 1e-9;

// The first decade factor, from 1e12 down, that lo / factor >= 1 holds for; 0 for none.
KOV_EXPORT double RowDecade(double lo);
// The values of the series from lo to hi, bounds included, into values (emptied first).
// Nothing for a bound that is not finite or a lo below 1e-12.
KOV_EXPORT void RowValues(NCommon::NVector<double>& values, int series, double lo, double hi);

#endif
