// GIF decoder on arbitrary bytes: it must answer true or false, nothing else.
#include <cstddef>
#include <cstdint>

#include "NGif.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  NCommon::NMemoryFile f(16, 16);
  if (size) f.Write(data, static_cast<int>(size));
  f.Seek(0, 0);
  static GIFReader reader;  // 48 KB: kept off the fuzzer's stack
  NGifImage img;
  if (reader.Decode(f, img)) {
    volatile uint8_t sink = 0;
    for (int i = 0; i < img.pixels.size; i += 97) sink ^= img.pixels.data[i];
    (void)sink;
  }
  return 0;
}
