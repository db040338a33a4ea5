/*
 * Converts between stored property values and what the bars' controls display. The Show and Entry
 * functions go from value to control, and the Read and Of functions go back, returning false and
 * leaving the output untouched when nothing should be written. Two histories, shared by the whole
 * program, collect entered widths and net names.
 */
#include "dpropvalue.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>

namespace DPropValue {

double UnitFactor(double answer) { return answer < 1.0 ? 1.0 : answer; }

std::string FormatNumber(double v) {
  if (v < 0) return "-";
  char buf[64];
  // %g keeps six significant digits, so 1234567 shows as 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%-g", v);
  for (char* p = buf; *p; ++p)
    if (*p == ',') *p = '.';
  return buf;
}

double ParseNumber(const char* text) {
  std::string s = text ? text : "";
  size_t comma = s.find(',');
  // Only the first comma is replaced: "1,5" reads 1.5, while "1,2,5" becomes "1.2,5" and reads
  // 1.2.
  if (comma != std::string::npos) s[comma] = '.';
  std::istringstream in(s);
  // The classic locale fixes the point as decimal separator whatever the program's locale is.
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  return in.fail() || !std::isfinite(v) ? 0.0 : v;
}

bool ShowsDash(const char* text) {
  if (!text) return false;
  while (*text == ' ') ++text;
  if (*text++ != '-') return false;
  while (*text == ' ') ++text;
  return *text == 0;
}

int SaturatingTrunc(double v) {
  // NaN fails both comparisons below, and converting it or an out-of-range double to int is
  // undefined, so these checks come before the cast.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(v);
}

std::string ShowLength(int stored, double factor) {
  if (stored < 0) return "-";
  return FormatNumber(stored / UnitFactor(factor));
}

bool ReadLength(const char* text, double factor, int* stored) {
  if (ShowsDash(text)) return false;
  // With factor 100, "1.5" gives 150 and "1.239" gives 123, because the fraction is cut and not
  // rounded.
  int v = SaturatingTrunc(ParseNumber(text) * UnitFactor(factor));
  // A typed value that lands on a marker would later read as unset or mixed: "-0.01" with factor
  // 100 gives -1.
  if (v == notSet || v == mixed) return false;
  *stored = v;
  return true;
}

bool ReadCount(const char* text, int* value) {
  if (ShowsDash(text)) return false;
  int v = SaturatingTrunc(ParseNumber(text));
  if (v < 0) return false;
  *value = v;
  return true;
}

double SpinUp(const char* text, double step) {
  double v = ParseNumber(text) + step;
  // Only the upper bound needs a check when stepping up; SpinDown checks the lower one, so "1"
  // less 1 gives 0.001.
  return v > maxLength ? maxLength : v;
}

double SpinDown(const char* text, double step) {
  double v = ParseNumber(text) - step;
  return v < minLength ? minLength : v;
}

// Angles are in thousandths of a degree: 270000 gives button 3, and 135000 falls to button 1 by
// integer division.
int AngleButton(int angle) { return angle < 0 ? -1 : angle / 90000; }
int AngleOf(int button) { return button * 90000; }

int PinTypeEntry(int type) { return type < 0 || type >= pinTypes ? 0 : type + 1; }

bool PinTypeOf(int entry, int* type) {
  if (entry < 1 || entry > pinTypes) return false;
  *type = entry - 1;
  return true;
}

// Entry 0 stands for no font, so with 5 entries fonts 0 to 3 map to 1 to 4, and font 4 shows entry
// 0.
int FontEntry(int font, int entries) { return font < 0 || font + 1 >= entries ? 0 : font + 1; }

bool FontOf(int entry, int* font) {
  if (entry < 1) return false;
  *font = entry - 1;
  return true;
}

void Toggle::Show(int value, bool exactlyOne) {
  known = value >= 0;
  // A value of 2 shows on under the "above 0" rule but off under exactlyOne.
  on = exactlyOne ? value == 1 : value > 0;
}

bool Toggle::Read(bool nowOn, bool touched, int* value) const {
  // Keeps an unset or mixed value from being overwritten with 0 just because the toggle shows off.
  if (!known && !touched) return false;
  *value = nowOn ? 1 : 0;
  return true;
}

int NextSideFilter(int filter) { return filter == 1 || filter == 2 ? filter + 1 : 1; }

const char* SideFilterLabel(int filter) {
  static const char* const labels[] = {"Нет", "Сверху", "Снизу", "С обоих"};
  return filter >= 0 && filter <= 3 ? labels[filter] : labels[0];
}

bool WidthHistory::Remember(double v) {
  for (double h : values)
    if (h == v) return false;
  values.push_back(v);
  return true;
}

WidthHistory& Widths() {
  // A function-local static is built on the first call, so callers do not depend on initialization
  // order between source files.
  static WidthHistory history;
  return history;
}

std::string CutNetName(const char* text) {
  std::string s = text ? text : "";
  return s.size() > netNameChars ? s.substr(0, netNameChars) : s;
}

bool NetNameHistory::Remember(const std::string& name) {
  for (const std::string& n : names)
    if (n == name) return false;
  names.push_back(name);
  return true;
}

NetNameHistory& NetNames() {
  static NetNameHistory history;
  return history;
}

}  // namespace DPropValue
