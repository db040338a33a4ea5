#include "pinrows.h"

#include <cstring>
#include <string>

NCommon::NVector<Pin> pinRows(40, 40);

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading digits as a number, held at INT32_MAX.
int64_t DigitsValue(const char*& s) {
  int64_t v = 0;
  for (; IsDigit(*s); ++s) v = v > INT32_MAX ? v : v * 10 + (*s - '0');
  return v > INT32_MAX ? INT32_MAX : v;
}

// The text as a decimal integer after blanks and a sign, 0 for none, held in int32.
int32_t DecimalValue(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  bool negative = *s == '-';
  if (*s == '-' || *s == '+') ++s;
  int64_t v = DigitsValue(s);
  return static_cast<int32_t>(negative ? -v : v);
}

// The text without its digits, the first number's place kept: the numbers are
// put in by hand, the typed text is never a format.
struct NumberPattern {
  enum { room = 39 };
  std::string before, after;
  int64_t number = 0;
  bool hasNumber = false;

  explicit NumberPattern(const char* text) {
    const char* s = text;
    for (; *s && !IsDigit(*s); ++s) Put(before, *s);
    if (!*s || Length() + 2 > room) return;
    hasNumber = true;
    number = DigitsValue(s);
    for (; *s; ++s)
      if (!IsDigit(*s)) Put(after, *s);
  }
  size_t Length() const { return before.size() + after.size() + (hasNumber ? 2 : 0); }
  void Put(std::string& part, char c) {
    if (Length() < room) part += c;
  }
  std::string With(int64_t n) const { return before + std::to_string(n) + after; }
};

}  // namespace

void ResetPinRows(int count) {
  pinRows.Flush();
  Pin empty;
  empty.type = 0;
  for (int i = 0; i < count; ++i) pinRows.Add(empty);
}

void SetPinNumber(int row, const char* text) {
  if (row < 0 || row >= pinRows.Count()) return;
  if (!text) text = "";
  pinRows[row].number = text;
  NumberPattern pattern(text);
  if (!pattern.hasNumber) return;
  int64_t n = pattern.number;
  for (int i = row + 1; i < pinRows.Count(); ++i)
    if (!pinRows[i].number[0]) pinRows[i].number = pattern.With(++n).c_str();
}

void SetPinType(int row, const char* text) {
  if (row < 0 || row >= pinRows.Count()) return;
  int32_t type = DecimalValue(text ? text : "");
  pinRows[row].type = type;
  for (int i = row + 1; i < pinRows.Count(); ++i)
    if (pinRows[i].type == 0) pinRows[i].type = type;
}

int ReadMillimetres(const char* text) {
  enum { room = 39 };
  char field[room + 1] = {};
  if (text) std::strncpy(field, text, room);
  if (char* comma = std::strchr(field, ',')) *comma = '.';
  const char* s = field;
  while (*s == ' ' || *s == '\t') ++s;
  bool negative = *s == '-';
  if (*s == '-' || *s == '+') ++s;
  // The significant digits, and the power of ten of the last one.
  std::string digits;
  int scale = 0, seen = 0;
  for (; IsDigit(*s); ++s, ++seen)
    if (!digits.empty() || *s != '0') digits += *s;
  if (*s == '.')
    for (++s; IsDigit(*s); ++s, ++seen) {
      if (!digits.empty() || *s != '0') digits += *s;
      --scale;
    }
  if (!seen) return 0;
  if ((*s == 'e' || *s == 'E') && (IsDigit(s[1]) || ((s[1] == '-' || s[1] == '+') && IsDigit(s[2])))) {
    ++s;
    bool down = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    int e = 0;
    for (; IsDigit(*s); ++s) e = e > 1000 ? e : e * 10 + (*s - '0');
    scale += down ? -e : e;
  }
  // Thousandths: the digits above the point after shifting by scale + 3.
  int whole = static_cast<int>(digits.size()) + scale + 3;
  if (digits.empty() || whole <= 0) return 0;
  if (whole > 10) return 0;
  int64_t v = 0;
  for (int i = 0; i < whole; ++i) v = v * 10 + (i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0);
  if (negative) v = -v;
  return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int>(v);
}
