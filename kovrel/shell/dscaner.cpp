// Value-range scanners and their generators.
#include "dscaner.h"

#include <cmath>
#include <cstring>

#include "rowgenerator.h"

using NCommon::NTextParser;

namespace {

double* Cell(void* record, int offset) { return reinterpret_cast<double*>(static_cast<char*>(record) + offset); }

// E in either alphabet: Latin, or Cyrillic in Windows-1251.
bool IsSeriesMark(char c) { return c == 'E' || c == 'e' || c == '\xC5' || c == '\xE5'; }

// Consumes one character after optional spaces; true when it is c.
bool Expect(NTextParser& p, char c) {
  p.SkipSpaces();
  return p.stream->Get() == c;
}

// A bound a little inside the range: series values are products in doubles.
double Below(double v) { return v - std::fabs(v) * rowSlack; }

}  // namespace

bool ReadSpecValue(NTextParser& parser, double* value, const char* unit) {
  double v = 0;
  if (!parser.ReadDouble(&v)) return false;
  if (value) *value = v;
  parser.SkipSpaces();
  if (!parser.IsLetter()) return true;
  NCommon::NString word;
  parser.ReadWord(word);
  const char* w = word.Text();
  if (!unit) unit = "";
  double factor = 0;
  if (*unit) {
    const char* at = std::strstr(w, unit);
    if (at == w) return true;
    if (at) {
      factor = NCommon::SIPrefixFactor(w, static_cast<int>(at - w));
      if (factor == 0) return false;
    }
  }
  if (factor == 0) factor = NCommon::SIPrefixFactor(w, static_cast<int>(std::strlen(w)));
  if (factor == 0) return *unit == 0;
  if (value) *value = v * factor;
  return true;
}

void DScaner::Put(double* target, double v) { std::memcpy(target, &v, sizeof v); }

double DScaner::Get(const double* target) {
  double v;
  std::memcpy(&v, target, sizeof v);
  return v;
}

// ------------------------------------------------------------------ DSFloat

DSFloat::DSFloat(void* record, int offset, DScaner* next) : DScaner(next), target(Cell(record, offset)) {}

bool DSFloat::Scan(NTextParser& parser) {
  parser.SkipSpaces();
  double v = Get(target);
  bool read = parser.ReadDouble(&v);
  Put(target, v);
  return read && Expect(parser, ';');
}

// ------------------------------------------------------------------- DSPhis

DSPhis::DSPhis(void* record, int offset, const char* unit, DScaner* next)
    : DScaner(next), target(Cell(record, offset)), unit(unit) {}

bool DSPhis::Scan(NTextParser& parser) {
  parser.SkipSpaces();
  // A number before a wrong unit is kept, as the parser keeps it.
  double v = Get(target);
  bool read = ReadSpecValue(parser, &v, unit);
  Put(target, v);
  return read && Expect(parser, ';');
}

// ----------------------------------------------------------- DSPhisInterval

DSPhisInterval::DSPhisInterval(void* record, int offset, const char* unit, DScaner* next)
    : DScaner(next), target(Cell(record, offset)), lo(0), hi(0), series(0), remaining(0), nextEntry(nullptr), step(1),
      decade(1), unit(unit) {}

bool DSPhisInterval::Scan(NTextParser& parser) {
  if (!ReadSpecValue(parser, &lo, unit) || !Expect(parser, ':')) return false;
  if (!ReadSpecValue(parser, &hi, unit) || !Expect(parser, '!')) return false;
  parser.SkipSpaces();
  if (IsSeriesMark(parser.stream->Peek())) {
    parser.stream->Get();
    if (!parser.ReadInt(&series, 10)) return false;
    step = 1;
  } else {
    if (!ReadSpecValue(parser, &step, unit)) return false;
    if (step == 0) step = 1;
    series = 0;
    // Going down (or not at all) would never reach the upper bound.
    if (!(step > 0) || !std::isfinite(step)) return false;
  }
  if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
  return Expect(parser, ';');
}

void DSPhisInterval::GenerInit() {
  nextEntry = nullptr;
  remaining = 0;
  if (series == 0) {
    Put(target, lo);
    return;
  }
  const RowSeries* s = series == 3 ? nullptr : FindRowSeriesBySize(series);
  if (!s) throw NCommon::NError(0, "DSPhisInterval::GenerInit: Неизвестный ряд");
  Put(target, lo);
  // No decade lies below zero: such a range has no series values.
  if (!(lo > 0) || !std::isfinite(lo)) return;
  decade = 1e8;
  while (decade >= lo && decade > 0) decade /= 10;
  // Below the smallest doubles the decade vanishes, and with it every value.
  if (!(decade > 0)) return;
  Put(target, decade);
  nextEntry = s->values + 1;
  remaining = s->count - 1;
  double from = Below(lo);
  while (Get(target) < from && nextEntry) Step();
}

void DSPhisInterval::Step() {
  if (series == 0) {
    double v = Get(target) + step;
    // A step lost in the rounding of a large value would repeat it for ever.
    if (!(v > Get(target))) {
      Put(target, hi);
      return;
    }
    Put(target, v);
    return;
  }
  if (remaining <= 0) {
    const RowSeries* s = FindRowSeriesBySize(series);
    decade *= 10;
    nextEntry = s->values;
    remaining = s->count;
  }
  double v = *nextEntry++ * decade;
  --remaining;
  if (!std::isfinite(v)) nextEntry = nullptr;
  Put(target, v);
}

bool DSPhisInterval::Gener() {
  if (series != 0 && !nextEntry) return false;
  double top = Below(hi);
  if (Get(target) >= top) return false;
  Step();
  return Get(target) < top;
}

// ---------------------------------------------------------------- DSStrList

DSStrList::DSStrList(void* record, int offset, int maxLength, DScaner* next)
    : DScaner(next), items(5, 5), target(static_cast<char*>(record) + offset), maxLength(maxLength), position(0) {}

bool DSStrList::Scan(NTextParser& parser) {
  parser.SkipSpaces();
  NCommon::NTextStream& in = *parser.stream;
  if (in.Eof() || in.Peek() == ';') return true;
  for (;;) {
    parser.SkipSpaces();
    char text[itemSize];
    int n = 0;
    while (n < itemSize - 1 && !in.Eof() && in.Peek() != '|' && in.Peek() != ';') text[n++] = in.Get();
    text[n] = 0;
    items.Add(NCommon::NConstString<itemSize>(text));
    bool stop = in.Eof() || in.Peek() == '|' || in.Peek() == ';';
    if (n == itemSize - 1 && !stop) continue;  // a long item goes on as the next one
    if (in.Peek() != '|') break;
    in.Get();
  }
  return true;
}

void DSStrList::Copy(int i) {
  // The target holds maxLength bytes, the terminator included.
  if (maxLength <= 0) return;
  const char* s = items[i].Text();
  int n = static_cast<int>(std::strlen(s));
  if (n > maxLength - 1) n = maxLength - 1;
  std::memcpy(target, s, n);
  target[n] = 0;
}

void DSStrList::GenerInit() {
  position = 0;
  if (items.Count() == 0) return;
  Copy(0);
  position = 1;
}

bool DSStrList::Gener() {
  if (position >= items.Count()) return false;
  Copy(position++);
  return true;
}
