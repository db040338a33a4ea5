// The text parser and the SI-prefixed values on arbitrary text: every reading
// step either takes what fits or refuses, never reads or writes out of bounds;
// printed values always end within their buffers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NParse.h"
#include "NString.h"
#include "dparam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 1 << 14) return 0;
  // The first byte picks the reading steps; the rest is the text (ended at its first NUL).
  uint8_t steps = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  text = text.c_str();
  NCommon::NStringParser parser(text.c_str());
  for (int k = 0; k < 64 && !parser.TextStream().Eof(); ++k) {
    const char* before = parser.Position();
    NCommon::NString s;
    int i = 0, radix = 0;
    double d = 0;
    switch ((steps >> (k % 4 * 2)) & 3) {
      case 0: parser.ReadWord(s); break;
      case 1: parser.ReadInt(&i, k % 3 == 0 ? 7 : 10, &radix); break;
      case 2: parser.ReadValue(&d, "Ом"); break;
      default: parser.ReadString(s); break;
    }
    parser.SkipSpaces();
    const char* after = parser.Position();
    if (after < text.c_str() || after > text.c_str() + text.size()) __builtin_trap();
    if (after == before) parser.SkipTo(' ');
  }
  for (const char* unit : {"Ом", "", "Гн"}) {
    double v = NCommon::ScanSIValue(text.c_str(), unit);
    double w = ScanPhis(text.c_str(), unit);
    NCommon::NString printed;
    PrintPhis(printed, unit, w);
    for (double x : {v, w, -v, v * 1e30}) {
      for (int cap : {1, 8, 24}) {
        std::vector<char> buf(static_cast<size_t>(cap), 'x');
        NCommon::PrintSIValue(buf.data(), cap, unit, x);
        if (std::memchr(buf.data(), 0, buf.size()) == nullptr) __builtin_trap();
      }
    }
  }
  // Values from the raw bytes too: NaN, infinities, denormals.
  if (size >= 9) {
    double x;
    std::memcpy(&x, data + 1, sizeof x);
    NCommon::NString printed;
    PrintPhis(printed, "В", x);
    char buf[16];
    NCommon::PrintSIValue(buf, sizeof buf, "В", x);
    if (std::memchr(buf, 0, sizeof buf) == nullptr) __builtin_trap();
  }
  return 0;
}
