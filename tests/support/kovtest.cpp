#include "kovtest.h"

#include <cstdio>

namespace kovtest {

Bytes Content(NCommon::NMemoryFile& f) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(f.Data());
  return p ? Bytes(p, p + f.Length()) : Bytes();
}

void Fill(NCommon::NMemoryFile& f, const Bytes& b) {
  f.Reset();
  if (!b.empty()) f.Write(b.data(), static_cast<int>(b.size()));
  f.Seek(0, 0);
}

void PutInt(Bytes& b, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

std::string Hex(const Bytes& b) {
  std::string s;
  char t[4];
  for (size_t i = 0; i < b.size(); ++i) {
    std::snprintf(t, sizeof t, i ? " %02X" : "%02X", b[i]);
    s += t;
  }
  return s;
}

Bytes Of(const char* s, bool withNul) {
  size_t n = std::strlen(s) + (withNul ? 1 : 0);
  return Bytes(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<const uint8_t*>(s) + n);
}

}  // namespace kovtest
