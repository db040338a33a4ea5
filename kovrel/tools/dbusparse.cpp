#include "dbusparse.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A run of decimal digits up to stop; empty counts 0. False when another
// character comes first or the number leaves 32 bits.
bool ReadNumber(const char*& p, const char* end, char stop, int64_t& value) {
  value = 0;
  for (; p < end && *p != stop; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (*p - '0');
    if (value > INT32_MAX) return false;
  }
  if (p == end) return false;
  ++p;
  return true;
}

// One token; false on a syntax error.
bool ParseToken(const char* begin, const char* end, DBusList::Names& names) {
  const char* open = static_cast<const char*>(std::memchr(begin, '<', end - begin));
  bool hasClose = std::memchr(begin, '>', end - begin) != nullptr;
  if (!open && !hasClose) {
    if (names.Count() < DBusList::maxNames) names.Add(NCommon::NConstString<8>(std::string(begin, end).c_str()));
    return true;
  }
  if (!open) return false;
  const char* p = open + 1;
  int64_t a = 0, b = 0;
  if (!ReadNumber(p, end, ':', a) || !ReadNumber(p, end, '>', b)) return false;
  std::string prefix(begin, open);
  int64_t step = b < a ? -1 : 1;
  // Names past the last kept one are dropped anyway: a long range stops there.
  for (int64_t n = a; names.Count() < DBusList::maxNames; n += step) {
    char number[16];
    std::snprintf(number, sizeof number, "%lld", static_cast<long long>(n));
    names.Add(NCommon::NConstString<8>((prefix + number).c_str()));
    if (n == b) break;
  }
  return true;
}

}  // namespace

bool DBusList::Parse(const char* text, Names& names) {
  names.Flush();
  if (!text) return true;
  const char* end = text + std::strlen(text);
  const char* begin = text;
  while (begin < end) {
    const char* comma = static_cast<const char*>(std::memchr(begin, ',', end - begin));
    const char* stop = comma ? comma : end;
    if (!ParseToken(begin, stop, names)) {
      names.Flush();
      return false;
    }
    if (!comma) break;
    begin = comma + 1;
  }
  return true;
}
