// Values with an SI prefix in Russian notation: "4.7 кОм", "2.2мкФ".
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NParse.h"

namespace NCommon {

// Reads and prints values with SI prefixes, using this one table in both directions. The rows must
// stay in rising order of factor, because PrefixFor walks down from the largest and takes the
// first that fits.
const NSIPrefix nsiPrefixes[siPrefixCount] = {
    {"п", 1e-12}, {"н", 1e-9}, {"мк", 1e-6}, {"м", 1e-3}, {" ", 1}, {"к", 1e3}, {"М", 1e6}, {"Г", 1e9}, {"Т", 1e12},
};

// Zero can mean "no such prefix" because no row has that factor. The length n is in bytes.
double SIPrefixFactor(const char* prefix, int n) {
  if (!prefix || n <= 0) return 0;
  for (const NSIPrefix& row : nsiPrefixes)
    if (static_cast<int>(std::strlen(row.prefix)) == n && std::memcmp(row.prefix, prefix, n) == 0) return row.factor;
  return 0;
}

// For "4.7 кОм" with unit "Ом", the number is 4.7 and the text between it and the unit is "к",
// giving 4700. An unknown prefix or absent unit leaves the number unscaled.
double ScanSIValue(const char* text, const char* unit) {
  if (!text) return 0;
  const char* p = text;
  while (HasCharClass(*p, ccSpace)) ++p;
  double number = std::atof(p);
  while (*p && std::strchr(".-+Ee0123456789", *p)) ++p;
  while (HasCharClass(*p, ccSpace)) ++p;
  double factor = 1;
  if (unit) {
    const char* at = std::strstr(p, unit);
    if (at) {
      int n = static_cast<int>(at - p);
      if (n == 1 || n == 2) {
        double f = SIPrefixFactor(p, n);
        if (f != 0) factor = f;
      }
    }
  }
  return number * factor;
}

namespace {

// Picks the largest factor not above value: 4700 gets 1e3 and prints as 4.7, 0.5 gets 1e-3 and
// prints as 500.
const NSIPrefix& PrefixFor(double value) {
  for (int i = siPrefixCount - 1; i >= 0; --i)
    if (nsiPrefixes[i].factor <= value) return nsiPrefixes[i];
  return nsiPrefixes[0];  // below 1e-12, zero, negative and NaN
}

}  // namespace

void PrintSIValue(char* buf, int size, const char* unit, double value) {
  if (!buf || size <= 0) return;
  const NSIPrefix& row = PrefixFor(value);
  std::snprintf(buf, static_cast<size_t>(size), "%g %s%s", value / row.factor, row.prefix, unit ? unit : "");
}

// No size is passed, so buf must have room for the number, a space, the prefix and the unit.
void PrintSIValue(char* buf, const char* unit, double value) {
  if (!buf) return;
  char number[40];
  const NSIPrefix& row = PrefixFor(value);
  std::snprintf(number, sizeof number, "%g ", value / row.factor);
  std::strcpy(buf, number);
  std::strcat(buf, row.prefix);
  if (unit) std::strcat(buf, unit);
}

}  // namespace NCommon
