// NSeparator: token splitting with a token buffer that grows to fit.
#include "NSeparator.h"

#include <cstring>

namespace NCommon {

NSeparator::NSeparator(const char* t, int size) : text(const_cast<char*>(t)), cur(const_cast<char*>(t)) {
  if (size <= 1) throw NError(errTokenSize, "nseparator");
  token.Resize(size);
  token.data[0] = 0;
}

void NSeparator::Reset(const char* t) {
  text = cur = const_cast<char*>(t);
  token.data[0] = 0;
}

template <class Stop>
bool NSeparator::Take(Stop isDelim) {
  if (!text || !cur || !*cur) return false;
  for (;;) {
    const char* p = cur;
    int n = 0;
    int room = token.size - 1;
    while (n < room && *p && !isDelim(*p)) token.data[n++] = *p++;
    if (n == room) {
      // Maybe cut short: read the piece again with more room.
      token.Resize(token.size + growStep);
      continue;
    }
    token.data[n] = 0;
    if (*p && isDelim(*p)) ++p;
    cur = const_cast<char*>(p);
    return true;
  }
}

bool NSeparator::Next(char delim) {
  return Take([delim](char c) { return c == delim; });
}

bool NSeparator::NextAny(const char* delims) {
  if (!delims || !*delims) return false;
  return Take([delims](char c) { return std::strchr(delims, c) != nullptr; });
}

}  // namespace NCommon
